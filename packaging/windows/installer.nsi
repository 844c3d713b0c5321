; The squadbench installer, built by scripts/build-windows with makensis. It installs for the
; current user by default, with no administrator rights, into %LOCALAPPDATA%\Programs\squadbench;
; /AllUsers (or the choice on its mode page) installs for every user into Program Files, asking
; for administrator rights then. /AddToPath (or the box on that page) adds the program folder to the
; PATH. /S runs it without a window. The uninstaller deletes exactly the files the installer wrote
; and folders left empty, so nothing else in the folder is touched; it asks before it removes the
; program's settings (/S keeps them, /S /RemoveSettings removes them).
;
; Defined on makensis's command line: VERSION, OUTFILE, ICON, WIZARD_BITMAP (the Welcome and Finish
; pages' picture), LICENCES (the text shown), INSTALL_LIST and UNINSTALL_LIST (the File and Delete
; commands for the package's files, made from its folder).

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
!include "WordFunc.nsh"
!include "WinMessages.nsh"

Var AllUsers ; 1 for a per-machine installation
Var AddToPath ; 1 to add the program folder to the PATH
Var UserFolder ; where each mode installs unless the user names a folder
Var MachineFolder
Var OwnFolder ; 1 once the folder is one the user named (/D or the folder page)
Var ParentMade ; 1 when the installation made the folder it lies in
Var RemoveSettings
Var ModeDialog
Var ForMe
Var ForEveryone
Var PathBox

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${WIZARD_BITMAP}"
!define MUI_UNWELCOMEFINISHPAGE_BITMAP "${WIZARD_BITMAP}"
!define MUI_ABORTWARNING
; Each page's title is the wizard's own: the Modern UI gives every page a caption of one blank,
; which the window's title would end in.
!define MUI_WELCOMEPAGE_TEXT "Setup will install squadbench ${VERSION}: the editor of the football game's player and team files, its command-line program squadbench-cli, the launcher scoreprep and the demo folder generator.$\r$\n$\r$\nIt installs for you alone, with no administrator rights, or for everyone on this computer: the next pages ask.$\r$\n$\r$\nClick Next to continue."
!define MUI_PAGE_CUSTOMFUNCTION_SHOW WholeTitle
!insertmacro MUI_PAGE_WELCOME
!define MUI_PAGE_CUSTOMFUNCTION_SHOW WholeTitle
!insertmacro MUI_PAGE_LICENSE "${LICENCES}"
Page custom ModePage ModePageLeave
!define MUI_PAGE_CUSTOMFUNCTION_SHOW WholeTitle
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE DirectoryLeave
!insertmacro MUI_PAGE_DIRECTORY
!define MUI_PAGE_CUSTOMFUNCTION_SHOW WholeTitle
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\squadbench.exe"
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\README.txt"
!define MUI_PAGE_CUSTOMFUNCTION_SHOW WholeTitle
!insertmacro MUI_PAGE_FINISH
!define MUI_PAGE_CUSTOMFUNCTION_SHOW un.WholeTitle
!insertmacro MUI_UNPAGE_CONFIRM
!define MUI_PAGE_CUSTOMFUNCTION_SHOW un.WholeTitle
!insertmacro MUI_UNPAGE_INSTFILES
!define MUI_PAGE_CUSTOMFUNCTION_SHOW un.WholeTitle
!insertmacro MUI_UNPAGE_FINISH
!insertmacro MUI_LANGUAGE "English"

Function WholeTitle
  SendMessage $HWNDPARENT ${WM_SETTEXT} 0 "STR:$(^SetupCaption)"
FunctionEnd

Function un.WholeTitle
  SendMessage $HWNDPARENT ${WM_SETTEXT} 0 "STR:$(^UninstallCaption)"
FunctionEnd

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
  ; Each mode's own folder, whatever the shell folders' context is later.
  SetShellVarContext current
  StrCpy $UserFolder "$LOCALAPPDATA\Programs\${PRODUCT}"
  StrCpy $MachineFolder "$PROGRAMFILES64\${PRODUCT}"
  ${If} $INSTDIR != $UserFolder
    StrCpy $OwnFolder 1 ; named by /D
  ${EndIf}
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "/AddToPath" $R1
  ${IfNot} ${Errors}
    StrCpy $AddToPath 1
  ${EndIf}
  ClearErrors
  ${GetOptions} $R0 "/AllUsers" $R1
  ${IfNot} ${Errors}
    StrCpy $AllUsers 1
    !insertmacro RunElevated "$EXEPATH" "$R0"
  ${EndIf}
  !insertmacro UseMode
  Call FolderFollowsMode
