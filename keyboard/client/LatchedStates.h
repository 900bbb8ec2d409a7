// The state codes and the keys that show them latched.
#pragma once

#include <cstdint>

#include "keyboard/client/KeyboardState.h"
#include "keyboard/client/Layouts.h"

namespace zendra {

// 1 for a state code (the accents, Caps, Shift, Control and Alt; the grid and side panel
// switches, always off), with the state's current value in *value (may be null); 0 otherwise.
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
// Whether a key with the code shows its state latched (the accents and the modifiers).
bool IsLatchingCode(std::uint16_t code);

KeysToInvert SyncLatchedStates(LayoutsState& layouts, const KeyboardState& state);

}  // namespace zendra
