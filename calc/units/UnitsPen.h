// Taps on the units display: the value boxes take the input line and the caret, the
// name boxes open the unit lists.
#pragma once

#include <cstdint>

#include "calc/keypad/PenHandler.h"
#include "calc/units/UnitsMode.h"

namespace abacine {

// Pen down: in the input line's value area the caret goes to the pen and a line
// selection starts; a name box shows its pressed picture on the screen until the redraw
// that follows the pen up.
void UnitsPenDown(KeypadContext& context, int32_t x, int32_t y);

// Pen up: a value box becomes the input (the converted value moving into the input line
// when it changed), the caret goes to the pen and the line is evaluated; a name box opens
// its unit list. layout is the one context reads.
void UnitsPenUp(UnitsState& units, KeypadLayout& layout, KeypadContext& context, int32_t x, int32_t y);

}  // namespace abacine
