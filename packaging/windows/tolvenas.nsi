; The Windows installer: per machine under Program Files, a Start-menu entry, an uninstaller
; in the system's list of programs. /S installs or uninstalls without a question.
; makensis -DVERSION=1.0 -DOUTFILE=... -DFILES=<folder of install-files.nsh> -DICON=... tolvenas.nsi
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tolvenas"

Name "Tolvenas ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Tolvenas"
Icon "${ICON}"
UninstallIcon "${ICON}"
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1033 "ProductName" "Tolvenas"
VIAddVersionKey /LANG=1033 "CompanyName" "VovudidUdavavar"
VIAddVersionKey /LANG=1033 "FileDescription" "Tolvenas ${VERSION} installer"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "VovudidUdavavar"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Function .onInit
  SetRegView 64
FunctionEnd

Function un.onInit
  SetRegView 64
FunctionEnd

Section "Tolvenas"
  SetShellVarContext all
  !include "${FILES}/install-files.nsh"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  ; Nobody reads the output of a run started from the menu: the number goes to the clipboard
  ; and a notification.
  CreateShortcut "$SMPROGRAMS\Tolvenas.lnk" "$INSTDIR\tolvenas.exe" "--escritorio" "$INSTDIR\tolvenas.exe" 0

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Tolvenas"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "VovudidUdavavar"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tolvenas.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Removes what the installer put there and nothing else: parameter files and databases live
; in the users' and the machine's data folders and stay.
Section "Uninstall"
  SetShellVarContext all
  !include "${FILES}/uninstall-files.nsh"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\Tolvenas.lnk"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
