; Setup program of the handheld programs. Each program is one section with its own
; uninstall section; the common section writes the uninstaller and the entry in the
; list of installed programs.
;
; makensis -DOUTFILE=<setup.exe> -DABACINE_EXE=<Abacine.exe> -DABACINE_DATA=<folder>
;          -DDATA_FOLDER=<name> -DDATA_PATH_MAX=<characters>
;          -DZENDRA_SLIDEFILES=<folder> [keyboard parts] Setup.nsi
; Keyboard parts, each left out when not defined: -DZENDRA_SERVER_DLL, -DZENDRA_CLIENT_EXE,
; -DZENDRA_SLIDES_EXE, -DZENDRA_OPTIONS_EXE, -DZENDRA_SLIDESFONT_EXE, -DZENDRA_STARTUP_EXE,
; -DPEGHELP_EXE, -DINPUT_PANEL_HOST_EXE, -DDEVICE_STARTUP_EXE (files), -DZENDRA_BITMAPS=<folder with small, medium, large>,
; -DZENDRA_HELP=<ZendraHelpContents.htm>, -DWINE_FONTS=<folder with the fonts below>.
;
; The uninstaller removes what setup put there and what the user left as it was; the
; user's own files (slides, keyboard options, the calculator's data) stay unless the page
; "Your own files" is ticked or, for a silent run, /REMOVEUSERFILES is given:
;   Uninstall.exe /S                    keeps the user's files
;   Uninstall.exe /S /REMOVEUSERFILES   removes them too
;
; With the keyboard, the page of parts offers to start it with Windows (ticked); a silent
; run leaves that out with /NOSTARTUP:
;   HandheldSetup.exe /S /NOSTARTUP

Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!include "FileFunc.nsh"
!include "LogicLib.nsh"
!include "Sections.nsh"
!include "WinMessages.nsh"
!include "Sections.nsh"

!macro Required NAME
  !ifndef ${NAME}
    !error "${NAME} must be defined (-D${NAME}=...)"
  !endif
!macroend
!insertmacro Required OUTFILE
!insertmacro Required ABACINE_EXE
!insertmacro Required ABACINE_DATA
!insertmacro Required DATA_FOLDER
!insertmacro Required DATA_PATH_MAX
!insertmacro Required ZENDRA_SLIDEFILES

!define PRODUCT "Abacine and Zendra"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\HandheldPrograms"
!define ABACINE_KEY "Software\Tarvine\Abacine"
!define ZENDRA_KEY "Software\Durnwell Solutions\Zendra"
!define ZENDRA_CLSID "{95BDB641-772F-11D2-AC6B-204C4F4F5020}"
!define ZENDRA_CLASS_KEY "CLSID\${ZENDRA_CLSID}"
; The input panel host's remembered input method.
!define SIP_KEY "ControlPanel\Sip"
; Device start-up entries: one string value per program, its command line.
!define STARTUP_KEY "Software\Handheld\Startup"
!define SLIDES_FOLDER "Zendra slidefiles"
!define BITMAPS_FOLDER "Zendra bitmaps"
; The programs' shortcuts in the Start menu of every user.
!define MENU_FOLDER "$SMPROGRAMS\${PRODUCT}"
; The programs every session of every user starts; the keyboard's entry.
!define RUN_KEY "Software\Microsoft\Windows\CurrentVersion\Run"
!define RUN_VALUE "Zendra keyboard"
; The input panel host as the keyboard's shortcut starts it: panel raised, Zendra current.
!define HOST_ARGUMENTS "--show --startup"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Handheld"
ShowInstDetails show
ShowUninstDetails show

Page directory
Page components
Page instfiles
UninstPage uninstConfirm
UninstPage components
UninstPage instfiles

; The calculator reads its data folder from a registry value of at most
; DATA_PATH_MAX characters; a longer folder would leave it without data.
Function DataPathFits
  StrLen $0 "$INSTDIR\${DATA_FOLDER}"
  ${If} $0 > ${DATA_PATH_MAX}
    Push 0
  ${Else}
    Push 1
  ${EndIf}
FunctionEnd

Function .onInit
  !ifdef INPUT_PANEL_HOST_EXE
    Call StartupChoice
  !endif
  ${If} ${Silent}
    Call DataPathFits
    Pop $1
    ${If} $1 = 0
      SetErrorLevel 2
      Quit
    ${EndIf}
  ${EndIf}
FunctionEnd

