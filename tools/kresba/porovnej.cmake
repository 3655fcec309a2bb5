# SPDX-FileCopyrightText: 2026 Tervana contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the artwork tool into a fresh folder and compares every file it writes with the one in
# resources/. Called by ctest with -DKRESBA=<tool> -DVYSTUP=<folder> -DZDROJE=<resources>.
set(soubory
    obrazky/Obr.bmp obrazky/Plamen.bmp obrazky/Venec.bmp obrazky/Kytka.bmp
    snimky/BMP1 snimky/BMP2 snimky/BMP3
    ikony/MAINICON.ico ikony/tervana-48.png ikony/tervana-64.png ikony/tervana-128.png
    ikony/tervana-256.png)

file(REMOVE_RECURSE "${VYSTUP}")
file(MAKE_DIRECTORY "${VYSTUP}")
execute_process(COMMAND "${KRESBA}" "${VYSTUP}" RESULT_VARIABLE vysledek)
if(NOT vysledek EQUAL 0)
    message(FATAL_ERROR "kresba failed: ${vysledek}")
endif()

file(GLOB_RECURSE nakreslene RELATIVE "${VYSTUP}" "${VYSTUP}/*")
list(SORT nakreslene)
set(ocekavane ${soubory})
list(SORT ocekavane)
if(NOT nakreslene STREQUAL ocekavane)
    message(FATAL_ERROR "kresba wrote ${nakreslene}, expected ${ocekavane}")
endif()

set(rozdilne "")
foreach(soubor IN LISTS soubory)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files
        "${VYSTUP}/${soubor}" "${ZDROJE}/${soubor}" RESULT_VARIABLE lisi)
    if(NOT lisi EQUAL 0)
        list(APPEND rozdilne "${soubor}")
    endif()
endforeach()
if(rozdilne)
    message(FATAL_ERROR "Drawn again, these differ from resources/: ${rozdilne}")
endif()
