// Pen handling on the calculator face: pen down, move and up as plain points, and the
// pen's timers. Pen down gives a press its kind and feedback; pen up acts on it: a
// button (KeyActions.h), a list item (PopupActions.h), a tab, the status row, the angle
// toggle, the units display (UnitsDisplay.h) or the end of an input-line selection
// (LineSelection.h). Everything outward goes through KeypadEffects.
#pragma once

#include <cstdint>

#include "calc/engine/EngineState.h"
#include "calc/keypad/DynamicFunctions.h"
#include "calc/keypad/KeypadEffects.h"
#include "calc/keypad/KeypadLayout.h"
#include "calc/keypad/PopupList.h"
#include "calc/keypad/PopupMenus.h"
#include "calc/keypad/UnitsDisplay.h"

namespace abacine {

// What the pen went down on; the values are those the face's documents use.
enum class PressKind : int32_t {
  Keypad = 0,  // keypad or input line
  Tab = 1,
  StatusHalf = 5,
  Angle = 6,
  Units = 8,  // the units display in units mode
  Popup = 9,  // the open list
};

// Go Right / Go Left held down.
enum class RepeatDirection : int32_t {
  None = 0,
  Backward = 1,  // Go Left
  Forward = 2,   // Go Right
};

// The input-line selection.
enum class SelectionState : int32_t {
  None = 0,
  Pressed = 1,  // pen down in the line
  Dragging = 2,
  Made = 3,  // a span is selected
};

struct PenState {
  PressKind pressKind;
  int32_t pressIndex;  // tab 1..5
  Rect pressedRect;    // inverted on screen at pen down
  int32_t statusHalf;  // 1 or 2: memory button a or b (kMemoryButtonA + 1, kMemoryButtonB + 1)
  int32_t popupId;     // kPopup..., kPopupNone whenever no list is open
  RepeatDirection repeatDirection;
  SelectionState selectionState;
  int32_t selectionStartX, selectionEndX;  // the inverted span of the input line
  bool scrollFwdRunning;                   // TIMER_LINE_SCROLL_FWD
  bool scrollBackRunning;                  // TIMER_LINE_SCROLL_BACK
  bool moveBusy;
  bool heldList;  // this press opened its list by being held: its release belongs to the list
};

// Everything a pen event reads or changes.
struct KeypadContext {
  EngineState& engine;
  const KeypadLayout& layout;
  PenState& pen;
  PopupListState& popup;
  PopupItemBuffer& popupItems;  // items of every popup but the history
  DynamicButtons& dynamic;
  KeypadEffects& effects;
  UnitsDisplay& units;
};

void ResetPenState(PenState& pen);
// Starts window timer id with its period from the timer table.
void StartPenTimer(KeypadContext& context, int32_t id);

// WM_LBUTTONDOWN.
void PenDown(KeypadContext& context, int32_t x, int32_t y);
// Whether WM_MOUSEMOVE goes to PenMove: a popup list is open or a selection runs.
bool WantsPenMove(const KeypadContext& context);
void PenMove(KeypadContext& context, int32_t x, int32_t y);
// WM_LBUTTONUP: ends a dragged selection, or acts on the press.
void PenUp(KeypadContext& context, int32_t x, int32_t y);

// WM_TIMER for the pen's timers (11..16, 20, 21); false for any other id.
bool KeypadTimer(KeypadContext& context, int32_t id);

}  // namespace abacine