Function .onVerifyInstDir
  Call DataPathFits
  Pop $1
  ${If} $1 = 0
    Abort
  ${EndIf}
FunctionEnd

Section "-Common"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\Uninstall.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; The programs draw with Tahoma and the system draws caption buttons with its caption
; symbol font; a font the system's font folder does not hold is installed there.
!define FONTS_KEY "Software\Microsoft\Windows NT\CurrentVersion\Fonts"
!macro SystemFont FILE NAME
  ${IfNot} ${FileExists} "$FONTS\${FILE}"
    SetOutPath "$FONTS"
    File "${WINE_FONTS}\${FILE}"
    WriteRegStr HKLM "${FONTS_KEY}" "${NAME}" "${FILE}"
    System::Call 'gdi32::AddFontResourceW(w "$FONTS\${FILE}") i'
  ${EndIf}
!macroend

!ifdef WINE_FONTS
Section "-Fonts"
  !insertmacro SystemFont tahoma.ttf "Tahoma (TrueType)"
  !insertmacro SystemFont tahomabd.ttf "Tahoma Bold (TrueType)"
  !insertmacro SystemFont marlett.ttf "Marlett (TrueType)"
  ; HWND_BROADCAST: every top-level window learns of the new fonts.
  SendMessage 0xFFFF ${WM_FONTCHANGE} 0 0 /TIMEOUT=1000
SectionEnd
!endif

Section "Abacine calculator" SecAbacine
  SectionIn RO
  SetOutPath "$INSTDIR"
  File "/oname=Abacine.exe" "${ABACINE_EXE}"
  SetOutPath "$INSTDIR\${DATA_FOLDER}"
  File "${ABACINE_DATA}\Skin*.png"
  File "${ABACINE_DATA}\QuSkin*.png"
  File "${ABACINE_DATA}\groupdata.dat"
  ; The settings file is the user's: a new installation does not reset it.
  SetOverwrite off
  File "${ABACINE_DATA}\groupnr.dat"
  ; Function groups and unit categories with their rates are the user's as well.
  File "${ABACINE_DATA}\DynaSkin.dat"
  File "${ABACINE_DATA}\unitList.dat"
  File "${ABACINE_DATA}\Length.dat"
  File "${ABACINE_DATA}\Area.dat"
  File "${ABACINE_DATA}\Volume.dat"
  File "${ABACINE_DATA}\Mass.dat"
  File "${ABACINE_DATA}\Speed.dat"
  File "${ABACINE_DATA}\Time.dat"
  File "${ABACINE_DATA}\Data size.dat"
  File "${ABACINE_DATA}\Energy.dat"
  File "${ABACINE_DATA}\Pressure.dat"
  File "${ABACINE_DATA}\Currency.dat"
  SetOverwrite on
  WriteRegStr HKLM "${ABACINE_KEY}" "path" "$INSTDIR\${DATA_FOLDER}"
SectionEnd

; A keyboard program, when the build has it.
!macro KeyboardFile DEFINED NAME
  !ifdef ${DEFINED}
    File "/oname=${NAME}" "${${DEFINED}}"
  !endif
!macroend

Section "Zendra keyboard" SecZendra
  SetOutPath "$INSTDIR"
  !insertmacro KeyboardFile ZENDRA_SERVER_DLL ZendraServer.dll
  !insertmacro KeyboardFile ZENDRA_CLIENT_EXE ZendraClient.exe
  !insertmacro KeyboardFile ZENDRA_SLIDES_EXE ZendraSlides.exe
  !insertmacro KeyboardFile ZENDRA_OPTIONS_EXE ZendraOptions.exe
  !insertmacro KeyboardFile ZENDRA_SLIDESFONT_EXE ZendraSlidesFont.exe
  !insertmacro KeyboardFile ZENDRA_STARTUP_EXE ZendraStartup.exe
  ; The client starts the viewer by name with the document's name; the viewer looks
  ; for the document in its own folder.
  !insertmacro KeyboardFile PEGHELP_EXE peghelp.exe
  ; What loads the keyboard on a PC: the input panel host and the start-up entries' runner.
  !insertmacro KeyboardFile INPUT_PANEL_HOST_EXE InputPanelHost.exe
  !insertmacro KeyboardFile DEVICE_STARTUP_EXE DeviceStartup.exe
  !ifdef ZENDRA_HELP
    File "/oname=ZendraHelpContents.htm" "${ZENDRA_HELP}"
  !endif
  WriteRegStr HKCU "${ZENDRA_KEY}" "Installation directory" "$INSTDIR"
  !ifdef ZENDRA_SERVER_DLL
    ; The input method: an in-process server the host loads on its own thread.
    WriteRegStr HKCR "${ZENDRA_CLASS_KEY}" "" "Zendra"
    WriteRegStr HKCR "${ZENDRA_CLASS_KEY}\InprocServer32" "" "$INSTDIR\ZendraServer.dll"
    WriteRegStr HKCR "${ZENDRA_CLASS_KEY}\InprocServer32" "ThreadingModel" "Apartment"
    WriteRegStr HKCR "${ZENDRA_CLASS_KEY}\IsSIPInputMethod" "" "1"
  !endif
  !ifdef ZENDRA_STARTUP_EXE
    WriteRegStr HKLM "${STARTUP_KEY}" "ZendraStartup" '"$INSTDIR\ZendraStartup.exe"'
  !endif
