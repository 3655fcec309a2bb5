# SPDX-FileCopyrightText: 2026 Tervana contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# The web page (the preset web): the program linked for the browser, and the site in
# build/web/site/ that any static web server serves: the page, the program's .js and .wasm,
# Qt's loader, the icon, and compressed copies of each for servers that serve them.

# Modal message boxes need exec() to wait inside an event handler: Asyncify. The number
# check's exceptions must be caught: Qt's link interface switches catching off, so it is
# switched on again after it, among the libraries at the end of the link line.
# Both stay on; switched off, a build shows what they cost (docs/web.md). Asyncify leaves
# out what never waits for a box (asyncify.cmake); the link optimises for size (-Oz), as
# what a phone downloads matters more here than the last per cent of speed.
option(TERVANA_WEB_ASYNCIFY "Link the web build with Asyncify (modal message boxes)" ON)
include(${CMAKE_CURRENT_LIST_DIR}/asyncify.cmake)
function(tervana_web_program cil)
    target_link_options(${cil} PRIVATE -Oz)
    if(TERVANA_WEB_ASYNCIFY)
        target_link_options(${cil} PRIVATE "SHELL:-s ASYNCIFY"
                            "SHELL:-s ASYNCIFY_REMOVE=@${TERVANA_BEZ_ASYNCIFY}")
        set_property(TARGET ${cil} APPEND PROPERTY LINK_DEPENDS ${TERVANA_BEZ_ASYNCIFY})
    endif()
    if(TERVANA_WEB_VYJIMKY)
        target_link_libraries(${cil} PRIVATE "-sDISABLE_EXCEPTION_CATCHING=0")
    endif()
endfunction()
tervana_web_program(tervana)

# Qt's own Czech texts (the buttons of the message boxes) come compiled in: a page has no
# Qt installed beside it. The built-in qt.conf tells Qt where they are.
qt_add_resources(tervana qt_preklady
    PREFIX /qt
    BASE ${QT6_INSTALL_PREFIX}
    FILES ${QT6_INSTALL_PREFIX}/translations/qtbase_cs.qm)
qt_add_resources(tervana qt_conf
    PREFIX /qt/etc
    BASE ${CMAKE_CURRENT_LIST_DIR}
    FILES ${CMAKE_CURRENT_LIST_DIR}/qt.conf)

include(${CMAKE_CURRENT_LIST_DIR}/sit.cmake)
tervana_web_sit(tervana ${PROJECT_BINARY_DIR}/site ALL)
