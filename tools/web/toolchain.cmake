# SPDX-FileCopyrightText: 2026 Tervana contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# The toolchain of the web preset: the Qt for WebAssembly that tools/web/qt cached, with
# Debian's emscripten it was built with.
include(${CMAKE_CURRENT_LIST_DIR}/../qt-cross.cmake)
tervana_qt_cross(TERVANA_QT_WEB ${CMAKE_CURRENT_LIST_DIR}/qt "WebAssembly")
# Qt's CMake files ask the emscripten SDK folder of tools/web/emsdk for the version.
set(ENV{EMSDK} ${TERVANA_QT_WEB}/emsdk)
set(QT_CHAINLOAD_TOOLCHAIN_FILE /usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
include(${TERVANA_QT_WEB}/lib/cmake/Qt6/qt.toolchain.cmake)
# Debian's Python and Node for emcc, with Debian's node-acorn for its JavaScript optimizer,
# whatever else comes first on the PATH.
set(tervana_em_prostredi ${CMAKE_COMMAND} -E env EMSDK_PYTHON=/usr/bin/python3
    EM_NODE_JS=/usr/bin/node NODE_PATH=/usr/share/nodejs)
set(CMAKE_CXX_COMPILER_LAUNCHER ${tervana_em_prostredi})
set(CMAKE_CXX_LINKER_LAUNCHER ${tervana_em_prostredi})