SectionEnd

Section "Zendra slidefiles" SecZendraSlides
  SetOutPath "$INSTDIR\${SLIDES_FOLDER}"
  File "${ZENDRA_SLIDEFILES}\CapsOnlySlides.txt"
  File "${ZENDRA_SLIDEFILES}\MinimumSlides.txt"
  ; The user's own slides: a new installation does not reset them.
  SetOverwrite off
  File "${ZENDRA_SLIDEFILES}\CustomSlides.txt"
  SetOverwrite on
SectionEnd

!ifdef ZENDRA_BITMAPS
Section "Zendra bitmaps" SecZendraBitmaps
  SetOutPath "$INSTDIR\${BITMAPS_FOLDER}\small"
  File "${ZENDRA_BITMAPS}\small\*.png"
  SetOutPath "$INSTDIR\${BITMAPS_FOLDER}\medium"
  File "${ZENDRA_BITMAPS}\medium\*.png"
  SetOutPath "$INSTDIR\${BITMAPS_FOLDER}\large"
  File "${ZENDRA_BITMAPS}\large\*.png"
SectionEnd
!endif

; Shortcuts in the Start menu for the programs installed.
Section "-Start menu"
  SetShellVarContext all
  ; The programs start in the installation folder.
  SetOutPath "$INSTDIR"
  CreateDirectory "${MENU_FOLDER}"
  CreateShortCut "${MENU_FOLDER}\Abacine.lnk" "$INSTDIR\Abacine.exe"
  ${If} ${SectionIsSelected} ${SecZendra}
    !ifdef ZENDRA_SLIDES_EXE
      CreateShortCut "${MENU_FOLDER}\Zendra slides editor.lnk" "$INSTDIR\ZendraSlides.exe"
    !endif
    !ifdef ZENDRA_OPTIONS_EXE
      CreateShortCut "${MENU_FOLDER}\Zendra options.lnk" "$INSTDIR\ZendraOptions.exe"
    !endif
    ; The host with its panel raised; its start-up entries make Zendra current.
    !ifdef INPUT_PANEL_HOST_EXE
      CreateShortCut "${MENU_FOLDER}\Zendra keyboard.lnk" "$INSTDIR\InputPanelHost.exe" "${HOST_ARGUMENTS}"
    !endif
  ${EndIf}
  CreateShortCut "${MENU_FOLDER}\Uninstall ${PRODUCT}.lnk" "$INSTDIR\Uninstall.exe"
  SetShellVarContext current
SectionEnd

!ifdef INPUT_PANEL_HOST_EXE
; The keyboard at every session's start, as its shortcut starts it; only with the keyboard.
Section "Start the keyboard with Windows" SecStartup
  ${If} ${SectionIsSelected} ${SecZendra}
    WriteRegStr HKLM "${RUN_KEY}" "${RUN_VALUE}" '"$INSTDIR\InputPanelHost.exe" ${HOST_ARGUMENTS}'
  ${EndIf}
SectionEnd

; /NOSTARTUP on the command line unticks the keyboard's start with Windows.
Function StartupChoice
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/NOSTARTUP" $1
  ${IfNot} ${Errors}
    !insertmacro UnselectSection ${SecStartup}
  ${EndIf}
FunctionEnd

; Without the keyboard there is nothing to start with Windows.
Function .onSelChange
  ${IfNot} ${SectionIsSelected} ${SecZendra}
    !insertmacro UnselectSection ${SecStartup}
  ${EndIf}
FunctionEnd
!endif

; ---- uninstaller ----

