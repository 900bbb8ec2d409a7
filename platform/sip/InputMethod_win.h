// The interface between the input panel host and an input method: the record an
// input method describes itself with, the IInputMethod object the host loads from
// the input method's library, and the IIMCallback the host gives it for sending
// keys to the focused application.
#pragma once

#include <windows.h>
#include <commctrl.h>
#include <oaidl.h>

#include "platform/sip/InputPanel_win.h"
#include "platform/sip/KeyEventFlags.h"

// {42429666-AE04-11D0-A4F8-00AA00A749B9}
inline constexpr IID IID_IInputMethod = {0x42429666, 0xAE04, 0x11D0, {0xA4, 0xF8, 0x00, 0xAA, 0x00, 0xA7, 0x49, 0xB9}};
// {42429667-AE04-11D0-A4F8-00AA00A749B9}
inline constexpr IID IID_IIMCallback = {0x42429667, 0xAE04, 0x11D0, {0xA4, 0xF8, 0x00, 0xAA, 0x00, 0xA7, 0x49, 0xB9}};

// SendVirtualKey's "no click" flag by its platform name. Not KEYEVENTF_UNICODE, which
// has the same value on the desktop.
constexpr DWORD KEYEVENTF_SILENT = kKeyEventSilent;

// An input method's description of itself and of the panel it wants. Handles are
// pointer-sized: 40 bytes in a 32-bit build, 56 in a 64-bit one.
struct IMINFO {
  DWORD cbSize;
  HIMAGELIST hImageNarrow;  // 16 x 16 selector pictures
  HIMAGELIST hImageWide;    // 32 x 16 selector pictures
  int iNarrow;
  int iWide;
  DWORD fdwFlags;  // SIPF_* flags
  RECT rcSipRect;  // the panel rectangle the input method asks for
};

// COM objects end through Release, never through delete on an interface; the
// destructors are protected so that nobody can.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"

// The host's side, handed to the input method by RegisterCallback.
struct IIMCallback : public IUnknown {
  // The input method's new information; a non-empty rectangle moves the panel.
  virtual HRESULT STDMETHODCALLTYPE SetImInfo(IMINFO* pimi) = 0;
  // A bare key press or release (dwFlags: KEYEVENTF_KEYUP, KEYEVENTF_SILENT).
  virtual HRESULT STDMETHODCALLTYPE SendVirtualKey(BYTE bVk, DWORD dwFlags) = 0;
  // A key going down (kKeyStateDownFlag) or up with the characters it produces.
  virtual HRESULT STDMETHODCALLTYPE SendCharEvents(UINT uVK, UINT uKeyFlags, UINT uChars, UINT* puShift,
                                                   UINT* puChars) = 0;
  // dwChars characters typed as they stand.
  virtual HRESULT STDMETHODCALLTYPE SendString(BSTR ptszStr, DWORD dwChars) = 0;

 protected:
  ~IIMCallback() = default;
};

// The input method's side, created from its library's class factory.
struct IInputMethod : public IUnknown {
  virtual HRESULT STDMETHODCALLTYPE Select(HWND hwndSip) = 0;
  virtual HRESULT STDMETHODCALLTYPE Deselect() = 0;
  virtual HRESULT STDMETHODCALLTYPE Showing() = 0;
  virtual HRESULT STDMETHODCALLTYPE Hiding() = 0;
  virtual HRESULT STDMETHODCALLTYPE GetInfo(IMINFO* pimi) = 0;
  virtual HRESULT STDMETHODCALLTYPE ReceiveSipInfo(SIPINFO* psi) = 0;
  virtual HRESULT STDMETHODCALLTYPE RegisterCallback(IIMCallback* pCallback) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetImData(DWORD dwSize, void* pvImData) = 0;
  virtual HRESULT STDMETHODCALLTYPE SetImData(DWORD dwSize, void* pvImData) = 0;
  virtual HRESULT STDMETHODCALLTYPE UserOptionsDlg(HWND hwndParent) = 0;

 protected:
  ~IInputMethod() = default;
};

#pragma GCC diagnostic pop
