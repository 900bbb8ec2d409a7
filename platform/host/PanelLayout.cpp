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
  s.panel.left = 0;
  s.panel.right = screenWidth;
  s.panel.bottom = screenHeight - menuBarHeight;
  // On a 240 by 320 screen with a 26 high menu bar, bottom is 294 and top 214; a screen too short
  // for the default height gets top 0.
  s.panel.top = std::max(0, s.panel.bottom - kDefaultPanelHeight);
  return s;
}

bool ApplyInputMethodRect(PanelState& state, const Rect& requested) {
  // Asking for the present rectangle again reports no move. Other rectangles are stored as given,
  // without clipping to the screen.
  if (IsEmpty(requested) || requested == state.panel) return false;
  state.panel = requested;
  return true;
}

Rect VisibleDesktop(const PanelState& state) {
  Rect r{0, 0, state.screenWidth, state.screenHeight};
  // Only the panel's top edge counts: top 214 leaves rows 0 to 213. Clamping keeps the result
  // within the screen when the panel starts outside it.
  if (state.visible && !IsEmpty(state.panel)) r.bottom = std::clamp(state.panel.top, 0, state.screenHeight);
  return r;
}

Rect PanelButton(const PanelState& state) {
  // Capping the width at the screen's keeps the left edge from going negative.
  const int32_t width = std::min(sip::PanelButtonWidth(state.menuBarHeight), state.screenWidth);
  return Rect{state.screenWidth - width, std::max(0, state.screenHeight - state.menuBarHeight), state.screenWidth,
              state.screenHeight};
}

bool OnPanelButton(const PanelState& state, int32_t x, int32_t y) {
  const Rect r = PanelButton(state);
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

uint32_t PanelFlags(const PanelState& state) {
  return (state.visible ? kFlagOn : 0) | kFlagDocked;
}

}  // namespace panel
