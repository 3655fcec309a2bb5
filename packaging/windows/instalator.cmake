# SPDX-FileCopyrightText: 2026 Tervana contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows installer, build/windows/tervana-<version>-setup.exe (NSIS, x64, in Czech): the
# program, the Qt DLLs and the plugins it loads (the platform, the icon's reader, the style),
# the mingw runtime, Qt's Czech texts and the licences of all of it. The layout is
# windeployqt's: Qt finds its plugins and translations beside the program.
find_program(TERVANA_MAKENSIS makensis)
if(NOT TERVANA_MAKENSIS)
    message(WARNING "makensis (nsis) not found: the installer and its test are left out")
    return()
endif()

set(seznam
    "tervana.exe|$<TARGET_FILE:tervana>"
    "Qt6Core.dll|$<TARGET_FILE:Qt6::Core>"
    "Qt6Gui.dll|$<TARGET_FILE:Qt6::Gui>"
    "Qt6Widgets.dll|$<TARGET_FILE:Qt6::Widgets>"
    "platforms/qwindows.dll|$<TARGET_FILE:Qt6::QWindowsIntegrationPlugin>"
    "imageformats/qico.dll|$<TARGET_FILE:Qt6::QICOPlugin>")
# The native style: Qt 6.7 and later replace the Vista style with the modern Windows style.
if(TARGET Qt6::QModernWindowsStylePlugin)
    list(APPEND seznam "styles/qmodernwindowsstyle.dll|$<TARGET_FILE:Qt6::QModernWindowsStylePlugin>")
else()
    list(APPEND seznam "styles/qwindowsvistastyle.dll|$<TARGET_FILE:Qt6::QWindowsVistaStylePlugin>")
endif()
# The C++ runtime of the mingw-w64 compiler (GCC's, with its runtime library exception) and
# its POSIX threads.
foreach(dll libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
        OUTPUT_VARIABLE cesta OUTPUT_STRIP_TRAILING_WHITESPACE)
    get_filename_component(cesta ${cesta} REALPATH)
    if(NOT EXISTS ${cesta})
        message(FATAL_ERROR "${dll} of the mingw-w64 runtime not found")
    endif()
    list(APPEND seznam "${dll}|${cesta}")
endforeach()
# Qt's own texts in Czech (the context menu of the edit fields), which tools/windows/qt took
# from qt6-translations-l10n.
list(APPEND seznam "translations/qtbase_cs.qm|${QT6_INSTALL_PREFIX}/translations/qtbase_cs.qm")
# The licences: the program's, Qt's (with Debian's copyright record and where its source is),
# the mingw runtime's and the fonts'.
set(licence /usr/share/common-licenses)
set(qt_doc ${QT6_INSTALL_PREFIX}/share/doc/qt6-base)
list(APPEND seznam
    "licence/Tervana-GPL-3.0.txt|${licence}/GPL-3"
    "licence/Qt-LGPL-3.0.txt|${licence}/LGPL-3"
    "licence/Qt-copyright.txt|${qt_doc}/copyright"
    "licence/Qt-zdroj.txt|${qt_doc}/source.txt"
    "licence/mingw-w64-gcc.txt|/usr/share/doc/gcc-mingw-w64-base/copyright"
    "licence/mingw-w64.txt|/usr/share/doc/mingw-w64-common/copyright")
foreach(pismo liberation ebgaramond linuxlibertine)
    list(APPEND seznam "licence/pisma-${pismo}.txt|${PROJECT_SOURCE_DIR}/resources/pisma/COPYRIGHT.${pismo}")
endforeach()
list(JOIN seznam "\n" seznam)
file(GENERATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/instalator.txt CONTENT "${seznam}\n")

set(TERVANA_INSTALATOR ${PROJECT_BINARY_DIR}/tervana-${PROJECT_VERSION}-setup.exe CACHE INTERNAL
    "The Windows installer")
# What nasad.cmake needs besides the list, the version and the places: the installer's test
# makes another version with it.
set(TERVANA_NASAD ${CMAKE_CURRENT_BINARY_DIR}/nasad-parametry.cmake CACHE INTERNAL
    "The tools and files of packaging/windows/nasad.cmake")
file(WRITE ${TERVANA_NASAD}
    "set(STRIP \"${CMAKE_STRIP}\")\n"
    "set(MAKENSIS \"${TERVANA_MAKENSIS}\")\n"
    "set(NSI \"${CMAKE_CURRENT_SOURCE_DIR}/windows/tervana.nsi\")\n"
    "set(ICON \"${TERVANA_IKONA_WINDOWS}\")\n"
    "set(COPYRIGHT \"${TERVANA_COPYRIGHT}\")\n")
add_custom_command(OUTPUT ${TERVANA_INSTALATOR}
    COMMAND ${CMAKE_COMMAND}
        -DSEZNAM=${CMAKE_CURRENT_BINARY_DIR}/instalator.txt
        -DSTAGE=${CMAKE_CURRENT_BINARY_DIR}/Tervana
        -DNSH=${CMAKE_CURRENT_BINARY_DIR}/nsh
        -DSTRIP=${CMAKE_STRIP} -DMAKENSIS=${TERVANA_MAKENSIS}
        -DNSI=${CMAKE_CURRENT_SOURCE_DIR}/windows/tervana.nsi
        -DVERSION=${PROJECT_VERSION} -DICON=${TERVANA_IKONA_WINDOWS} -DCOPYRIGHT=${TERVANA_COPYRIGHT}
        -DOUTFILE=${TERVANA_INSTALATOR}
        -P ${CMAKE_CURRENT_SOURCE_DIR}/windows/nasad.cmake
    DEPENDS tervana ${CMAKE_CURRENT_BINARY_DIR}/instalator.txt ${TERVANA_IKONA_WINDOWS}
            ${CMAKE_CURRENT_SOURCE_DIR}/windows/tervana.nsi ${CMAKE_CURRENT_SOURCE_DIR}/windows/nasad.cmake
    COMMENT "Making the installer tervana-${PROJECT_VERSION}-setup.exe"
    VERBATIM)
add_custom_target(instalator ALL DEPENDS ${TERVANA_INSTALATOR})
