// The input panel functions: requests to the host of the caller's desktop, and
// the panel information it publishes.
#include "platform/sip/InputPanel_win.h"

#include <cstddef>

#include "platform/shell/HandheldScreen_win.h"
#include "platform/sip/HostLink_win.h"

namespace {

// The rectangles are what every caller needs; the input method data is not kept.
constexpr DWORD kSipInfoMinSize = offsetof(SIPINFO, dwImDataSize);

BOOL Show(bool on) {
  hostlink::ShowRequest request{on ? SIPF_ON : SIPF_OFF};
  return hostlink::SendRequest(hostlink::kRequestShow, &request, sizeof(request));
}

}  // namespace

BOOL SipShowIM(DWORD dwFlag) {
  return Show((dwFlag & SIPF_ON) != 0);
}

BOOL SipGetInfo(SIPINFO* pSipInfo) {
  if (!pSipInfo || pSipInfo->cbSize < kSipInfoMinSize) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  hostlink::PanelInfo info{};
  if (hostlink::ReadPanelInfo(info)) {
    pSipInfo->fdwFlags = info.flags;
    pSipInfo->rcVisibleDesktop = info.visibleDesktop;
    pSipInfo->rcSipRect = info.sipRect;
    return TRUE;
  }
  // No panel on this desktop: nothing covers the screen.
  pSipInfo->fdwFlags = SIPF_OFF;
  pSipInfo->rcVisibleDesktop = HandheldScreenRect();
  SetRectEmpty(&pSipInfo->rcSipRect);
  return TRUE;
}

BOOL SHSipPreference(HWND, SIPSTATE st) {
  switch (st) {
    case SIP_UP:
      return Show(true);
    case SIP_DOWN:
    case SIP_FORCEDOWN:
      return Show(false);
    case SIP_UNCHANGED:
    case SIP_INPUTDIALOG:
      return TRUE;
  }
  return FALSE;
}

BOOL SHSipInfo(UINT uiAction, UINT, PVOID pvParam, UINT) {
  switch (uiAction) {
    case SPI_GETSIPINFO:
      return SipGetInfo(static_cast<SIPINFO*>(pvParam));
    case SPI_SETCURRENTIM: {
      if (!pvParam) return FALSE;
      hostlink::CurrentImRequest request{*static_cast<const CLSID*>(pvParam)};
      return hostlink::SendRequest(hostlink::kRequestSetCurrentIm, &request, sizeof(request));
    }
    default:
      return FALSE;
  }
}
