// The raised panel stays above every other window, as a handheld shell keeps it: when
// the focus or the activation moves, or windows change their order, the panel goes
// back on top with the windows that lie over it and never take the activation (the
// input method's keyboard and its lists), in their own order.
#include "platform/host/Host_win.h"

#include <vector>

namespace host {
namespace {

// The host whose panel the hook keeps on top; one per process.
InputPanelHost* g_ordered = nullptr;

constexpr UINT kOrderFlags = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER;

// A window of the panel's layer: visible, never activated, and over the panel.
bool LiesOverPanel(HWND window, const RECT& panelRect) {
  if (!IsWindowVisible(window)) return false;
  if ((GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_NOACTIVATE) == 0) return false;
  RECT r{}, common{};
  return GetWindowRect(window, &r) && IntersectRect(&common, &r, &panelRect);
}

// The visible windows above the panel, top first: its layer and any intruder.
bool Intruded(HWND panel, const RECT& panelRect, std::vector<HWND>& layer) {
  bool intruded = false;
  for (HWND w = GetTopWindow(nullptr); w && w != panel; w = GetWindow(w, GW_HWNDNEXT)) {
    if (LiesOverPanel(w, panelRect))
      layer.push_back(w);
    else if (IsWindowVisible(w))
      intruded = true;
  }
  return intruded;
}

void CALLBACK OnWindowEvent(HWINEVENTHOOK, DWORD, HWND, LONG, LONG, DWORD, DWORD) {
  if (g_ordered) KeepPanelOnTop(*g_ordered);
}

}  // namespace

void KeepPanelOnTop(InputPanelHost& host) {
  if (!host.panel.visible || !host.panelWindow) return;
  RECT panelRect{};
  GetWindowRect(host.panelWindow, &panelRect);
  std::vector<HWND> layer;
  if (!Intruded(host.panelWindow, panelRect, layer)) return;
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

void StopWatchingPanelOrder(InputPanelHost& host) {
  for (HWINEVENTHOOK hook : host.orderHooks) UnhookWinEvent(hook);
  host.orderHooks.clear();
  if (g_ordered == &host) g_ordered = nullptr;
}

}  // namespace host
