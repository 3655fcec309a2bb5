# SPDX-FileCopyrightText: 2026 Tervana contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the installer: copies what it ships into STAGE as SEZNAM lists it ("place|source"
# lines), strips the programs and DLLs, writes the lists of files the installer installs,
# the uninstaller removes and a running Tervana holds, and runs makensis on NSI: once for
# the uninstaller, once for the installer that carries it.
#   cmake -DSEZNAM= -DSTAGE= -DNSH= -DSTRIP= -DMAKENSIS= -DNSI= -DVERSION= -DICON= -DCOPYRIGHT=
#         -DOUTFILE= -P nasad.cmake
# or with -DPARAMETRY=nasad-parametry.cmake of the build in place of STRIP to COPYRIGHT but
# VERSION.
if(PARAMETRY)
    include(${PARAMETRY})
endif()
file(REMOVE_RECURSE ${STAGE} ${NSH})
file(MAKE_DIRECTORY ${NSH})
file(STRINGS ${SEZNAM} radky)
set(soubory "")
set(odebrani "")
set(kontrola "")
set(slozky "")
set(velikost 0)
set(cislo 0)
foreach(radek IN LISTS radky)
    string(REPLACE "|" ";" dvojice "${radek}")
    list(GET dvojice 0 misto)
    list(GET dvojice 1 zdroj)
    get_filename_component(slozka ${misto} DIRECTORY)
    file(MAKE_DIRECTORY ${STAGE}/${slozka})
    file(COPY_FILE ${zdroj} ${STAGE}/${misto})
    string(REPLACE "/" "\\" win_slozka "${slozka}")
    string(REPLACE "/" "\\" win_misto "${misto}")
    if(misto MATCHES "\\.(exe|dll)$")
        execute_process(COMMAND ${STRIP} --strip-unneeded ${STAGE}/${misto} COMMAND_ERROR_IS_FATAL ANY)
        string(APPEND kontrola "!insertmacro OBSAZENY \"$R7\\${win_misto}\"\n")
    endif()
    file(SIZE ${STAGE}/${misto} bajty)
    math(EXPR velikost "${velikost} + ${bajty}")
    math(EXPR cislo "${cislo} + 1")
    string(APPEND soubory "SetOutPath \"$INSTDIR\\${win_slozka}\"\n"
                          "!insertmacro ZAPIS ${cislo} \"${STAGE}/${misto}\" \"$INSTDIR\\${win_misto}\"\n")
    string(APPEND odebrani "!insertmacro ODEBER ${cislo} \"$INSTDIR\\${win_misto}\"\n")
    if(slozka)
        list(APPEND slozky ${win_slozka})
    endif()
endforeach()
list(REMOVE_DUPLICATES slozky)
list(SORT slozky ORDER DESCENDING) # a folder before its parent
foreach(slozka IN LISTS slozky)
    string(APPEND odebrani "RMDir \"$INSTDIR\\${slozka}\"\n")
endforeach()
math(EXPR velikost "(${velikost} + 1023) / 1024")
file(WRITE ${NSH}/soubory.nsh "${soubory}")
file(WRITE ${NSH}/odebrani.nsh "${odebrani}")
file(WRITE ${NSH}/kontrola.nsh "${kontrola}")
file(WRITE ${NSH}/velikost.nsh "!define SIZE_KB ${velikost}\n")
foreach(beh -DODINSTALATOR -DINSTALATOR)
    execute_process(COMMAND ${MAKENSIS} -V2 -INPUTCHARSET UTF8 ${beh} -DVERSION=${VERSION} -DICON=${ICON}
                            -DCOPYRIGHT=${COPYRIGHT} -DOUTFILE=${OUTFILE} -DSTAGE=${STAGE} -DNSH=${NSH} ${NSI}
                    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