FunctionEnd

; The folder is the mode's own, unless the user named one.
Function FolderFollowsMode
  ${If} $OwnFolder != 1
    ${If} $AllUsers == 1
      StrCpy $INSTDIR $MachineFolder
    ${Else}
      StrCpy $INSTDIR $UserFolder
    ${EndIf}
  ${EndIf}
FunctionEnd

Function ModePage
  !insertmacro MUI_HEADER_TEXT "Install for" "Install squadbench for yourself or for every user."
  Call WholeTitle
  nsDialogs::Create 1018
  Pop $ModeDialog
  ${NSD_CreateRadioButton} 0 10u 100% 12u "Just for me (no administrator rights needed)"
  Pop $ForMe
  ${NSD_CreateRadioButton} 0 30u 100% 12u "For everyone on this computer (needs administrator rights)"
  Pop $ForEveryone
  ${NSD_CreateCheckBox} 0 60u 100% 12u "Add the program folder to the PATH, to run squadbench-cli.exe in any console"
  Pop $PathBox
  ${NSD_CreateLabel} 12u 74u 95% 24u "The Start menu's squadbench command prompt opens a console in the program folder either way."
  Pop $0
  ${If} $AllUsers == 1
    ${NSD_Check} $ForEveryone
  ${Else}
    ${NSD_Check} $ForMe
  ${EndIf}
  ${If} $AddToPath == 1
    ${NSD_Check} $PathBox
  ${EndIf}
  nsDialogs::Show
FunctionEnd

Function ModePageLeave
  ${NSD_GetState} $PathBox $0
  ${If} $0 == ${BST_CHECKED}
    StrCpy $AddToPath 1
  ${Else}
    StrCpy $AddToPath 0
  ${EndIf}
  ${NSD_GetState} $ForEveryone $0
  ${If} $0 == ${BST_CHECKED}
    ${If} $AllUsers != 1
      ; Start again with administrator rights, already set for everyone.
      ${If} $AddToPath == 1
        !insertmacro RunElevated "$EXEPATH" "/AllUsers /AddToPath"
      ${Else}
        !insertmacro RunElevated "$EXEPATH" "/AllUsers"
      ${EndIf}
    ${EndIf}
    StrCpy $AllUsers 1
  ${Else}
    StrCpy $AllUsers 0
  ${EndIf}
  !insertmacro UseMode
  Call FolderFollowsMode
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
  ; A folder other than the modes' own is the user's, and stays when the mode changes again.
  ${If} $INSTDIR == $UserFolder
  ${OrIf} $INSTDIR == $MachineFolder
    StrCpy $OwnFolder 0
  ${Else}
    StrCpy $OwnFolder 1
  ${EndIf}
FunctionEnd