; $R2 = 1 when the files $R0 and $R1 hold the same bytes, else 0.
Function un.SameBytes
  StrCpy $R2 0
  ClearErrors
  FileOpen $0 $R0 r
  IfErrors done
  FileOpen $1 $R1 r
  IfErrors closeFirst
  next:
    ClearErrors
    FileReadByte $0 $2
    IfErrors firstEnded
    FileReadByte $1 $3
    IfErrors close
    StrCmp $2 $3 next close
  firstEnded:
    ClearErrors
    FileReadByte $1 $3
    IfErrors 0 close
    StrCpy $R2 1
  close:
  FileClose $1
  closeFirst:
  FileClose $0
  done:
FunctionEnd

; Removes TARGET when it still holds what setup put there (SOURCE, which the uninstaller
; carries); a file the user changed stays.
!macro RemoveUnchanged SOURCE TARGET
  InitPluginsDir
  File "/oname=$PLUGINSDIR\original" "${SOURCE}"
  StrCpy $R0 "$PLUGINSDIR\original"
  StrCpy $R1 "${TARGET}"
  Call un.SameBytes
  ${If} $R2 = 1
    Delete "${TARGET}"
  ${EndIf}
  Delete "$PLUGINSDIR\original"
!macroend
!define RemoveUnchanged "!insertmacro RemoveUnchanged"

; What the user made or changed: the slides, the keyboard's options (with the startup
; input method), the calculator's history, memories, settings, function groups, unit
; categories and the backups the programs kept. Only when asked for.
Section /o "un.Your own files (slides, options, calculator data)" SecUnUserFiles
  Delete "$INSTDIR\${DATA_FOLDER}\*.dat"
  Delete "$INSTDIR\${DATA_FOLDER}\*.cod"
  Delete "$INSTDIR\${DATA_FOLDER}\*.mem"
  Delete "$INSTDIR\${DATA_FOLDER}\*.bak"
  Delete "$INSTDIR\${DATA_FOLDER}\*.new"
  Delete "$INSTDIR\${SLIDES_FOLDER}\CustomSlides.txt"
  Delete "$INSTDIR\${SLIDES_FOLDER}\CustomSlides.bak"
  DeleteRegKey HKCU "${ZENDRA_KEY}"
SectionEnd

Function un.onInit
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/REMOVEUSERFILES" $1
  ${IfNot} ${Errors}
    !insertmacro SelectSection ${SecUnUserFiles}
  ${EndIf}
FunctionEnd

Section "un.Abacine calculator"
  SectionIn RO
  Delete "$INSTDIR\Abacine.exe"
  ; What setup put there; the files the calculator wrote and those the user made stay
  ; (unless asked for above), and with them the folder.
  Delete "$INSTDIR\${DATA_FOLDER}\Skin*.png"
  Delete "$INSTDIR\${DATA_FOLDER}\QuSkin*.png"
  Delete "$INSTDIR\${DATA_FOLDER}\groupdata.dat"
  ; The files the user may have changed go only as setup put them there.
  ${RemoveUnchanged} "${ABACINE_DATA}\groupnr.dat" "$INSTDIR\${DATA_FOLDER}\groupnr.dat"
  ${RemoveUnchanged} "${ABACINE_DATA}\DynaSkin.dat" "$INSTDIR\${DATA_FOLDER}\DynaSkin.dat"
  ${RemoveUnchanged} "${ABACINE_DATA}\unitList.dat" "$INSTDIR\${DATA_FOLDER}\unitList.dat"
  ${RemoveUnchanged} "${ABACINE_DATA}\Length.dat" "$INSTDIR\${DATA_FOLDER}\Length.dat"
  ${RemoveUnchanged} "${ABACINE_DATA}\Area.dat" "$INSTDIR\${DATA_FOLDER}\Area.dat"
  ${RemoveUnchanged} "${ABACINE_DATA}\Volume.dat" "$INSTDIR\${DATA_FOLDER}\Volume.dat"
  ${RemoveUnchanged} "${ABACINE_DATA}\Mass.dat" "$INSTDIR\${DATA_FOLDER}\Mass.dat"
  ${RemoveUnchanged} "${ABACINE_DATA}\Speed.dat" "$INSTDIR\${DATA_FOLDER}\Speed.dat"
  ${RemoveUnchanged} "${ABACINE_DATA}\Time.dat" "$INSTDIR\${DATA_FOLDER}\Time.dat"
  ${RemoveUnchanged} "${ABACINE_DATA}\Data size.dat" "$INSTDIR\${DATA_FOLDER}\Data size.dat"
  ${RemoveUnchanged} "${ABACINE_DATA}\Energy.dat" "$INSTDIR\${DATA_FOLDER}\Energy.dat"
  ${RemoveUnchanged} "${ABACINE_DATA}\Pressure.dat" "$INSTDIR\${DATA_FOLDER}\Pressure.dat"
  ${RemoveUnchanged} "${ABACINE_DATA}\Currency.dat" "$INSTDIR\${DATA_FOLDER}\Currency.dat"
  RMDir "$INSTDIR\${DATA_FOLDER}"
  DeleteRegKey HKLM "${ABACINE_KEY}"
  DeleteRegKey /ifempty HKLM "Software\Tarvine"
