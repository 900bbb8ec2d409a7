// The input line's caret: where it stands and its blink.
#pragma once

#include "calc/engine/EngineState.h"
#include "calc/keypad/Geometry.h"

namespace abacine {

// The caret after a layout: at the end of the line two pixels left of the text's end
// over the text band; elsewhere the rectangle the line layout set.
Rect CaretRect(const LineState& line, const Rect& inputLine);

// The blinking caret; toggled by TIMER_CARET.
struct CaretBlink {
  bool visible;
};

// One blink: returns true when the caret becomes visible (the window inverts it).
bool ToggleCaret(CaretBlink& caret);

}  // namespace abacine
