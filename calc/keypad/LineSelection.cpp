// Caret placement and selection in the input line.
#include "calc/keypad/LineSelection.h"

#include <algorithm>

#include "calc/engine/LineEditing.h"

namespace abacine {
namespace {

// Stops both line scroll timers.
void StopLineScroll(KeypadContext& c) {
  c.effects.StopTimer(TIMER_LINE_SCROLL_FWD);
  c.effects.StopTimer(TIMER_LINE_SCROLL_BACK);
  c.pen.scrollFwdRunning = false;
  c.pen.scrollBackRunning = false;
}

int32_t MeasureThroughEffects(void* effects, std::u16string_view text, FontSize size) {
  return static_cast<KeypadEffects*>(effects)->MeasureText(text, size);
}

// Starts a line scroll when the pen left the line; true while one runs.
bool ScrollWhileOutside(KeypadContext& c, int32_t x) {
  const Rect& r = c.layout.InputLineRect;
  LineState& line = c.engine.line;
  PenState& pen = c.pen;
  if (x < r.left) {
    if (!pen.scrollFwdRunning && !pen.scrollBackRunning && line.lineLeftX < r.left) {
      StartPenTimer(c, TIMER_LINE_SCROLL_FWD);
      pen.scrollFwdRunning = true;
      ++line.firstVisibleToken;
    }
  } else if (x > r.right) {
    if (!pen.scrollBackRunning && !pen.scrollFwdRunning) {
      StartPenTimer(c, TIMER_LINE_SCROLL_BACK);
      pen.scrollBackRunning = true;
      if (line.firstVisibleToken > 0) --line.firstVisibleToken;
    }
  } else {
    StopLineScroll(c);
  }
  return pen.scrollFwdRunning || pen.scrollBackRunning;
}

}  // namespace

void LayoutLine(KeypadContext& c) {
  const Rect& r = c.layout.InputLineRect;
  TextMeasure measure{&c.effects, MeasureThroughEffects};
  LayoutInputLine(c.engine, LineRect{r.left, r.top, r.right, r.bottom}, measure);
  if (c.pen.selectionState == SelectionState::None) return;
  const LineState& line = c.engine.line;
  // An anchor scrolled out of view is held at the edge it left by.
  if (line.selectionAnchorX >= 0)
    c.pen.selectionStartX = line.selectionAnchorX;
  else
    c.pen.selectionStartX = line.selectionAnchor < line.firstVisibleToken ? r.right : r.left;
}

void EndSelection(KeypadContext& c) {
  c.pen.selectionState = SelectionState::None;
  c.engine.line.selectionActive = 0;
}

void StartLineSelection(KeypadContext& c, int32_t x, int32_t y) {
  StopLineScroll(c);
  LineState& line = c.engine.line;
  LayoutLine(c);
  line.penX = std::max(x, line.lineLeftX + 1);
  line.penY = y;
  LayoutLine(c);
  line.selectionAnchor = line.cursorFromEnd;
  line.selectionActive = 0;
  c.pen.selectionStartX = line.caretRight;
  c.pen.selectionEndX = line.caretRight;
  c.effects.CopyBackBufferToScreen(c.layout.InputLineRect);
  c.effects.BlinkCaret();
  c.effects.StopTimer(TIMER_CARET);
  c.pen.selectionState = SelectionState::Pressed;
}

void ExtendLineSelection(KeypadContext& c, int32_t x) {
  const Rect& r = c.layout.InputLineRect;
  LineState& line = c.engine.line;
  if (ScrollWhileOutside(c, x)) {
    LayoutLine(c);
    c.effects.RedrawInputLine();
    return;
  }
  c.pen.selectionState = SelectionState::Dragging;
  line.penX = x;
  line.penY = r.top + (r.bottom - r.top) / 2;  // the pen may drift off the band while dragging
  LayoutLine(c);
  c.pen.selectionEndX = line.caretRight;
  c.effects.RedrawInputLine();
}

void FinishLineSelection(KeypadContext& c, int32_t x) {
  LineState& line = c.engine.line;
  c.pen.selectionState = SelectionState::Made;
  if (c.pen.scrollBackRunning && x > c.layout.InputLineRect.right) {
    line.cursorFromEnd = line.firstVisibleToken;
    line.penY = 0;  // the pen point must not place the cursor again
  }
  line.selectionActive = line.cursorFromEnd != line.selectionAnchor ? 1 : 0;
  if (!line.selectionActive) c.pen.selectionState = SelectionState::None;
  StopLineScroll(c);
  LayoutLine(c);
  c.pen.selectionEndX = line.caretRight;
  c.effects.RedrawInputLine();
  StartPenTimer(c, TIMER_CARET);
}

void DeleteSelection(KeypadContext& c) {
  DeleteSelection(c.engine);
  // The pen point would place the cursor again over tokens that moved.
  c.engine.line.penX = 0;
  c.engine.line.penY = 0;
  c.pen.selectionState = SelectionState::None;
  LayoutLine(c);
}

}  // namespace abacine
