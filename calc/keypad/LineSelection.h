// The input line under the pen: laying it out, placing the caret, selecting a span by
// dragging (scrolling the line while the pen is beyond its ends) and deleting the span.
#pragma once

#include <cstdint>

#include "calc/keypad/PenHandler.h"

namespace abacine {

// Lays the input line out in InputLineRect with the effects' text measure; the selection's
// anchor follows.
void LayoutLine(KeypadContext& context);
// Pen down in the input line: places the caret at the pen and starts a selection there.
void StartLineSelection(KeypadContext& context, int32_t x, int32_t y);
// Pen moved while selecting.
void ExtendLineSelection(KeypadContext& context, int32_t x);
// Pen up at the end of a drag.
void FinishLineSelection(KeypadContext& context, int32_t x);
// No selection any more (the line keeps its caret).
void EndSelection(KeypadContext& context);
// Removes the selected tokens of the input line.
void DeleteSelection(KeypadContext& context);

}  // namespace abacine
