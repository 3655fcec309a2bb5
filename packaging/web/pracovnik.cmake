# SPDX-FileCopyrightText: 2026 Tervana contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DSLOZKA=site -P pracovnik.cmake: writes the site's service worker, SLOZKA/sw.js,
# listing every file of the site (but the compressed copies) to keep, the page as "./", its
# cache named from a hash of their names and bytes: a build that changes any of them gets a
# new one.
file(GLOB soubory RELATIVE ${SLOZKA} ${SLOZKA}/*)
list(FILTER soubory EXCLUDE REGEX "\\.(gz|br)$|^sw\\.js$")
list(SORT soubory)
set(obsah)
set(SOUBORY "\"./\"")
foreach(soubor IN LISTS soubory)
    file(SHA256 ${SLOZKA}/${soubor} otisk)
    string(APPEND obsah "${soubor} ${otisk}\n")
    if(NOT soubor STREQUAL "index.html")
        string(APPEND SOUBORY ", \"${soubor}\"")
    endif()
endforeach()
string(SHA256 OTISK "${obsah}")
string(SUBSTRING ${OTISK} 0 16 OTISK)
configure_file(${CMAKE_CURRENT_LIST_DIR}/sw.js ${SLOZKA}/sw.js @ONLY)