; The PATH of the user (for everyone, the machine's) gains or loses the program folder: SIGN is + or -,
; and TODO what the user is asked to do by hand when it cannot. NSIS reads at most NSIS_MAX_STRLEN
; characters, so a longer PATH is left as it is, never cut short.
!macro ChangePath SIGN TODO
  ${If} $AllUsers == 1
    StrCpy $R1 "SYSTEM\CurrentControlSet\Control\Session Manager\Environment"
  ${Else}
    StrCpy $R1 "Environment"
  ${EndIf}
  ClearErrors
  ReadRegStr $R2 SHCTX $R1 "Path"
  ${If} ${Errors}
    ; Absent, or too long to be read whole.
    StrCpy $R3 0
    StrCpy $R5 ""
    ${Do}
      EnumRegValue $R4 SHCTX $R1 $R3
      ${If} $R4 == "Path"
        StrCpy $R5 "unreadable"
      ${EndIf}
      IntOp $R3 $R3 + 1
    ${LoopUntil} $R4 == ""
  ${Else}
    StrCpy $R5 ""
  ${EndIf}
  StrLen $R3 "$R2;$INSTDIR"
  ${If} $R5 != ""
  ${OrIf} $R3 >= ${NSIS_MAX_STRLEN}
    MessageBox MB_ICONEXCLAMATION|MB_OK "The PATH is longer than this setup can change safely, so it was left as it is. ${TODO} in Settings, System, About, Advanced system settings, Environment Variables." /SD IDOK
  ${Else}
    ${WordAdd} "$R2" ";" "${SIGN}$INSTDIR" $R4
    ${If} $R4 != $R2
      ${If} $R4 == ""
        DeleteRegValue SHCTX $R1 "Path"
      ${Else}
        WriteRegExpandStr SHCTX $R1 "Path" $R4
      ${EndIf}
      ; Consoles opened from now on see the change.
      SendMessage ${HWND_BROADCAST} ${WM_SETTINGCHANGE} 0 "STR:Environment" /TIMEOUT=5000
    ${EndIf}
  ${EndIf}
!macroend

Section "squadbench"
  ; A silent installation skips the directory page, so the folder is checked here too.
  ${If} ${Silent}
    Call CheckFolder
  ${EndIf}
  ${GetParent} "$INSTDIR" $R0
  ${IfNot} ${FileExists} "$R0\*.*"
    StrCpy $ParentMade 1
  ${EndIf}
  !include "${INSTALL_LIST}"
  ; The shortcuts below start in the program folder, so that their commands name no path.
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"

  CreateDirectory "$SMPROGRAMS\${PRODUCT}"
  CreateShortcut "$SMPROGRAMS\${PRODUCT}\squadbench.lnk" "$INSTDIR\squadbench.exe"
  CreateShortcut "$SMPROGRAMS\${PRODUCT}\squadbench README.lnk" "$INSTDIR\README.txt"
  ; A console in the program folder, where the README's commands run as written.
  CreateShortcut "$SMPROGRAMS\${PRODUCT}\squadbench command prompt.lnk" "$SYSDIR\cmd.exe" \
    "/K echo squadbench ${VERSION}: squadbench-cli.exe --help and sb-sample-data.exe --help say more."
  ; Writes the demo game folder into the user's Documents and leaves the console open on where.
  CreateShortcut "$SMPROGRAMS\${PRODUCT}\squadbench demo folder.lnk" "$SYSDIR\cmd.exe" \
    '/K sb-sample-data.exe "%USERPROFILE%\Documents\squadbench demo"'
  ${If} $AddToPath == 1
    !insertmacro ChangePath "+" "Add $INSTDIR to it yourself"
  ${EndIf}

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
  ${If} $ParentMade == 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "ParentFolderMade" 1
  ${EndIf}
  ${GetSize} "$INSTDIR" "/S=0K" $1 $2 $3
  IntFmt $1 "0x%08X" $1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" "$1"
SectionEnd

Function un.onInit
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "/RemoveSettings" $R1
  ${IfNot} ${Errors}
    StrCpy $RemoveSettings 1
  ${EndIf}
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
  ReadRegDWORD $0 SHCTX "${UNINSTALL_KEY}" "ParentFolderMade"
  ${If} $0 == 1
    ${GetParent} "$INSTDIR" $1
    RMDir "$1"
  ${EndIf}
  Delete "$SMPROGRAMS\${PRODUCT}\squadbench.lnk"
  Delete "$SMPROGRAMS\${PRODUCT}\squadbench README.lnk"
  Delete "$SMPROGRAMS\${PRODUCT}\squadbench command prompt.lnk"
  Delete "$SMPROGRAMS\${PRODUCT}\squadbench demo folder.lnk"
  RMDir "$SMPROGRAMS\${PRODUCT}"
  !insertmacro ChangePath "-" "If it holds $INSTDIR, take that out yourself"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"

  ; What the programs wrote for the user who uninstalls: the settings file (its lock beside it) and
  ; a registry key of the same name. Game folders, their backups and sheets are never touched.
  MessageBox MB_YESNO|MB_ICONQUESTION "Remove squadbench's settings too (the team file code page and the folders it remembers)?$\n$\nGame folders, their backups and sheets are kept either way." /SD IDNO IDNO keep_settings
  StrCpy $RemoveSettings 1
  keep_settings:
  ${If} $RemoveSettings == 1
    SetShellVarContext current
    Delete "$APPDATA\${PRODUCT}\*.ini"
    Delete "$APPDATA\${PRODUCT}\*.ini.lock"
    RMDir "$APPDATA\${PRODUCT}"
    DeleteRegKey HKCU "Software\${PRODUCT}"
    !insertmacro UseMode
  ${EndIf}
SectionEnd
