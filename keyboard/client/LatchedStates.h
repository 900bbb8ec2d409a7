// The state codes and the keys that show them latched.
#pragma once

#include <cstdint>

#include "keyboard/client/KeyboardState.h"
#include "keyboard/client/Layouts.h"

namespace zendra {

// 1 for a state code (accents 1, 8, 18, 48; 5 caps, 34 shift, 10 control, 3 alt; 37..40
// always off), with the state's current value in *value (may be null); 0 otherwise.
std::int32_t IsStateCode(const KeyboardState& state, std::uint16_t code, std::int32_t* value);

// A key whose rectangle is to be inverted on screen.
struct KeyToInvert {
  std::int32_t panel;
  std::int32_t cell;
};

struct KeysToInvert {
  std::int32_t count = 0;
  KeyToInvert items[kMaxPanels * kLatchableCells];
};

// Brings the latched bits of the state keys of every action panel in line with the
// state; returns the keys whose rectangles are to be inverted (one cell per key).
KeysToInvert SyncLatchedStates(LayoutsState& layouts, const KeyboardState& state);

}  // namespace zendra
