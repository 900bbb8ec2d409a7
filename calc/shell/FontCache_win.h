// The display fonts as Windows fonts: made on first use, kept in the state's font cache
// until shut-down (or until the cache is full and emptied).
#pragma once

#include <windows.h>

namespace abacine {

struct CalculatorState;
struct DrawingState;

// The display font of this cell and weight, kept until shut-down (or until the table of
// kept fonts is full and emptied): select it at once and never delete it.
HFONT MakeDisplayFont(CalculatorState& c, int width, int height, int weight);
// Selects that font into dc unless it is selected there already.
void SelectDisplayFont(CalculatorState& c, HDC dc, int width, int height, int weight);
// Deletes the kept fonts; none stays selected in a surface.
void ReleaseDisplayFonts(DrawingState& d);

}  // namespace abacine
