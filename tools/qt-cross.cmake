# SPDX-FileCopyrightText: 2026 Tervana contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Included by the toolchain files of the cross presets (tools/windows, tools/web):
#   tervana_qt_cross(VAR SCRIPT WHAT)
# finds the Qt that SCRIPT (tools/windows/qt, tools/web/qt) cached, its prefix in VAR unless
# VAR is given; the toolchain file then includes Qt's own, VAR/lib/cmake/Qt6/qt.toolchain.cmake.
# CMake's try-compiles read the toolchain file again in a project of their own: VAR goes
# along, so they take the same Qt.
macro(tervana_qt_cross var script what)
    if(NOT ${var})
        execute_process(COMMAND ${script} --path
            OUTPUT_VARIABLE ${var} OUTPUT_STRIP_TRAILING_WHITESPACE
            COMMAND_ERROR_IS_FATAL ANY)
    endif()
    if(NOT EXISTS ${${var}}/.complete)
        cmake_path(RELATIVE_PATH script BASE_DIRECTORY ${CMAKE_CURRENT_LIST_DIR}/..
                   OUTPUT_VARIABLE tervana_skript)
        message(FATAL_ERROR "No Qt for ${what} in ${${var}}: tools/${tervana_skript} builds it")
    endif()
    list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ${var})
    # Debian's Qt 6.8 does not load its plugins' CMake targets by default: a static Qt links
    # its platform plugin by them, and the installer names the plugins it ships by them.
    set(QT_SKIP_AUTO_PLUGIN_INCLUSION OFF CACHE BOOL "Load the CMake targets of Qt's plugins")
endmacro()
