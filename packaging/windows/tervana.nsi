; SPDX-FileCopyrightText: 2026 Tervana contributors
; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows x64 installer, in Czech. makensis gets on its command line VERSION, ICON,
; COPYRIGHT, OUTFILE, STAGE (the folder of what is installed) and NSH, the folder of what
; nasad.cmake wrote: soubory.nsh and odebrani.nsh, the files to install and to remove (so
; that the uninstaller removes what its installer installed and nothing else), kontrola.nsh,
; the programs and DLLs a running Tervana holds, and velikost.nsh, their size.
;
; makensis runs twice. With ODINSTALATOR defined it makes the uninstaller alone, with its
; own version resource, and leaves it as ${NSH}/odinstalovat.exe; the second run makes the
; installer, which carries that file.
;
; One installation: the Add/Remove Programs entry holds its folder, which the installer
; offers. Installing again, or another version, first removes the installation found with
; its own uninstaller (which knows its files, so that nothing of an older version stays),
; then installs, so there is always one entry and one shortcut. Nothing is changed while a
; Tervana of the installation runs: the installer and the uninstaller ask to close it first
; (Retry / Cancel); a file that cannot be written or removed is said, and the run ends with
; status 2, silent runs included.
Unicode true
; The 64-bit stub: Windows x64 only, and it runs where 32-bit programs cannot.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "FileFunc.nsh"
!include "WinMessages.nsh"
!include "${NSH}/velikost.nsh"

!define KLIC "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tervana"
!define ODKAZ "$SMPROGRAMS\Tervana.lnk"
!define INSTALACE "Instalace Tervana"
!define ODINSTALACE "Odinstalace Tervana"

Name "Tervana"
Caption "${INSTALACE}"
UninstallCaption "${ODINSTALACE}"
InstallDir "$PROGRAMFILES64\Tervana"
; The folder of the installation there is, unless /D= names another.
InstallDirRegKey HKLM "${KLIC}" "InstallLocation"
BrandingText "Tervana ${VERSION}"
VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=1029 "ProductName" "Tervana"
VIAddVersionKey /LANG=1029 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1029 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1029 "CompanyName" "Tervana contributors"
VIAddVersionKey /LANG=1029 "LegalCopyright" "${COPYRIGHT}"
!ifdef ODINSTALATOR
    OutFile "${NSH}/instalator-odinstalatoru.exe"
    VIAddVersionKey /LANG=1029 "FileDescription" "Odinstalace programu Tervana"
    VIAddVersionKey /LANG=1029 "OriginalFilename" "odinstalovat.exe"
    !uninstfinalize 'cp "%1" "${NSH}/odinstalovat.exe"'
!else
    OutFile "${OUTFILE}"
    VIAddVersionKey /LANG=1029 "FileDescription" "Instalace programu Tervana"
    VIAddVersionKey /LANG=1029 "OriginalFilename" "tervana-${VERSION}-setup.exe"
!endif

; MUI gives every page the caption " ", which the window's title would end with: each page
; sets the title itself.
!macro TITULEK UN TEXT
    Function ${UN}Titulek
        SendMessage $HWNDPARENT ${WM_SETTEXT} 0 "STR:${TEXT}"
    FunctionEnd
!macroend

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_PAGE_CUSTOMFUNCTION_SHOW Titulek
!insertmacro MUI_PAGE_WELCOME
!define MUI_PAGE_CUSTOMFUNCTION_SHOW Titulek
!insertmacro MUI_PAGE_LICENSE "${STAGE}/licence/Tervana-GPL-3.0.txt"
!define MUI_PAGE_CUSTOMFUNCTION_SHOW Titulek
!insertmacro MUI_PAGE_DIRECTORY
!define MUI_PAGE_CUSTOMFUNCTION_SHOW Titulek
!insertmacro MUI_PAGE_INSTFILES
!define MUI_PAGE_CUSTOMFUNCTION_SHOW Titulek
!define MUI_FINISHPAGE_RUN "$INSTDIR\tervana.exe"
!insertmacro MUI_PAGE_FINISH
!ifdef ODINSTALATOR
    !define MUI_PAGE_CUSTOMFUNCTION_SHOW un.Titulek
    !insertmacro MUI_UNPAGE_CONFIRM
    !define MUI_PAGE_CUSTOMFUNCTION_SHOW un.Titulek
    !insertmacro MUI_UNPAGE_INSTFILES
!endif
!insertmacro MUI_LANGUAGE "Czech"
; Once the files are done or the run stopped, the title is the caption and this, which MUI
; would make " ": an empty variable (an empty text would be NSIS's ": Dokončeno", said of a
; run that stopped too).
Var Nic
SubCaption 4 "$Nic"
UninstallSubCaption 2 "$Nic"

; The end of a run that could not do what it was to do: the page says so, and the status
; is 2.
!macro SELHANI UN
    Function ${UN}Selhani
        SetErrorLevel 2
        Abort
    FunctionEnd
