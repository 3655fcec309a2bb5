# SPDX-FileCopyrightText: 2026 Tervana contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# The toolchain of the windows preset: the Qt for Windows that tools/windows/qt cached (with
# the mingw-w64 compiler it was built with), and Wine to run the tests.
include(${CMAKE_CURRENT_LIST_DIR}/../qt-cross.cmake)
tervana_qt_cross(TERVANA_QT_WINDOWS ${CMAKE_CURRENT_LIST_DIR}/qt "Windows")
include(${TERVANA_QT_WINDOWS}/lib/cmake/Qt6/qt.toolchain.cmake)

# The DLLs a test loads: Qt's and the mingw runtime's (the C++ library's and winpthreads').
foreach(dll libstdc++-6.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
        OUTPUT_VARIABLE cesta OUTPUT_STRIP_TRAILING_WHITESPACE)
    get_filename_component(cesta ${cesta} DIRECTORY)
    get_filename_component(cesta ${cesta} REALPATH)
    list(APPEND TERVANA_MINGW_DLLS ${cesta})
endforeach()
list(JOIN TERVANA_MINGW_DLLS : TERVANA_MINGW_DLLS)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-test ${CMAKE_BINARY_DIR}/wine
    ${TERVANA_QT_WINDOWS}/bin:${TERVANA_MINGW_DLLS})
