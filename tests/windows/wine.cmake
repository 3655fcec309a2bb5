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

# The installer on a fresh Wine prefix in a private X server: installed silently, the program
# started from it and compared with the Linux build's window (its tervana and zavri_okno, the
# X client that reads pixels and sends the close request), the installer and uninstaller
# tried with it running, installed again, a higher version made with nasad.cmake over it,
# then uninstalled.
set(TERVANA_LINUX_BUILD ${PROJECT_SOURCE_DIR}/build/default CACHE PATH
    "A Linux build of Tervana (tervana and tests/zavri_okno) to compare the installed program with")
add_test(NAME windows_instalator
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows/instalator.sh
                 ${TERVANA_INSTALATOR} ${TERVANA_LINUX_BUILD}/tervana
                 ${TERVANA_LINUX_BUILD}/tests/zavri_okno ${CMAKE_CURRENT_BINARY_DIR}
                 ${PROJECT_SOURCE_DIR}/packaging/windows/nasad.cmake ${TERVANA_NASAD}
                 ${PROJECT_BINARY_DIR}/packaging/instalator.txt)
set_tests_properties(windows_instalator PROPERTIES TIMEOUT 900 LABELS program)
