# SPDX-FileCopyrightText: 2026 Tervana contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DVSTUP=file -DVYSTUP=... -DPROGRAM=name -DFORMULAR=ui/okno.ui -P stranka.cmake:
# a file of the page (index.html, stranka.js, telefon.js) with the name of the program it
# loads and the window's size filled in, the size read from the window's form.
file(READ ${FORMULAR} formular)
string(FIND "${formular}" "name=\"THlOkno\"" zacatek)
if(zacatek LESS 0)
    message(FATAL_ERROR "${FORMULAR}: no widget THlOkno")
endif()
string(SUBSTRING "${formular}" ${zacatek} 400 okno)
if(NOT okno MATCHES "<width>([0-9]+)</width>[ \t\r\n]*<height>([0-9]+)</height>")
    message(FATAL_ERROR "${FORMULAR}: no size of THlOkno")
endif()
set(OKNO_SIRKA ${CMAKE_MATCH_1})
set(OKNO_VYSKA ${CMAKE_MATCH_2})
configure_file(${VSTUP} ${VYSTUP} @ONLY)
