// The input line's caret.
#include "calc/shell/Caret.h"

#include "calc/engine/LineLayout.h"

namespace abacine {

// Picks the caret's rectangle by the cursor's place and flips its blink flag; with the cursor at
// the line's end the stored caret fields are ignored.
Rect CaretRect(const LineState& line, const Rect& inputLine) {
  if (line.cursorFromEnd == 0) return {inputLine.right - kCaretWidth, inputLine.top, inputLine.right, inputLine.bottom};
  return {line.caretLeft, line.caretTop, line.caretRight, line.caretBottom};
}

bool ToggleCaret(CaretBlink& caret) {
  caret.visible = !caret.visible;
  return caret.visible;
}

}  // namespace abacine
