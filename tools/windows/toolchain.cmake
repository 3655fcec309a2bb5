# SPDX-FileCopyrightText: 2026 Tervana contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# The toolchain of the windows preset: the Qt for Windows that tools/windows/qt cached (with
# the mingw-w64 compiler it was built with), and Wine to run the tests.
if(NOT TERVANA_QT_WINDOWS)
    execute_process(COMMAND ${CMAKE_CURRENT_LIST_DIR}/qt --path
        OUTPUT_VARIABLE TERVANA_QT_WINDOWS OUTPUT_STRIP_TRAILING_WHITESPACE
        COMMAND_ERROR_IS_FATAL ANY)
endif()
if(NOT EXISTS ${TERVANA_QT_WINDOWS}/.complete)
    message(FATAL_ERROR "No Qt for Windows in ${TERVANA_QT_WINDOWS}: tools/windows/qt builds it "
                        "(tools/windows/build does all)")
endif()
include(${TERVANA_QT_WINDOWS}/lib/cmake/Qt6/qt.toolchain.cmake)
# Debian's Qt 6.8 does not load its plugins' CMake targets by default; the installer names the
# plugins it ships by those targets.
set(QT_SKIP_AUTO_PLUGIN_INCLUSION OFF CACHE BOOL "Load the CMake targets of Qt's plugins")

# The tests run under Wine, with the DLLs they load (Qt's, the mingw runtime's) found by
# wine-test.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-test ${CMAKE_BINARY_DIR}/wine
    ${TERVANA_QT_WINDOWS})