SectionEnd

Section "un.Zendra keyboard"
  SectionIn RO
  Delete "$INSTDIR\ZendraServer.dll"
  Delete "$INSTDIR\ZendraClient.exe"
  Delete "$INSTDIR\ZendraSlides.exe"
  Delete "$INSTDIR\ZendraOptions.exe"
  Delete "$INSTDIR\ZendraSlidesFont.exe"
  Delete "$INSTDIR\ZendraStartup.exe"
  Delete "$INSTDIR\peghelp.exe"
  Delete "$INSTDIR\InputPanelHost.exe"
  Delete "$INSTDIR\DeviceStartup.exe"
  Delete "$INSTDIR\ZendraHelpContents.htm"
  DeleteRegKey HKCR "${ZENDRA_CLASS_KEY}"
  ; The host must not look for the removed input method at its next start.
  ReadRegStr $0 HKCU "${SIP_KEY}" "DefaultIm"
  ${If} $0 == "${ZENDRA_CLSID}"
    DeleteRegValue HKCU "${SIP_KEY}" "DefaultIm"
  ${EndIf}
  DeleteRegValue HKLM "${RUN_KEY}" "${RUN_VALUE}"
  DeleteRegValue HKLM "${STARTUP_KEY}" "ZendraStartup"
  DeleteRegKey /ifempty HKLM "${STARTUP_KEY}"
  DeleteRegKey /ifempty HKLM "Software\Handheld"
  ; What setup wrote to the product key; the options the keyboard's programs stored stay.
  DeleteRegValue HKCU "${ZENDRA_KEY}" "Installation directory"
  DeleteRegKey /ifempty HKCU "${ZENDRA_KEY}"
  DeleteRegKey /ifempty HKCU "Software\Durnwell Solutions"
SectionEnd

Section "un.Zendra slidefiles"
  SectionIn RO
  ${RemoveUnchanged} "${ZENDRA_SLIDEFILES}\CustomSlides.txt" "$INSTDIR\${SLIDES_FOLDER}\CustomSlides.txt"
  Delete "$INSTDIR\${SLIDES_FOLDER}\CapsOnlySlides.txt"
  Delete "$INSTDIR\${SLIDES_FOLDER}\MinimumSlides.txt"
  RMDir "$INSTDIR\${SLIDES_FOLDER}"
SectionEnd

Section "un.Zendra bitmaps"
  SectionIn RO
  Delete "$INSTDIR\${BITMAPS_FOLDER}\small\*.png"
  Delete "$INSTDIR\${BITMAPS_FOLDER}\medium\*.png"
  Delete "$INSTDIR\${BITMAPS_FOLDER}\large\*.png"
  RMDir "$INSTDIR\${BITMAPS_FOLDER}\small"
  RMDir "$INSTDIR\${BITMAPS_FOLDER}\medium"
  RMDir "$INSTDIR\${BITMAPS_FOLDER}\large"
  RMDir "$INSTDIR\${BITMAPS_FOLDER}"
SectionEnd

; The Start menu's shortcuts, whichever of them were made.
Section "-un.Start menu"
  SetShellVarContext all
  Delete "${MENU_FOLDER}\Abacine.lnk"
  Delete "${MENU_FOLDER}\Zendra slides editor.lnk"
  Delete "${MENU_FOLDER}\Zendra options.lnk"
  Delete "${MENU_FOLDER}\Zendra keyboard.lnk"
  Delete "${MENU_FOLDER}\Uninstall ${PRODUCT}.lnk"
  RMDir "${MENU_FOLDER}"
SectionEnd

Section "-un.Common"
  Delete "$INSTDIR\Uninstall.exe"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  RMDir "$INSTDIR"
SectionEnd
