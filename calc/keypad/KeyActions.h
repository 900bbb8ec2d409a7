// The keypad's buttons under the pen: the pressed picture and timers at pen down, and the
// action of the button under the pen when it is lifted (the digits, operators and keys of
// the engine, the memory buttons, the dynamic function buttons and the top row).
#pragma once

#include <cstdint>

#include "calc/keypad/PenHandler.h"

namespace abacine {

// Overlays the pressed image of the button under the point on the back buffer and
// starts its long-press or repeat timer; returns the button's rectangle (empty if none).
Rect PressFeedback(KeypadContext& context, int32_t x, int32_t y);
// The action of the button under the pen-up point; false when the redraw that follows
// must be skipped (a dynamic button released while the function list is open).
bool KeyAction(KeypadContext& context, int32_t x, int32_t y);
// One step of Go Right or Go Left.
void MoveFirstVisible(KeypadContext& context, RepeatDirection direction);

}  // namespace abacine
