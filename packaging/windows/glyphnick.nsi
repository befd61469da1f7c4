; SPDX-License-Identifier: GPL-3.0-or-later
; Glyphnick's per-user installer, made by scripts/package-windows.sh with makensis from the folder
; the zip holds. No administrator rights: it installs into %LOCALAPPDATA%\Programs\Glyphnick, adds
; a Start-menu entry and an uninstaller listed in Apps. /S installs silently, /D=<folder> elsewhere.
; Defined by the command line: VERSION, STAGE (the zip's glyphnick folder), ICON, FILES and REMOVALS
; (files of File and Delete lines, one for each file the folder holds), OUTFILE.
; A 64-bit installer, as the program is 64-bit.
Target amd64-unicode
RequestExecutionLevel user
SetCompressor /SOLID lzma
ManifestDPIAware true

!include "MUI2.nsh"
!include "LogicLib.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Glyphnick"

Name "Glyphnick"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Glyphnick"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1033 "ProductName" "Glyphnick"
VIAddVersionKey /LANG=1033 "FileDescription" "Glyphnick ${VERSION} installer"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Glyphnick developers. Licence: GPL-3.0-or-later"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\glyphnick.exe"
!insertmacro MUI_PAGE_LICENSE "${STAGE}\LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; A copy that is running cannot be replaced: the player is asked to close it; a silent install
; stops with exit code 2 and changes nothing.
!macro StopUnlessClosed
  ${If} ${FileExists} "$INSTDIR\glyphnick.exe"
    ${Do}
      ClearErrors
      FileOpen $0 "$INSTDIR\glyphnick.exe" a
      ${IfNot} ${Errors}
        FileClose $0
        ${Break}
      ${EndIf}
      ${If} ${Cmd} `MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "Glyphnick is running. Close it, then choose Retry." /SD IDCANCEL IDCANCEL`
        SetErrorLevel 2
        Quit
      ${EndIf}
    ${Loop}
  ${EndIf}
!macroend

Section "Glyphnick"
  !insertmacro StopUnlessClosed
  SetOutPath "$INSTDIR"
  !include "${FILES}"
  ; Tells the program that it is installed: it keeps the player's files in %APPDATA%\Glyphnick.
  FileOpen $0 "$INSTDIR\installed.txt" w
  FileWrite $0 "Installed by Glyphnick's installer: your settings and pictures are in %APPDATA%\Glyphnick.$\r$\n"
  FileClose $0
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\Glyphnick.lnk" "$INSTDIR\glyphnick.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Glyphnick"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Glyphnick developers"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\glyphnick.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Removes what the installer put there, file by file, and the folders once empty; the player's
; nicks (in the game's folder) and settings (in %APPDATA%\Glyphnick) stay.
Section "Uninstall"
  !insertmacro StopUnlessClosed
  !include "${REMOVALS}"
  Delete "$INSTDIR\installed.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\Glyphnick.lnk"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
