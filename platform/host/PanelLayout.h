// Where the input panel sits on the screen and what it leaves visible: the state
// the host keeps about its panel and the rules that place it.
#pragma once

#include <cstdint>

#include "platform/sip/MenuBarHeight.h"

namespace panel {

// Screen rectangle: left, top, right, bottom.
struct Rect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
};

bool IsEmpty(const Rect& r);
bool operator==(const Rect& a, const Rect& b);
inline bool operator!=(const Rect& a, const Rect& b) {
  return !(a == b);
}

// Panel state flags, as the input panel publishes them.
constexpr uint32_t kFlagOn = 0x1;
constexpr uint32_t kFlagDocked = 0x2;

constexpr int32_t kDefaultPanelHeight = 80;  // until the input method asks for a size

// The menu bar strip below the panel.
using sip::MenuBarHeight;

// The host's record of its panel.
struct PanelState {
  int32_t screenWidth = 0;
  int32_t screenHeight = 0;
  int32_t menuBarHeight = 0;  // on a PC: the height of the panel button
  Rect area;                  // where the panel docks: the screen, or a PC's work area
  bool onPc = false;          // docked at the bottom centre of the area, as wide as asked
  Rect panel;                 // the panel window's rectangle
  bool visible = false;
};

// A hidden panel across the screen, docked on the menu bar strip.
PanelState InitialPanel(int32_t screenWidth, int32_t screenHeight, int32_t menuBarHeight);

// A hidden panel across the bottom of a PC's work area; the panel button, buttonHeight
// high, in the area's bottom right corner.
PanelState InitialPcPanel(const Rect& workArea, int32_t buttonHeight);

// The rectangle an input method asked for through its information record; on a PC only
// its size counts (at most the area's), the panel docked at the bottom centre of the area.
// Returns true when the panel moved; an empty rectangle leaves it where it is.
bool ApplyInputMethodRect(PanelState& state, const Rect& requested);

// The area above the panel while it shows, the whole area while it is hidden.
Rect VisibleDesktop(const PanelState& state);

// The input panel button at the right end of the menu bar strip (a PC: of the area).
Rect PanelButton(const PanelState& state);

// Whether a screen point is on the button (right and bottom edges excluded).
bool OnPanelButton(const PanelState& state, int32_t x, int32_t y);

// kFlagOn while visible, always kFlagDocked.
uint32_t PanelFlags(const PanelState& state);

}  // namespace panel
