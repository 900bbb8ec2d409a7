// The calculator's pen state machine: pen down, move and up on the face, and its timers.
#include "calc/keypad/PenHandler.h"

#include "calc/engine/Memories.h"
#include "calc/keypad/KeyActions.h"
#include "calc/keypad/LineSelection.h"
#include "calc/keypad/PopupActions.h"
#include "calc/keypad/StatusHitAreas.h"

namespace abacine {
namespace {

// Turns pen points and timer ticks into actions on the calculator face. PenDown records in
// PenState what kind of press began and shows its feedback; PenUp acts on that recorded kind, so
// the two must come in pairs. Between them PenMove drives an open list or a line selection, and
// KeypadTimer may open a list under a held pen, which sets heldList and changes what the release
// means. The selection state lives longer than a press: PenDown does not reset it, and PenUp
// either finishes or ends it.
constexpr Rect kNoRect{0, 0, 0, 0};

// Zero or negative width or height counts as empty, so kNoRect does; callers use this to skip
// drawing when a press has no feedback area.
bool IsEmpty(const Rect& r) {
  return r.right <= r.left || r.bottom <= r.top;
}

// ---- Pen down ----

// Step of PenDown on the status row, the angle toggle and the tabs; false elsewhere.
bool PressDisplayArea(KeypadContext& c, int32_t x, int32_t y) {
  const KeypadLayout& l = c.layout;
  PenState& pen = c.pen;
  // Must come before the status row test: the button lies inside that row, whose branch returns
  // true for any point.
  if (PointInRect(x, y, l.AngleButtonRect)) {
    pen.pressedRect = l.AngleButtonRect;
    pen.pressKind = PressKind::Angle;
    return true;
  }
  if (PointInRect(x, y, l.StatusRowRect)) {
    // A point in the row but on neither label keeps the Keypad kind and empty rectangle set by
    // PenDown, so nothing is inverted.
    for (int32_t button : {kMemoryButtonA, kMemoryButtonB}) {
      const Rect area = MemoryLabelArea(l, c.engine, c.effects, button);
      if (!PointInRect(x, y, area)) continue;
      pen.pressKind = PressKind::StatusHalf;
      pen.statusHalf = button + 1;
      pen.pressedRect = area;
      break;
    }
    return true;
  }
  if (PointInRect(x, y, l.TabStripRect)) {
    pen.pressKind = PressKind::Tab;
    for (int32_t i = 0; i < kTabCount; ++i) {
      if (!PointInRect(x, y, l.TabRects[i])) continue;
      // Stored one higher than the tab number, so 0 means that the strip was hit but no tab, as on
      // an edge between two. The pressed image is the feedback here; pressedRect stays empty and
      // PenDown inverts nothing.
      pen.pressIndex = i + 1;
      c.effects.CopySkinToScreen(l.TabPressedSprites[i], l.TabRects[i].left, l.TabRects[i].top);
      break;
    }
    return true;
  }
  return false;
}

// Pen down on the keypad or in the input line's band.
void PressKeypadOrLine(KeypadContext& c, int32_t x, int32_t y) {
  // Only y is tested, so a press left or right of the line also starts a selection. While a list
  // is open the band does not react.
  const Rect& band = c.layout.InputLineRect;
  if (band.top < y && y < band.bottom && !c.popup.open) {
    StartLineSelection(c, x, y);
  } else if (PointInRect(x, y, c.layout.KeypadRect)) {
    Rect pressed = PressFeedback(c, x, y);
    if (!IsEmpty(pressed)) c.effects.CopyBackBufferToScreen(pressed);
  }
}

// ---- Pen up ----

void ReleaseTab(KeypadContext& c) {
  // The tab pressed at pen down counts, wherever the pen is lifted. With pressIndex 0 the switch
  // gets -1 and falls to the default.
  switch (c.pen.pressIndex - 1) {
    case kToolsTab:
      TogglePopup(c, kPopupTools);
      break;
    case kCategoriesTab:
      TogglePopup(c, kPopupCategories);
      break;
    case kUnitsTab:
      EndSelection(c);
      c.units.Toggle(c);
      // Makes the test after the switch close a list that was still open when units mode is
      // toggled.
      c.pen.popupId = kPopupNone;
      break;
    case kAboutTab:
      TogglePopup(c, kPopupAbout);
      break;
    case kCloseTab:
      c.effects.CloseProgram();
      break;
    default:
      break;
  }
  if (c.pen.popupId == kPopupNone) ClosePopup(c);
  c.effects.RedrawAll();
}

void ReleaseAsKey(KeypadContext& c, int32_t x, int32_t y) {
  if (KeyAction(c, x, y)) c.effects.RedrawAll();
}

// Pen up after a pen down on the open list; false when the release is not on it.
bool ReleaseOnPopup(KeypadContext& c, int32_t x, int32_t y) {
  // The list was closed between pen down and pen up. Returning true after the key action keeps
  // ReleasePress from running it a second time.
  if (!c.popup.open) {
    c.pen.popupId = kPopupNone;
    ReleaseAsKey(c, x, y);
    return true;
  }
  PopupRelease release = PopupPenUp(c.popup, x, y, c.effects);
  if (release == PopupRelease::Outside) return false;
  if (release == PopupRelease::Chosen) {
    // The item is acted on before ClosePopup, while the list's state is still in place.
    PopupItemAction(c, c.popup.chosenIndex);
    ClosePopup(c);
  }
  if (release == PopupRelease::Closed) c.pen.popupId = kPopupNone;
  c.effects.RedrawAll();
  return true;
}

// statusHalf is 1 or 2, so subtracting 1 gives back the memory button stored at pen down.
void ReleaseStatusHalf(KeypadContext& c) {
  PressMemoryButton(c.engine.memory, c.pen.statusHalf - 1);
  SelectActiveButtonMemory(c.engine.memory);
  c.effects.RedrawAll();
}

// Release of a press held until its list opened: the item under the pen is chosen; the
// key under the list, or the held key itself, inserts nothing. A held memory button is
// the current one, as after a tap.
void ReleaseHeldPress(KeypadContext& c, int32_t x, int32_t y) {
  c.pen.heldList = false;
  if (c.pen.popupId == kPopupMemory) SelectActiveButtonMemory(c.engine.memory);
  int32_t row = 0;
  // A release off the rows does nothing more, and the list stays open for a later tap.
  if (PopupHit(c.popup, x, y, &row) != kPopupHitRow) return;
  // The hit row counts from the top of the visible part: with topIndex 3, row 2 is item 5.
  PopupItemAction(c, c.popup.topIndex + row);
  ClosePopup(c);
  c.effects.RedrawAll();
}

// The action of the press that the pen's release ends.
void ReleasePress(KeypadContext& c, int32_t x, int32_t y) {
  // Tested before the kind, because the hold timers leave pressKind as it was; the switch would
  // otherwise run the held key as an ordinary tap.
  if (c.pen.heldList) {
    ReleaseHeldPress(c, x, y);
    return;
  }
  switch (c.pen.pressKind) {
    case PressKind::Popup:
      if (!ReleaseOnPopup(c, x, y)) ReleaseAsKey(c, x, y);
      return;
    case PressKind::Tab:
      ReleaseTab(c);
      return;
    case PressKind::Units:
      c.units.PenUp(c, x, y);
      c.effects.RedrawAll();
      return;
    case PressKind::Angle:
      c.engine.angleUnit = c.engine.angleUnit == kAngleRadians ? kAngleDegrees : kAngleRadians;
      c.effects.RedrawAll();
      return;
    case PressKind::StatusHalf:
      ReleaseStatusHalf(c);
      return;
    case PressKind::Keypad:
      ReleaseAsKey(c, x, y);
      return;
  }
}

}  // namespace

// Changes only the struct: running timers are not stopped and an open list is not closed.
void ResetPenState(PenState& pen) {
  pen = PenState{};
}

void StartPenTimer(KeypadContext& c, int32_t id) {
  c.effects.StartTimer(id, TimerPeriod(id));
}

void PenDown(KeypadContext& c, int32_t x, int32_t y) {
  PenState& pen = c.pen;
  pen.pressedRect = kNoRect;
  pen.pressKind = PressKind::Keypad;
  pen.pressIndex = 0;
  pen.heldList = false;
  // An open list gets the point first, since it may cover other areas; if it does not take the
  // point, the face below is tried.
  if (c.popup.open && PopupPenDown(c.popup, x, y, c.effects)) {
    pen.pressKind = PressKind::Popup;
    pen.pressedRect = c.popup.pressedRect;
  } else if (c.engine.unitsMode && PointInRect(x, y, c.layout.DisplayRect)) {
    pen.pressKind = PressKind::Units;
    c.units.PenDown(c, x, y);
    // Returns before the inversion below, leaving the feedback to the units display.
    return;
  } else if (!PressDisplayArea(c, x, y)) {
    PressKeypadOrLine(c, x, y);
    return;
  }
  if (!IsEmpty(pen.pressedRect)) c.effects.InvertOnScreen(pen.pressedRect);
}

// Also true for a finished selection, for which PenMove extends nothing.
bool WantsPenMove(const KeypadContext& c) {
  return c.popup.open || c.pen.selectionState != SelectionState::None;
}

void PenMove(KeypadContext& c, int32_t x, int32_t y) {
  PenState& pen = c.pen;
  // A move that arrives while another is still being handled is dropped. An exit added before the
  // flag is cleared would block later moves.
  if (pen.moveBusy) return;
  pen.moveBusy = true;
  if (pen.pressKind == PressKind::Popup && PopupPenMove(c.popup, x, y)) c.effects.ShowPopupList();
  if (pen.selectionState == SelectionState::Pressed || pen.selectionState == SelectionState::Dragging)
    ExtendLineSelection(c, x);
  pen.moveBusy = false;
}

void PenUp(KeypadContext& c, int32_t x, int32_t y) {
  // Returns without EndSelection, which would discard the span that FinishLineSelection has just
  // made. That call restarts the caret timer itself.
  if (c.pen.selectionState == SelectionState::Dragging) {
    FinishLineSelection(c, x);
    return;
  }
  // Read before EndSelection resets the state. ReleasePress also runs before it, so a key action
  // still finds a selection made earlier.
  const bool tappedLine = c.pen.selectionState == SelectionState::Pressed;
  ReleasePress(c, x, y);
  EndSelection(c);
  if (tappedLine) StartPenTimer(c, TIMER_CARET);  // stopped when the pen went down in the line
}

bool KeypadTimer(KeypadContext& c, int32_t id) {
  KeypadEffects& fx = c.effects;
  const Rect& r = c.layout.InputLineRect;
  LineState& line = c.engine.line;
  // Window timers fire until stopped, so a one-shot is stopped at its first tick, before its case
  // can start a follow-up timer.
  if (TimerIsOneShot(id)) fx.StopTimer(id);
  switch (id) {
    case TIMER_CARET:
      if (c.pen.selectionState == SelectionState::None) fx.BlinkCaret();
      return true;
    case TIMER_MEMORY_HOLD:
      OpenPopup(c, kPopupMemory);
      // Hands the coming release to ReleaseHeldPress, so that the held key does not act as well.
      c.pen.heldList = true;
      fx.RedrawAll();
      return true;
    case TIMER_FUNCTION_HOLD:
      OpenPopup(c, kPopupFunctions);
      c.pen.heldList = true;
      fx.RedrawAll();
      return true;
    case TIMER_LIST_SCROLL_DELAY:
      StartPenTimer(c, TIMER_LIST_SCROLL);
      return true;
    case TIMER_LIST_SCROLL:
      PopupScrollStep(c.popup);
      fx.ShowPopupList();
      return true;
    case TIMER_LINE_SCROLL_FWD:
      // lineLeftX comes from the last LayoutLine, and the one below refreshes it for the next
      // tick. Once the line's start is in view the count stops rising, though the timer goes on.
      if (line.lineLeftX < r.left) ++line.firstVisibleToken;
      break;
    case TIMER_LINE_SCROLL_BACK:
      if (line.firstVisibleToken >= 1) --line.firstVisibleToken;
      break;
    case TIMER_REPEAT_DELAY:
      StartPenTimer(c, TIMER_REPEAT);
      return true;
    case TIMER_REPEAT:
      MoveFirstVisible(c, c.pen.repeatDirection);
      break;
    default:
      return false;
  }
  // Reached only by the cases that move the line; the layout must be renewed before the redraw, or
  // the old position would be drawn.
  LayoutLine(c);
  fx.RedrawInputLine();
  return true;
}

}  // namespace abacine
