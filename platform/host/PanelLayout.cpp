// Placement rules of the input panel.
#include "platform/host/PanelLayout.h"

#include <algorithm>
#include <cstdint>

namespace panel {

// Inverted rectangles count as empty too, as do those with zero width or height.
bool IsEmpty(const Rect& r) {
  return r.right <= r.left || r.bottom <= r.top;
}

bool operator==(const Rect& a, const Rect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

PanelState InitialPanel(int32_t screenWidth, int32_t screenHeight, int32_t menuBarHeight) {
  PanelState s;
  s.screenWidth = screenWidth;
  s.screenHeight = screenHeight;
  s.menuBarHeight = menuBarHeight;
  s.area = Rect{0, 0, screenWidth, screenHeight};
  s.panel.left = 0;
  s.panel.right = screenWidth;
  s.panel.bottom = screenHeight - menuBarHeight;
  s.panel.top = std::max(0, s.panel.bottom - kDefaultPanelHeight);
  return s;
}

PanelState InitialPcPanel(const Rect& workArea, int32_t buttonHeight) {
  PanelState s;
  s.screenWidth = workArea.right - workArea.left;
  s.screenHeight = workArea.bottom - workArea.top;
  s.menuBarHeight = buttonHeight;
  s.area = workArea;
  s.onPc = true;
  s.panel = Rect{workArea.left, std::max(workArea.top, workArea.bottom - kDefaultPanelHeight), workArea.right,
                 workArea.bottom};
  return s;
}

namespace {

// A panel of the requested size at the bottom centre of the area.
Rect DockedAtBottomCentre(const Rect& area, const Rect& requested) {
  const int32_t width = std::min(requested.right - requested.left, area.right - area.left);
  const int32_t height = std::min(requested.bottom - requested.top, area.bottom - area.top);
  const int32_t left = area.left + (area.right - area.left - width) / 2;
  return Rect{left, area.bottom - height, left + width, area.bottom};
}

}  // namespace

bool ApplyInputMethodRect(PanelState& state, const Rect& requested) {
  if (IsEmpty(requested)) return false;
  const Rect placed = state.onPc ? DockedAtBottomCentre(state.area, requested) : requested;
  if (placed == state.panel) return false;
  state.panel = placed;
  return true;
}

Rect VisibleDesktop(const PanelState& state) {
  Rect r = state.area;
  if (state.visible && !IsEmpty(state.panel)) r.bottom = std::clamp(state.panel.top, r.top, r.bottom);
  return r;
}

Rect PanelButton(const PanelState& state) {
  const Rect& a = state.area;
  const int32_t width = std::min(sip::PanelButtonWidth(state.menuBarHeight), a.right - a.left);
  return Rect{a.right - width, std::max(a.top, a.bottom - state.menuBarHeight), a.right, a.bottom};
}

bool OnPanelButton(const PanelState& state, int32_t x, int32_t y) {
  const Rect r = PanelButton(state);
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

uint32_t PanelFlags(const PanelState& state) {
  return (state.visible ? kFlagOn : 0) | kFlagDocked;
}

}  // namespace panel
