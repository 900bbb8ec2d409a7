// The input panel functions programs call: showing and hiding the panel, asking
// where it is, listing the installed input methods and choosing the current one.
// They talk to the input panel host of the caller's desktop.
#pragma once

#include <windows.h>

// Input panel state flags (SIPINFO::fdwFlags, IMINFO::fdwFlags, SipShowIM).
constexpr DWORD SIPF_OFF = 0x00000000;
constexpr DWORD SIPF_ON = 0x00000001;
constexpr DWORD SIPF_DOCKED = 0x00000002;
constexpr DWORD SIPF_LOCKED = 0x00000004;

// SHSipInfo actions; SPI_SETSIPINFO is also the wParam of the WM_SETTINGCHANGE
// the host sends to top-level windows when the panel changes.
constexpr UINT SPI_SETSIPINFO = 224;
constexpr UINT SPI_GETSIPINFO = 225;
constexpr UINT SPI_SETCURRENTIM = 226;
constexpr UINT SPI_GETCURRENTIM = 227;

// What a window wants of the input panel (SHSipPreference).
enum SIPSTATE {
  SIP_UP = 0,       // raised
  SIP_DOWN,         // lowered
  SIP_FORCEDOWN,    // lowered whatever came before
  SIP_UNCHANGED,    // left as it is
  SIP_INPUTDIALOG,  // an input dialog: later SIP_DOWN requests are ignored
};

// Where the panel is and what it leaves visible, in screen coordinates.
struct SIPINFO {
  DWORD cbSize;           // sizeof(SIPINFO), set by the caller
  DWORD fdwFlags;         // SIPF_* flags
  RECT rcVisibleDesktop;  // the desktop area the panel does not cover
  RECT rcSipRect;         // the panel's window rectangle
  DWORD dwImDataSize;     // input method data: not used by this host
  void* pvImData;
};

// One installed input method, as SipEnumIM reports it.
struct IMENUMINFO {
  WCHAR szName[MAX_PATH];  // the class's default registry value
  CLSID clsid;
};

// Called once per input method; nonzero continues, zero stops the enumeration.
typedef int (*IMENUMPROC)(IMENUMINFO* pIMInfo);

// Shows (SIPF_ON) or hides (SIPF_OFF) the panel. FALSE when no host answers.
BOOL SipShowIM(DWORD dwFlag);

// Fills the flags and both rectangles. Without a host the whole screen is visible
// and the panel rectangle is empty. FALSE only for a null pointer or a cbSize
// too small for the rectangles.
BOOL SipGetInfo(SIPINFO* pSipInfo);

// Calls pEnumIMProc for each installed input method (or only counts them when it
// is null). Returns the number of installed input methods, -1 on failure.
int SipEnumIM(IMENUMPROC pEnumIMProc);

// Raises or lowers the panel for a window's sake.
BOOL SHSipPreference(HWND hwnd, SIPSTATE st);

// SPI_GETSIPINFO: pvParam is a SIPINFO, as SipGetInfo.
// SPI_SETCURRENTIM: pvParam is the CLSID of the input method to make current.
// Any other action: FALSE.
BOOL SHSipInfo(UINT uiAction, UINT uiParam, PVOID pvParam, UINT fWinIni);
