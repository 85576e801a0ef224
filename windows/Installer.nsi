; The Windows setup program, in German: installs for the current user without
; administrator rights, into the user's own programs folder, with an entry in
; the Start menu, the .wfg file type with the program's icon opening in the
; program, and an entry in the list of installed programs whose uninstaller
; takes all of it away again. "/S" installs and uninstalls silently.
;
; makensis -DVERSION=2.1.4 -DQUELLE=<folder of the program> -DZIEL=<setup.exe> -DSYMBOL=<.ico>
; A 64-bit setup, for the 64-bit program (and Wine without 32-bit support).
Target amd64-unicode
!include "MUI2.nsh"

!define NAME "Dizevezerudezavud"
!define PROGRAMM "DizevezeRudezavud.exe"
!define HERSTELLER "Muster-Lernsoftware"
!define DATEITYP "Dizevezerudezavud.Raetsel"
!define ENTFERNEN "Software\Microsoft\Windows\CurrentVersion\Uninstall\${NAME}"

Name "${NAME} ${VERSION}"
OutFile "${ZIEL}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\${NAME}"
InstallDirRegKey HKCU "Software\${NAME}" "Installationsordner"
SetCompressor /SOLID lzma
BrandingText "${NAME} ${VERSION}"
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1031 "ProductName" "${NAME}"
VIAddVersionKey /LANG=1031 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1031 "CompanyName" "${HERSTELLER}"
VIAddVersionKey /LANG=1031 "FileDescription" "${NAME} einrichten"
VIAddVersionKey /LANG=1031 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1031 "LegalCopyright" "${HERSTELLER}"

!define MUI_ICON "${SYMBOL}"
!define MUI_UNICON "${SYMBOL}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\${PROGRAMM}"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "German"

Section "Programm"
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  ; The program with its DLLs, plugins, example lists and its folder
  ; "schriften": the stand-in fonts and the worksheet's Andika and OpenDyslexic.
  File /r "${QUELLE}\*.*"
  WriteUninstaller "$INSTDIR\Deinstallieren.exe"

  CreateShortcut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\${PROGRAMM}" "" "$INSTDIR\${PROGRAMM}" 0

  ; The file type: a double-click on a .wfg opens it in the program.
  WriteRegStr HKCU "Software\Classes\.wfg" "" "${DATEITYP}"
  WriteRegStr HKCU "Software\Classes\${DATEITYP}" "" "Wortsuchrätsel"
  WriteRegStr HKCU "Software\Classes\${DATEITYP}\DefaultIcon" "" "$INSTDIR\${PROGRAMM},0"
  WriteRegStr HKCU "Software\Classes\${DATEITYP}\shell\open\command" "" '"$INSTDIR\${PROGRAMM}" "%1"'
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

  WriteRegStr HKCU "Software\${NAME}" "Installationsordner" "$INSTDIR"
  WriteRegStr HKCU "${ENTFERNEN}" "DisplayName" "${NAME}"
  WriteRegStr HKCU "${ENTFERNEN}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${ENTFERNEN}" "Publisher" "${HERSTELLER}"
  WriteRegStr HKCU "${ENTFERNEN}" "DisplayIcon" "$INSTDIR\${PROGRAMM},0"
  WriteRegStr HKCU "${ENTFERNEN}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${ENTFERNEN}" "UninstallString" '"$INSTDIR\Deinstallieren.exe"'
  WriteRegStr HKCU "${ENTFERNEN}" "QuietUninstallString" '"$INSTDIR\Deinstallieren.exe" /S'
  WriteRegDWORD HKCU "${ENTFERNEN}" "NoModify" 1
  WriteRegDWORD HKCU "${ENTFERNEN}" "NoRepair" 1
  WriteRegDWORD HKCU "${ENTFERNEN}" "EstimatedSize" ${GROESSE_KB}
SectionEnd

Section "Uninstall"
  SetShellVarContext current
  Delete "$SMPROGRAMS\${NAME}.lnk"
  ; Only a file type that still points to this program is taken away.
  ReadRegStr $0 HKCU "Software\Classes\.wfg" ""
  StrCmp $0 "${DATEITYP}" 0 +2
    DeleteRegKey HKCU "Software\Classes\.wfg"
  DeleteRegKey HKCU "Software\Classes\${DATEITYP}"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
  DeleteRegKey HKCU "${ENTFERNEN}"
  DeleteRegKey HKCU "Software\${NAME}"
  ; The files this setup put there, then the folder if nothing else is left.
  !include "${DATEILISTE}"
  Delete "$INSTDIR\Deinstallieren.exe"
  RMDir "$INSTDIR"
SectionEnd
