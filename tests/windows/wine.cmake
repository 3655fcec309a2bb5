# SPDX-FileCopyrightText: 2026 Tervana contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows build's tests run under Wine (the toolchain's crosscompiling emulator), all in
# one Wine prefix with one wineserver: started and warmed before the first test, ended
# after the last.
add_test(NAME wine_start COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} --start)
add_test(NAME wine_stop COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} --stop)
set_tests_properties(wine_start PROPERTIES FIXTURES_SETUP wine)
set_tests_properties(wine_stop PROPERTIES FIXTURES_CLEANUP wine)
get_property(pod_wine DIRECTORY PROPERTY TESTS)
list(REMOVE_ITEM pod_wine wine_start wine_stop)
set_tests_properties(${pod_wine} PROPERTIES FIXTURES_REQUIRED wine)

# The installer on a fresh Wine prefix in a private X server, one behaviour a test, in this
# order: installed silently (the fixture's setup); what Windows reads from the files; the
# program started from it and compared with the Linux build's window (its tervana and
# zavri_okno, the X client that reads pixels and sends the close request) at each scale; in
# the dark mode; the installer and uninstaller tried with it running; the installer's pages
# again; a silent install and a higher version made with nasad.cmake over it; uninstalled.
# They share the prefix and the X session, one at a time.
set(TERVANA_LINUX_BUILD ${PROJECT_SOURCE_DIR}/build/default CACHE PATH
    "A Linux build of Tervana (tervana and tests/zavri_okno) to compare the installed program with")
set(instalator_kroky instalace:300 zdroje:120 program:420 tmavy_rezim:180 za_behu:360
    stranky:300 aktualizace:720 odinstalace:180 konec:120)
set(predchozi)
foreach(krok IN LISTS instalator_kroky)
    string(REPLACE ":" ";" krok ${krok})
    list(GET krok 0 nazev)
    list(GET krok 1 limit)
    add_test(NAME windows_${nazev}
             COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows/instalator.sh ${nazev}
                     ${TERVANA_INSTALATOR} ${TERVANA_LINUX_BUILD}/tervana
                     ${TERVANA_LINUX_BUILD}/tests/zavri_okno ${CMAKE_CURRENT_BINARY_DIR}
                     ${PROJECT_SOURCE_DIR}/packaging/windows/nasad.cmake ${TERVANA_NASAD}
                     ${PROJECT_BINARY_DIR}/packaging/instalator.txt)
    set_tests_properties(windows_${nazev} PROPERTIES TIMEOUT ${limit} LABELS program
                         RESOURCE_LOCK windows_instalator DEPENDS "${predchozi}")
    if(nazev STREQUAL instalace)
        set_tests_properties(windows_${nazev} PROPERTIES FIXTURES_SETUP instalator)
    elseif(nazev STREQUAL konec)
        set_tests_properties(windows_${nazev} PROPERTIES FIXTURES_CLEANUP instalator)
    else()
        set_tests_properties(windows_${nazev} PROPERTIES FIXTURES_REQUIRED instalator)
    endif()
    set(predchozi windows_${nazev})
endforeach()
