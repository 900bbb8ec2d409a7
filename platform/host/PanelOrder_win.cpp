// The raised panel stays above every other window, as a handheld shell keeps it: when
// the focus or the activation moves, a window shows or hides, or windows change their
// order, the panel goes back on top with the windows that lie over it and never take
// the activation (the input method's keyboard and its lists), in their own order, and
// the panel button with them. Under Wine the screen's stacking can differ from the
// window order, which then still has the panel on top: a window rises on the screen
// only when it comes to the top of the order from below. So after a change the layer
// is raised whatever the order says, the button first, which puts the others below
// it for a moment; and a topmost window whose edit control takes the focus rises
// after the report has arrived: the layer is raised again while that settles.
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

// The panel's layer, top first, and what is wrong with the order.
struct LayerOrder {
  std::vector<HWND> layer;
  bool otherAbove = false;  // a visible window not of the layer above the panel
  bool layerBelow = false;  // a window of the layer below the panel
};

LayerOrder ReadOrder(const InputPanelHost& host, const RECT& panelRect) {
  LayerOrder order;
  bool belowPanel = false;
  for (HWND w = GetTopWindow(nullptr); w; w = GetWindow(w, GW_HWNDNEXT)) {
    if (w == host.panelWindow) {
      belowPanel = true;
    } else if (LiesOverPanel(w, panelRect)) {
      order.layer.push_back(w);
      order.layerBelow = order.layerBelow || belowPanel;
    } else if (!belowPanel && w != host.buttonWindow && IsWindowVisible(w)) {
      order.otherAbove = true;
    }
  }
  return order;
}

// True when the windows of the layer hide all of the panel: raising the panel itself
// would then change nothing on the screen.
bool CoveredByLayer(const RECT& panelRect, const std::vector<HWND>& layer) {
  HRGN rest = CreateRectRgnIndirect(&panelRect);
  HRGN part = CreateRectRgn(0, 0, 0, 0);
  int kind = rest && part ? SIMPLEREGION : ERROR;
  for (HWND w : layer) {
    RECT r{};
    if (kind == ERROR || kind == NULLREGION || !GetWindowRect(w, &r)) continue;
    SetRectRgn(part, r.left, r.top, r.right, r.bottom);
    kind = CombineRgn(rest, rest, part, RGN_DIFF);
  }
  if (part) DeleteObject(part);
  if (rest) DeleteObject(rest);
  return kind == NULLREGION;
}

void Raise(HWND window) {
  SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, kOrderFlags);
}

// Raises the layer when the order is wrong, or always: then the button first, and the
// panel unless its layer hides it (a panel raised on the screen comes back above its
// layer in the order a moment later); a hidden panel is put just below its layer.
void RaiseLayer(InputPanelHost& host, bool always) {
  if (!host.panel.visible || !host.panelWindow) return;
  RECT panelRect{};
  GetWindowRect(host.panelWindow, &panelRect);
  const LayerOrder order = ReadOrder(host, panelRect);
  if (!always && !order.otherAbove && !order.layerBelow) return;
  if (always && host.buttonWindow && IsWindowVisible(host.buttonWindow)) Raise(host.buttonWindow);
  const bool covered = CoveredByLayer(panelRect, order.layer);
  if ((always || order.otherAbove) && !covered) Raise(host.panelWindow);
  for (auto w = order.layer.rbegin(); w != order.layer.rend(); ++w) Raise(*w);
  // A hidden panel goes just below its layer: in the order, not on the screen.
  if (covered && (always || order.otherAbove)) {
    SetWindowPos(host.panelWindow, order.layer.back(), 0, 0, 0, 0, kOrderFlags);
  }
}

// A window that comes or goes: a top-level one, not a caret or a cursor.
bool ShownOrHidden(DWORD event, HWND window, LONG object) {
  if (event != EVENT_OBJECT_SHOW && event != EVENT_OBJECT_HIDE) return false;
  return object == OBJID_WINDOW && window && GetAncestor(window, GA_ROOT) == window;
}

// Raising the layer reorders windows too: a change of order alone is only mended.
void CALLBACK OnWindowEvent(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG, DWORD, DWORD) {
  if (!g_ordered) return;
  if (event == EVENT_OBJECT_REORDER) {
    KeepPanelOnTop(*g_ordered);
    return;
  }
  if ((event == EVENT_OBJECT_SHOW || event == EVENT_OBJECT_HIDE) && !ShownOrHidden(event, window, object)) return;
  RaisePanelLayer(*g_ordered);
  g_ordered->settleLooks = kSettleLooks;
  if (g_ordered->hostWindow) SetTimer(g_ordered->hostWindow, kSettleTimer, kSettleMs, nullptr);
}

}  // namespace

void KeepPanelOnTop(InputPanelHost& host) {
  RaiseLayer(host, false);
}

void RaisePanelLayer(InputPanelHost& host) {
  RaiseLayer(host, true);
}

bool WatchPanelOrder(InputPanelHost& host) {
  g_ordered = &host;
  for (DWORD event :
       {EVENT_SYSTEM_FOREGROUND, EVENT_OBJECT_FOCUS, EVENT_OBJECT_REORDER, EVENT_OBJECT_SHOW, EVENT_OBJECT_HIDE}) {
    HWINEVENTHOOK hook = SetWinEventHook(event, event, nullptr, OnWindowEvent, 0, 0, WINEVENT_OUTOFCONTEXT);
    if (!hook) return false;
    host.orderHooks.push_back(hook);
  }
  return true;
}

void SettlePanelOrder(InputPanelHost& host) {
  RaisePanelLayer(host);
  if (--host.settleLooks <= 0) KillTimer(host.hostWindow, kSettleTimer);
}

void StopWatchingPanelOrder(InputPanelHost& host) {
  for (HWINEVENTHOOK hook : host.orderHooks) UnhookWinEvent(hook);
  host.orderHooks.clear();
  if (g_ordered == &host) g_ordered = nullptr;
}

}  // namespace host