!macroend

; Whether a program or DLL of the installation in $R7 is in use (so Tervana runs from
; there): while one is, the user is asked to close it; Cancel ends the run. Windows (and
; Wine) open no running program or loaded DLL for writing.
!macro OBSAZENY CESTA
    ${If} ${FileExists} "${CESTA}"
        ClearErrors
        FileOpen $R8 "${CESTA}" a
        ${If} ${Errors}
            ${IfThen} $R9 == "" ${|} StrCpy $R9 "${CESTA}" ${|}
        ${Else}
            FileClose $R8
        ${EndIf}
    ${EndIf}
!macroend
!macro KONTROLA_BEHU UN CINNOST
    Function ${UN}ZkontrolujBeh
        ${Do}
            StrCpy $R9 ""
            !include "${NSH}/kontrola.nsh"
            ${If} $R9 == ""
                Return
            ${EndIf}
            DetailPrint "Používá se: $R9"
            MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
                "Program Tervana ve složce$\r$\n$R7$\r$\nje spuštěný. Ukončete jej a zvolte Opakovat, nebo ${CINNOST} zrušte volbou Storno." \
                /SD IDCANCEL IDRETRY +2
            Call ${UN}Selhani
        ${Loop}
    FunctionEnd
!macroend

; Removes the folder $R0 if it is empty, then its parents up to $R1, the topmost folder the
; installer made (if it made any), as long as each is empty.
!macro ODEBRANI_SLOZEK UN
    Function ${UN}OdeberSlozky
        RMDir $R0
        ${If} $R1 == ""
            Return
        ${EndIf}
        StrLen $R2 "$R1\"
        StrCpy $R3 "$R0\" $R2
        ${If} $R3 != "$R1\"
            Return
        ${EndIf}
        StrCpy $R3 $R0
        ${DoUntil} $R3 == $R1
            ${GetParent} $R3 $R3
            ${If} $R3 == ""
                Return
            ${EndIf}
            RMDir $R3
        ${Loop}
    FunctionEnd
!macroend

!insertmacro TITULEK "" "${INSTALACE}"

!ifndef ODINSTALATOR

!insertmacro SELHANI ""
!insertmacro KONTROLA_BEHU "" "instalaci"
!insertmacro ODEBRANI_SLOZEK ""

; Writes one file; a file that cannot be written (a program holds it) is said, with Retry
; and Cancel.
!macro ZAPIS ID ZDROJ CIL
    zapis_${ID}:
    ClearErrors
    File "${ZDROJ}"
    ${If} ${Errors}
        DetailPrint "Soubor nelze zapsat: ${CIL}"
        MessageBox MB_RETRYCANCEL|MB_ICONSTOP \
            "Soubor nelze zapsat:$\r$\n${CIL}$\r$\nUkončete programy, které jej používají, a zvolte Opakovat, nebo instalaci zrušte volbou Storno." \
            /SD IDCANCEL IDRETRY zapis_${ID}
        Call Selhani
    ${EndIf}
!macroend

Function .onInit
    StrCpy $Nic ""
FunctionEnd

Var Stara      ; the folder of the installation found, or ""
Var Vytvorena  ; the topmost folder this installation made, or ""

