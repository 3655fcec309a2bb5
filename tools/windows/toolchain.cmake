# SPDX-FileCopyrightText: 2026 Tervana contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# The toolchain of the windows preset: the Qt for Windows that tools/windows/qt cached (with
# the mingw-w64 compiler it was built with), and Wine to run the tests.
include(${CMAKE_CURRENT_LIST_DIR}/../qt-cross.cmake)
tervana_qt_cross(TERVANA_QT_WINDOWS ${CMAKE_CURRENT_LIST_DIR}/qt "Windows")
include(${TERVANA_QT_WINDOWS}/lib/cmake/Qt6/qt.toolchain.cmake)

# The tests run under Wine, with the DLLs they load (Qt's, the mingw runtime's) found by
# wine-test.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-test ${CMAKE_BINARY_DIR}/wine
    ${TERVANA_QT_WINDOWS})
