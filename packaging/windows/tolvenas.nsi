; The Windows installer: per machine under Program Files, a Start-menu entry, an uninstaller
; in the system's list of programs. /S installs or uninstalls without a question.
; makensis -DVERSION=1.2.3 -DVERSION4=1.2.3.0 -DOUTFILE=... -DFILES=<folder of install-files.nsh>
;          -DICON=... tolvenas.nsi
;
; An installation is never left half of one version and half of another: while a program of
; it runs, the installer and the uninstaller ask to close it, and silently (/S) they end with
; status 3 and change nothing. An upgrade removes the previous version's files (its own
; uninstaller, which lists them) before it installs. A version older than the installed one is
; refused (status 4) unless the command line says /DOWNGRADE.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!include LogicLib.nsh
!include FileFunc.nsh
!include WordFunc.nsh

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tolvenas"

Name "Tolvenas ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Tolvenas"
; The folder of the installed version, also when /D= chose it.
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
Icon "${ICON}"
UninstallIcon "${ICON}"
VIProductVersion "${VERSION4}"
VIAddVersionKey /LANG=1033 "ProductName" "Tolvenas"
VIAddVersionKey /LANG=1033 "CompanyName" "VovudidUdavavar"
VIAddVersionKey /LANG=1033 "FileDescription" "Tolvenas ${VERSION} installer"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Copyright (C) VovudidUdavavar"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

; RESULT is "1" when FILE exists and cannot be opened for writing: Windows keeps a running
; program's files, and the libraries it loaded, from being written.
!macro _TOLVENAS_IN_USE FILE RESULT
  ${If} ${FileExists} "${FILE}"
    ClearErrors
    FileOpen $9 "${FILE}" a
    ${If} ${Errors}
      StrCpy ${RESULT} "1"
    ${Else}
      FileClose $9
    ${EndIf}
  ${EndIf}
!macroend

; Until no program of the installation in FOLDER runs: asks to close it and try again, or, when
; silent or cancelled, ends with status 3 before anything has changed.
!macro TOLVENAS_WAIT_UNTIL_CLOSED FOLDER
  ${Do}
    StrCpy $R9 ""
    !insertmacro _TOLVENAS_IN_USE "${FOLDER}\tolvenas.exe" $R9
    !insertmacro _TOLVENAS_IN_USE "${FOLDER}\tolvenas-db.exe" $R9
    !insertmacro _TOLVENAS_IN_USE "${FOLDER}\Qt6Core.dll" $R9
    ${If} $R9 == ""
      ${Break}
    ${EndIf}
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "Tolvenas está abierto en este equipo (${FOLDER}). Ciérrelo y pulse Reintentar." /SD IDCANCEL IDRETRY +3
    SetErrorLevel 3
    Quit
  ${Loop}
!macroend

Function .onInit
  SetRegView 64
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "DisplayVersion"
  ${If} $0 != ""
    ${VersionCompare} "${VERSION}" "$0" $1
    ${GetParameters} $2
    ClearErrors
    ${GetOptions} "$2" "/DOWNGRADE" $3
    ${If} $1 == 2
    ${AndIf} ${Errors}
      MessageBox MB_ICONSTOP "Tolvenas $0 está instalado y es más nuevo que ${VERSION}. Para volver a ${VERSION}, ejecute el instalador con /DOWNGRADE." /SD IDOK
      SetErrorLevel 4
      Quit
    ${EndIf}
  ${EndIf}
FunctionEnd

Function un.onInit
  SetRegView 64
FunctionEnd

Section "Tolvenas"
  SetShellVarContext all
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  !insertmacro TOLVENAS_WAIT_UNTIL_CLOSED "$INSTDIR"
  ${If} $0 != ""
  ${AndIf} $0 != $INSTDIR
    !insertmacro TOLVENAS_WAIT_UNTIL_CLOSED "$0"
  ${EndIf}

  ; The previous version's uninstaller removes exactly the files it installed, where it
  ; installed them; run in place (_?=), it is waited for and stays until overwritten.
  ${If} ${FileExists} "$0\uninstall.exe"
    ExecWait '"$0\uninstall.exe" /S _?=$0' $1
    ${If} $1 != 0
      MessageBox MB_ICONSTOP "No se pudo quitar la versión instalada de Tolvenas (estado $1)." /SD IDOK
      SetErrorLevel 5
      Quit
    ${EndIf}
    ${If} $0 != $INSTDIR
      Delete "$0\uninstall.exe"
      RMDir "$0"
    ${EndIf}
  ${EndIf}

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
  ${GetSize} "$INSTDIR" "/S=0K" $1 $2 $3
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Removes what the installer put there and nothing else: parameter files and databases live
; in the users' and the machine's data folders and stay.
Section "Uninstall"
  SetShellVarContext all
  !insertmacro TOLVENAS_WAIT_UNTIL_CLOSED "$INSTDIR"
  !include "${FILES}/uninstall-files.nsh"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\Tolvenas.lnk"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