Section
    SetShellVarContext all
    SetRegView 64
    SetOverwrite try
    ; The installation there is: its entry's folder, if its uninstaller is there.
    ReadRegStr $Stara HKLM "${KLIC}" "InstallLocation"
    ${If} $Stara == ""
    ${OrIfNot} ${FileExists} "$Stara\odinstalovat.exe"
        StrCpy $Stara ""
    ${EndIf}
    ; Nothing is changed while Tervana runs from either folder.
    ${If} $Stara != ""
        StrCpy $R7 $Stara
        Call ZkontrolujBeh
    ${EndIf}
    StrCpy $R7 $INSTDIR
    Call ZkontrolujBeh

    StrCpy $R1 ""
    ${If} $Stara != ""
        DetailPrint "Odebírá se předchozí instalace: $Stara"
        ReadRegStr $R1 HKLM "${KLIC}" "VytvorenaSlozka"
        ClearErrors
        ExecWait '"$Stara\odinstalovat.exe" /S _?=$Stara' $R0
        ${If} ${Errors}
        ${OrIf} $R0 != 0
        ${OrIf} ${FileExists} "$Stara\tervana.exe"
            MessageBox MB_OK|MB_ICONSTOP \
                "Předchozí instalaci programu Tervana ve složce$\r$\n$Stara$\r$\nnelze odebrat." /SD IDOK
            Call Selhani
        ${EndIf}
        ; The uninstaller ran in place: its file and the folder are left to remove here.
        Delete "$Stara\odinstalovat.exe"
        ${If} $Stara != $INSTDIR
            StrCpy $R0 $Stara
            Call OdeberSlozky
        ${EndIf}
    ${EndIf}

    ; The folders this installation makes, from the topmost that is missing down (once the
    ; installation found has gone with the folders it made); into the folder of the
    ; installation found, those that one made.
    StrCpy $Vytvorena ""
    ${If} $Stara != ""
    ${AndIf} $Stara == $INSTDIR
        StrCpy $Vytvorena $R1
    ${Else}
        StrCpy $R0 $INSTDIR
        ${DoUntil} ${FileExists} "$R0\*.*"
            StrCpy $Vytvorena $R0
            ${GetParent} $R0 $R0
            ${If} $R0 == ""
                ${ExitDo}
            ${EndIf}
        ${Loop}
    ${EndIf}

    !include "${NSH}/soubory.nsh"
    SetOutPath "$INSTDIR"
    !insertmacro ZAPIS odinstalator "${NSH}/odinstalovat.exe" "$INSTDIR\odinstalovat.exe"
    ClearErrors
    CreateShortcut "${ODKAZ}" "$INSTDIR\tervana.exe" "" "$INSTDIR\tervana.exe" 0
    WriteRegStr HKLM "${KLIC}" "DisplayName" "Tervana"
    WriteRegStr HKLM "${KLIC}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${KLIC}" "Publisher" "Tervana contributors"
    WriteRegStr HKLM "${KLIC}" "DisplayIcon" "$INSTDIR\tervana.exe,0"
    WriteRegStr HKLM "${KLIC}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${KLIC}" "UninstallString" '"$INSTDIR\odinstalovat.exe"'
    WriteRegStr HKLM "${KLIC}" "QuietUninstallString" '"$INSTDIR\odinstalovat.exe" /S'
    WriteRegDWORD HKLM "${KLIC}" "EstimatedSize" ${SIZE_KB}
    WriteRegDWORD HKLM "${KLIC}" "NoModify" 1
    WriteRegDWORD HKLM "${KLIC}" "NoRepair" 1
    ${If} $Vytvorena != ""
        WriteRegStr HKLM "${KLIC}" "VytvorenaSlozka" "$Vytvorena"
    ${EndIf}
    ${If} ${Errors}
        MessageBox MB_OK|MB_ICONSTOP "Zástupce v nabídce Start nebo záznam v Přidat nebo odebrat programy nelze zapsat." /SD IDOK
        Call Selhani
    ${EndIf}
SectionEnd

!else

!insertmacro TITULEK "un." "${ODINSTALACE}"
!insertmacro SELHANI "un."
!insertmacro KONTROLA_BEHU "un." "odinstalaci"
!insertmacro ODEBRANI_SLOZEK "un."

; Removes one file; a file that cannot be removed is said, with Retry and Cancel. After
; Cancel the entry and the uninstaller stay, so that the uninstall can be run again.
!macro ODEBER ID CESTA
    odeber_${ID}:
    ClearErrors
    Delete "${CESTA}"
    ${If} ${Errors}
        DetailPrint "Soubor nelze odstranit: ${CESTA}"
        MessageBox MB_RETRYCANCEL|MB_ICONSTOP \
            "Soubor nelze odstranit:$\r$\n${CESTA}$\r$\nUkončete programy, které jej používají, a zvolte Opakovat, nebo odinstalaci zrušte volbou Storno." \
            /SD IDCANCEL IDRETRY odeber_${ID}
        Call un.Selhani
    ${EndIf}
!macroend

Function un.onInit
    StrCpy $Nic ""
    ; The copy in the temporary folder gets its installation's folder with a backslash.
    StrCpy $R0 $INSTDIR "" -1
    ${If} $R0 == "\"
        StrCpy $INSTDIR $INSTDIR -1
    ${EndIf}
FunctionEnd

Section "Uninstall"
    SetShellVarContext all
    SetRegView 64
    StrCpy $R7 $INSTDIR
    Call un.ZkontrolujBeh
    !include "${NSH}/odebrani.nsh"
    ; Run in place (by an installer that replaces this installation, "_?=" and no copy),
    ; the uninstaller leaves itself and the folder to that installer.
    ${If} $EXEDIR != $INSTDIR
        !insertmacro ODEBER odinstalator "$INSTDIR\odinstalovat.exe"
    ${EndIf}
    ; The shortcut and the entry, and the folders the installer made, only if the entry is
    ; this installation's: a copy elsewhere leaves them to the installation they belong to.
    StrCpy $R1 ""
    ReadRegStr $R0 HKLM "${KLIC}" "InstallLocation"
    ${If} $R0 == $INSTDIR
        ReadRegStr $R1 HKLM "${KLIC}" "VytvorenaSlozka"
        Delete "${ODKAZ}"
        DeleteRegKey HKLM "${KLIC}"
    ${EndIf}
    ${If} $EXEDIR != $INSTDIR
        StrCpy $R0 $INSTDIR
        Call un.OdeberSlozky
    ${EndIf}
SectionEnd

Section
    WriteUninstaller "$INSTDIR\odinstalovat.exe"
SectionEnd

!endif
