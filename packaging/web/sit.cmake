# SPDX-FileCopyrightText: 2026 Tervana contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# tervana_web_sit(TARGET FOLDER [ALL]): the target TARGET_sit (ALL: built by default)
# writes, after TARGET (a program linked for the browser), into FOLDER the page (index.html,
# stranka.js, telefon.js and the accessible layer ctecka.js, with TARGET's name and the
# window's size from its form), TARGET's .js and .wasm, Qt's loader, the icons,
# the web app manifest, the service worker that keeps them all for use without the network
# (sw.js, written last: its cache is named from the others' bytes) and its registration, and
# a .gz and a .br copy of each text and program file.
find_program(TERVANA_GZIP gzip REQUIRED)
find_program(TERVANA_BROTLI brotli REQUIRED)

function(tervana_web_sit cil slozka)
    set(tady ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
    set(stranka index.html stranka.js telefon.js ctecka.js)
    set(formular ${PROJECT_SOURCE_DIR}/ui/okno.ui)
    set(vystup $<TARGET_FILE_DIR:${cil}>)
    set(soubory ${stranka} ${cil}.js ${cil}.wasm qtloader.js manifest.webmanifest
        offline.js sw.js)
    set(ikony)
    foreach(ikona tervana-192.png tervana-512.png tervana-maskovatelna-512.png)
        list(APPEND ikony ${PROJECT_SOURCE_DIR}/resources/ikony/${ikona})
    endforeach()
    set(vyplneni)
    set(zdroje)
    foreach(soubor IN LISTS stranka)
        list(APPEND vyplneni
            COMMAND ${CMAKE_COMMAND} -DVSTUP=${tady}/${soubor} -DVYSTUP=${slozka}/${soubor}
                    -DPROGRAM=${cil} -DFORMULAR=${formular} -P ${tady}/stranka.cmake)
        list(APPEND zdroje ${tady}/${soubor})
    endforeach()
    set(prikazy)
    set(vysledky ${slozka}/favicon.ico)
    foreach(soubor IN LISTS soubory)
        list(APPEND prikazy
            COMMAND ${TERVANA_GZIP} -9nkf ${slozka}/${soubor}
            COMMAND ${TERVANA_BROTLI} -q 9 -kf ${slozka}/${soubor})
        list(APPEND vysledky ${slozka}/${soubor} ${slozka}/${soubor}.gz ${slozka}/${soubor}.br)
    endforeach()
    add_custom_command(OUTPUT ${vysledky}
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${slozka}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${slozka}
        ${vyplneni}
        COMMAND ${CMAKE_COMMAND} -E copy ${vystup}/${cil}.js ${vystup}/${cil}.wasm
                ${vystup}/qtloader.js ${slozka}/
        COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/resources/ikony/MAINICON.ico
                ${slozka}/favicon.ico
        COMMAND ${CMAKE_COMMAND} -E copy ${ikony} ${tady}/manifest.webmanifest
                ${tady}/offline.js ${slozka}/
        COMMAND ${CMAKE_COMMAND} -DSLOZKA=${slozka} -P ${tady}/pracovnik.cmake
        ${prikazy}
        DEPENDS ${cil} ${zdroje} ${formular} ${tady}/stranka.cmake
                ${tady}/manifest.webmanifest ${tady}/offline.js ${tady}/sw.js
                ${tady}/pracovnik.cmake ${ikony}
        COMMENT "Writing the site to ${slozka}"
        VERBATIM)
    add_custom_target(${cil}_sit ${ARGN} DEPENDS ${vysledky})
endfunction()
