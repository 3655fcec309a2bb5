; SPDX-FileCopyrightText: 2026 Tervana contributors
; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows x64 installer, in Czech. makensis gets on its command line VERSION, ICON,
; OUTFILE, STAGE (the folder of what is installed) and NSH, the folder of what nasad.cmake
; wrote: soubory.nsh and odebrani.nsh, the files to install and to remove (so that the
; uninstaller removes what was installed and nothing else), and velikost.nsh, their size.
Unicode true
; The 64-bit stub: Windows x64 only, and it runs where 32-bit programs cannot.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!include "MUI2.nsh"
!include "${NSH}/velikost.nsh"

!define KLIC "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tervana"

Name "Tervana"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Tervana"
BrandingText "Tervana ${VERSION}"
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1029 "ProductName" "Tervana"
VIAddVersionKey /LANG=1029 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1029 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1029 "FileDescription" "Instalace programu Tervana"
VIAddVersionKey /LANG=1029 "CompanyName" "Tervana"
VIAddVersionKey /LANG=1029 "LegalCopyright" "Tervana contributors, GPL-3.0-or-later"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${STAGE}/licence/Tervana-GPL-3.0.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\tervana.exe"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Czech"

Section
    SetShellVarContext all
    SetRegView 64
    !include "${NSH}/soubory.nsh"
    WriteUninstaller "$INSTDIR\odinstalovat.exe"
    SetOutPath "$INSTDIR"
    CreateShortcut "$SMPROGRAMS\Tervana.lnk" "$INSTDIR\tervana.exe" "" "$INSTDIR\tervana.exe" 0
    WriteRegStr HKLM "${KLIC}" "DisplayName" "Tervana"
    WriteRegStr HKLM "${KLIC}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${KLIC}" "Publisher" "Tervana"
    WriteRegStr HKLM "${KLIC}" "DisplayIcon" "$INSTDIR\tervana.exe,0"
    WriteRegStr HKLM "${KLIC}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${KLIC}" "UninstallString" '"$INSTDIR\odinstalovat.exe"'
    WriteRegStr HKLM "${KLIC}" "QuietUninstallString" '"$INSTDIR\odinstalovat.exe" /S'
    WriteRegDWORD HKLM "${KLIC}" "EstimatedSize" ${SIZE_KB}
    WriteRegDWORD HKLM "${KLIC}" "NoModify" 1
    WriteRegDWORD HKLM "${KLIC}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    SetShellVarContext all
    SetRegView 64
    Delete "$SMPROGRAMS\Tervana.lnk"
    !include "${NSH}/odebrani.nsh"
    Delete "$INSTDIR\odinstalovat.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${KLIC}"
SectionEnd
