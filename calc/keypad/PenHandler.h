// Pen handling on the calculator face: pen down, move and up as plain points, the
// button feedback and actions, popup item actions, long presses, auto-repeat and the
// input-line selection. Everything outward goes through KeypadEffects.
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

// pressKind values.
constexpr int32_t kPressKeypad = 0;  // keypad or input line
constexpr int32_t kPressTab = 1;
constexpr int32_t kPressStatusHalf = 5;
constexpr int32_t kPressAngle = 6;
constexpr int32_t kPressUnits = 8;
constexpr int32_t kPressPopup = 9;

// repeatDirection values.
constexpr int32_t kRepeatNone = 0;
constexpr int32_t kRepeatBackward = 1;  // Go Left
constexpr int32_t kRepeatForward = 2;   // Go Right

// selectionState values.
constexpr int32_t kSelectionNone = 0;
constexpr int32_t kSelectionPressed = 1;  // pen down in the line
constexpr int32_t kSelectionDragging = 2;
constexpr int32_t kSelectionMade = 3;

struct PenState {
  int32_t pressKind;
  int32_t pressIndex;  // tab 1..5
  Rect pressedRect;    // inverted on screen at pen down
  int32_t statusHalf;  // 1 or 2
  int32_t popupId;     // kPopup..., 0 none
  int32_t repeatDirection;
  int32_t selectionState;
  int32_t selectionStartX, selectionEndX;  // the inverted span of the input line
  bool scrollFwdRunning;                   // TIMER_LINE_SCROLL_FWD
  bool scrollBackRunning;                  // TIMER_LINE_SCROLL_BACK
  bool moveBusy;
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

// WM_LBUTTONDOWN.
void PenDown(KeypadContext& context, int32_t x, int32_t y);
// Whether WM_MOUSEMOVE goes to PenMove: a popup list is open or a selection runs.
bool WantsPenMove(const KeypadContext& context);
void PenMove(KeypadContext& context, int32_t x, int32_t y);
void PenUp(KeypadContext& context, int32_t x, int32_t y);
// Pen down in the input line: places the caret at the pen and starts a selection there.
void StartLineSelection(KeypadContext& context, int32_t x, int32_t y);
// Pen up at the end of a drag in the input line.
void FinishLineSelection(KeypadContext& context, int32_t x, int32_t y);
// WM_LBUTTONUP: FinishLineSelection while dragging, else PenUp and no selection state.
void PenRelease(KeypadContext& context, int32_t x, int32_t y);

// Overlays the pressed image of the button under the point on the back buffer and
// starts its long-press or repeat timer; returns the button's rectangle (empty if none).
Rect PressFeedback(KeypadContext& context, int32_t x, int32_t y);
// The action of the button under the pen-up point; 1 when the following redraw must be
// skipped (a dynamic button released while the function list is open), else 0.
int32_t KeyAction(KeypadContext& context, int32_t x, int32_t y);
// Removes the selected tokens of the input line.
void DeleteSelection(KeypadContext& context);

// Opens popup id (1..10) with its items at its place.
void OpenPopup(KeypadContext& context, int32_t popupId);
// The action of item k of the open popup.
void PopupItemAction(KeypadContext& context, int32_t item);

// WM_TIMER for the pen's timers (11..16, 20, 21); false for any other id.
bool KeypadTimer(KeypadContext& context, int32_t id);

// Lays the input line out in InputLineRect with the effects' text measure.
void LayoutLine(KeypadContext& context);

}  // namespace abacine
