; The squadbench installer, built by scripts/build-windows with makensis. It installs for the
; current user by default, with no administrator rights, into %LOCALAPPDATA%\Programs\squadbench;
; /AllUsers (or the choice on its second page) installs for every user into Program Files, asking
; for administrator rights then. /S runs it without a window. The uninstaller deletes exactly the
; files the installer wrote and folders left empty, so nothing else in the folder is touched.
;
; Defined on makensis's command line: VERSION, OUTFILE, LICENCES (the text shown), INSTALL_LIST and
; UNINSTALL_LIST (the File and Delete commands for the package's files, made from its folder).

Unicode true
; The programs are 64-bit only, and so is the installer (Wine runs it without a 32-bit part).
Target amd64-unicode
ManifestDPIAware true
ManifestSupportedOS all
SetCompressor /SOLID lzma
RequestExecutionLevel user

!define PRODUCT "squadbench"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\squadbench"
!define UNINSTALLER "uninstall.exe"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
BrandingText "${PRODUCT} ${VERSION}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "${PRODUCT}"
VIAddVersionKey "FileDescription" "squadbench ${VERSION} setup"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "CompanyName" "squadbench developers"
VIAddVersionKey "LegalCopyright" "Copyright © 2026 squadbench developers"

!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "FileFunc.nsh"
!include "nsDialogs.nsh"

Var AllUsers ; 1 for a per-machine installation
Var ModeDialog
Var ForMe
Var ForEveryone

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!insertmacro MUI_PAGE_LICENSE "${LICENCES}"
Page custom ModePage ModePageLeave
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE DirectoryLeave
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\squadbench.exe"
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\README.txt"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; Per-machine: Program Files, the machine's Start menu and registry; per-user: the user's own.
!macro UseMode
  SetRegView 64
  ${If} $AllUsers == 1
    SetShellVarContext all
  ${Else}
    SetShellVarContext current
  ${EndIf}
!macroend

; Starts PROGRAM again with administrator rights and the same switches, and ends this copy.
!macro RunElevated PROGRAM PARAMETERS
  UserInfo::GetAccountType
  Pop $0
  ${If} $0 != "admin"
    ExecShell "runas" "${PROGRAM}" "${PARAMETERS}"
    SetErrorLevel 0
    Quit
  ${EndIf}
!macroend

Function .onInit
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "/AllUsers" $R1
  ${IfNot} ${Errors}
    StrCpy $AllUsers 1
    ; Program Files, unless /D named a folder.
    ${If} $INSTDIR == "$LOCALAPPDATA\Programs\${PRODUCT}"
      StrCpy $INSTDIR "$PROGRAMFILES64\${PRODUCT}"
    ${EndIf}
    !insertmacro RunElevated "$EXEPATH" "$R0"
  ${EndIf}
  !insertmacro UseMode
FunctionEnd

Function ModePage
  !insertmacro MUI_HEADER_TEXT "Install for" "Install squadbench for yourself or for every user."
  nsDialogs::Create 1018
  Pop $ModeDialog
  ${NSD_CreateRadioButton} 0 10u 100% 12u "Just for me (no administrator rights needed)"
  Pop $ForMe
  ${NSD_CreateRadioButton} 0 30u 100% 12u "For everyone on this computer (needs administrator rights)"
  Pop $ForEveryone
  ${If} $AllUsers == 1
    ${NSD_Check} $ForEveryone
  ${Else}
    ${NSD_Check} $ForMe
  ${EndIf}
  nsDialogs::Show
FunctionEnd

Function ModePageLeave
  ${NSD_GetState} $ForEveryone $0
  ${If} $0 == ${BST_CHECKED}
  ${AndIf} $AllUsers != 1
    ; Start again with administrator rights, already set for everyone.
    !insertmacro RunElevated "$EXEPATH" "/AllUsers"
    StrCpy $AllUsers 1
    StrCpy $INSTDIR "$PROGRAMFILES64\${PRODUCT}"
  ${ElseIf} $0 != ${BST_CHECKED}
  ${AndIf} $AllUsers == 1
    StrCpy $AllUsers 0
    StrCpy $INSTDIR "$LOCALAPPDATA\Programs\${PRODUCT}"
  ${EndIf}
  !insertmacro UseMode
FunctionEnd

; A game folder is never an installation folder: the game has a zlib2.dll of its own, which
; installing would replace and uninstalling would delete. A folder holding squadbench's own
; uninstaller is an earlier installation and may be installed over.
Function CheckFolder
  ${IfNot} ${FileExists} "$INSTDIR\${UNINSTALLER}"
    ${If} ${FileExists} "$INSTDIR\zlib2.dll"
    ${OrIf} ${FileExists} "$INSTDIR\unnamed_*.bin"
      MessageBox MB_ICONSTOP|MB_OK "$INSTDIR holds the game's files. Install squadbench into a folder of its own (the game's files are opened from wherever they are)." /SD IDOK
      SetErrorLevel 2
      Abort
    ${EndIf}
  ${EndIf}
FunctionEnd

Function DirectoryLeave
  Call CheckFolder
FunctionEnd

Section "squadbench"
  ; A silent installation skips the directory page, so the folder is checked here too.
  ${If} ${Silent}
    Call CheckFolder
  ${EndIf}
  !include "${INSTALL_LIST}"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"

  CreateDirectory "$SMPROGRAMS\${PRODUCT}"
  CreateShortcut "$SMPROGRAMS\${PRODUCT}\squadbench.lnk" "$INSTDIR\squadbench.exe"
  CreateShortcut "$SMPROGRAMS\${PRODUCT}\squadbench README.lnk" "$INSTDIR\README.txt"

  ${If} $AllUsers == 1
    StrCpy $0 '"$INSTDIR\${UNINSTALLER}" /AllUsers'
  ${Else}
    StrCpy $0 '"$INSTDIR\${UNINSTALLER}"'
  ${EndIf}
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "squadbench developers"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\squadbench.exe"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" "$0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" "$0 /S"
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $1 $2 $3
  IntFmt $1 "0x%08X" $1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" "$1"
SectionEnd

Function un.onInit
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "/AllUsers" $R1
  ${IfNot} ${Errors}
    StrCpy $AllUsers 1
    ; The installed uninstaller, not the copy of it that runs from the temporary folder.
    !insertmacro RunElevated "$INSTDIR\${UNINSTALLER}" "$R0"
  ${EndIf}
  !insertmacro UseMode
FunctionEnd

Section "Uninstall"
  !include "${UNINSTALL_LIST}"
  Delete "$INSTDIR\${UNINSTALLER}"
  ; Only when empty: files of the user's own kept in the folder stay, and the folder with them.
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\${PRODUCT}\squadbench.lnk"
  Delete "$SMPROGRAMS\${PRODUCT}\squadbench README.lnk"
  RMDir "$SMPROGRAMS\${PRODUCT}"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd
