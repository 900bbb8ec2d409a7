; Setup program of the handheld programs. Each program is one section with its own
; uninstall section; the common section writes the uninstaller and the entry in the
; list of installed programs.
;
; makensis -DOUTFILE=<setup.exe> -DABACINE_EXE=<Abacine.exe> -DABACINE_DATA=<folder>
;          -DDATA_FOLDER=<name> -DDATA_PATH_MAX=<characters> Setup.nsi

Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!include "LogicLib.nsh"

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

!define PRODUCT "Abacine and Zendra"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\HandheldPrograms"
!define ABACINE_KEY "Software\Tarvine\Abacine"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Handheld"
ShowInstDetails show
ShowUninstDetails show

Page directory
Page components
Page instfiles
UninstPage uninstConfirm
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

Section "un.Abacine calculator"
  Delete "$INSTDIR\Abacine.exe"
  ; What the installer put there and the files the calculator writes itself;
  ; unit category files the user made stay, and with them the folder.
  Delete "$INSTDIR\${DATA_FOLDER}\Skin*.png"
  Delete "$INSTDIR\${DATA_FOLDER}\QuSkin*.png"
  Delete "$INSTDIR\${DATA_FOLDER}\groupdata.dat"
  Delete "$INSTDIR\${DATA_FOLDER}\groupnr.dat"
  Delete "$INSTDIR\${DATA_FOLDER}\DynaSkin.dat"
  Delete "$INSTDIR\${DATA_FOLDER}\CodeRecord.cod"
  Delete "$INSTDIR\${DATA_FOLDER}\memory.mem"
  Delete "$INSTDIR\${DATA_FOLDER}\unitList.dat"
  RMDir "$INSTDIR\${DATA_FOLDER}"
  DeleteRegKey HKLM "${ABACINE_KEY}"
  DeleteRegKey /ifempty HKLM "Software\Tarvine"
SectionEnd

Section "-un.Common"
  Delete "$INSTDIR\Uninstall.exe"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  RMDir "$INSTDIR"
SectionEnd
