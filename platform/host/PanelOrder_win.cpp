// The raised panel stays above every other window, as a handheld shell keeps it: when
// the focus or the activation moves, or windows change their order, the panel goes
// back on top with the windows that lie over it and never take the activation (the
// input method's keyboard and its lists), in their own order. Under Wine only focus
// changes are reported, and a topmost window whose edit control takes the focus rises
// after the report has arrived: the order is looked at again while that settles.
#include "platform/host/Host_win.h"

#include <vector>

namespace host {
namespace {

// The host whose panel the hook keeps on top; one per process.
InputPanelHost* g_ordered = nullptr;

constexpr UINT kOrderFlags = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER;
constexpr UINT kSettleMs = 50;    // between two looks after a change
constexpr int kSettleLooks = 10;  // how many looks a change is followed by

// A window of the panel's layer: visible, topmost, never activated, and over the panel.
bool LiesOverPanel(HWND window, const RECT& panelRect) {
  if (!IsWindowVisible(window)) return false;
  const LONG layered = WS_EX_NOACTIVATE | WS_EX_TOPMOST;
  if ((GetWindowLongW(window, GWL_EXSTYLE) & layered) != layered) return false;
  RECT r{}, common{};
  return GetWindowRect(window, &r) && IntersectRect(&common, &r, &panelRect);
}

// Collects the panel's layer, top first; true when the order is wrong: another visible
// window above the panel, or a window of its layer below it.
bool OutOfOrder(HWND panel, const RECT& panelRect, std::vector<HWND>& layer) {
  bool wrong = false;
  bool belowPanel = false;
  for (HWND w = GetTopWindow(nullptr); w; w = GetWindow(w, GW_HWNDNEXT)) {
    if (w == panel) {
      belowPanel = true;
    } else if (LiesOverPanel(w, panelRect)) {
      layer.push_back(w);
      wrong = wrong || belowPanel;
    } else if (!belowPanel && IsWindowVisible(w)) {
      wrong = true;
    }
  }
  return wrong;
}

void CALLBACK OnWindowEvent(HWINEVENTHOOK, DWORD, HWND, LONG, LONG, DWORD, DWORD) {
  if (!g_ordered) return;
  KeepPanelOnTop(*g_ordered);
  g_ordered->settleLooks = kSettleLooks;
  if (g_ordered->hostWindow) SetTimer(g_ordered->hostWindow, kSettleTimer, kSettleMs, nullptr);
}

}  // namespace

void KeepPanelOnTop(InputPanelHost& host) {
  if (!host.panel.visible || !host.panelWindow) return;
  RECT panelRect{};
  GetWindowRect(host.panelWindow, &panelRect);
  std::vector<HWND> layer;
  if (!OutOfOrder(host.panelWindow, panelRect, layer)) return;
  SetWindowPos(host.panelWindow, HWND_TOPMOST, 0, 0, 0, 0, kOrderFlags);
  for (auto w = layer.rbegin(); w != layer.rend(); ++w) SetWindowPos(*w, HWND_TOPMOST, 0, 0, 0, 0, kOrderFlags);
}

bool WatchPanelOrder(InputPanelHost& host) {
  g_ordered = &host;
  for (DWORD event : {EVENT_SYSTEM_FOREGROUND, EVENT_OBJECT_FOCUS, EVENT_OBJECT_REORDER}) {
    HWINEVENTHOOK hook = SetWinEventHook(event, event, nullptr, OnWindowEvent, 0, 0, WINEVENT_OUTOFCONTEXT);
    if (!hook) return false;
    host.orderHooks.push_back(hook);
  }
  return true;
}

void SettlePanelOrder(InputPanelHost& host) {
  KeepPanelOnTop(host);
  if (--host.settleLooks <= 0) KillTimer(host.hostWindow, kSettleTimer);
}

void StopWatchingPanelOrder(InputPanelHost& host) {
  for (HWINEVENTHOOK hook : host.orderHooks) UnhookWinEvent(hook);
  host.orderHooks.clear();
  if (g_ordered == &host) g_ordered = nullptr;
}

}  // namespace host
