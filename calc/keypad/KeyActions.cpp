// Pressed pictures and actions of the keypad's buttons.
#include "calc/keypad/KeyActions.h"

#include <algorithm>

#include "calc/engine/EngineKeys.h"
#include "calc/engine/LineEditing.h"
#include "calc/engine/Memories.h"
#include "calc/engine/NumberFormat.h"
#include "calc/keypad/ButtonActions.h"
#include "calc/keypad/LineSelection.h"
#include "calc/keypad/PopupActions.h"

namespace abacine {
namespace {

// Turns a pen press and its release on the keypad into pictures and actions. PressFeedback draws
// the pressed look, starts the hold or repeat delay timers and notes the dynamic slot; KeyAction
// stops the timers and performs the button's role. Each does its own hit test, so a pen that slid
// acts on the button under the release point. Both work on the shared KeypadContext.
constexpr Rect kNoRect{0, 0, 0, 0};

// Performs the function code of a dynamic button.
void PerformFunction(KeypadContext& c, int32_t code) {
  EngineState& e = c.engine;
  switch (code) {
    case kCodeNone:
      return;  // an empty slot inserts nothing
    case kCodeShiftOff:
      c.dynamic.shiftLayer = false;
      return;
    case kCodeShiftOn:
      // From now on SlotOfButton adds 15, so the same buttons resolve to their layer 1 functions.
      c.dynamic.shiftLayer = true;
      return;
    case kCodeFractionMixed:
      ToggleFractionDisplay(e.format, kFractionMixed);
      return;
    case kCodeFractionImproper:
      ToggleFractionDisplay(e.format, kFractionImproper);
      return;
    case kCodeDegreeMarks:
      PressKey(e, "dms");
      return;
    case kCodeTenPower:
      // The text repeats the value of kCodeTenPower, as "19" below repeats kCodeExpPower, so
      // constant and text must change together.
      InsertToken(e, u":O", u"18");
      return;
    case kCodeExpPower:
      InsertToken(e, u":O", u"19");
      return;
    case kCodeFractionTemplate:
      PressKey(e, "frac");
      return;
    case kCodePi:
      PressKey(e, "pi");
      return;
    default:
      // Codes without a case go on unchanged, such as 13 for x^2.
      InsertOperator(e, code);
  }
}

// Code of the function a dynamic button holds now; kCodeNone for other buttons.
int32_t CodeOfButton(const KeypadContext& c, ButtonId id) {
  return FunctionCode(FunctionOfButton(c.dynamic, id));
}

// A long press ends with any release, also one that slid off its button.
void StopHoldAndRepeat(KeypadContext& c) {
  KeypadEffects& fx = c.effects;
  // Everything is stopped whatever was pressed, because the release may be over a different button
  // than the press.
  c.pen.repeatDirection = RepeatDirection::None;
  fx.StopTimer(TIMER_REPEAT);
  fx.StopTimer(TIMER_REPEAT_DELAY);
  fx.StopTimer(TIMER_MEMORY_HOLD);
  fx.StopTimer(TIMER_FUNCTION_HOLD);
}

}  // namespace

void MoveFirstVisible(KeypadContext& c, RepeatDirection direction) {
  int32_t& first = c.engine.line.firstVisibleToken;
  if (direction == RepeatDirection::Forward) ++first;
  // The first visible token is an index, so stepping back stops at 0; direction None moves
  // nothing.
  if (direction == RepeatDirection::Backward) first = std::max(first - 1, 0);
}

Rect PressFeedback(KeypadContext& c, int32_t x, int32_t y) {
  const KeypadLayout& l = c.layout;
  ButtonId id = HitButton(l, x, y);
  // Keeps a miss from indexing ButtonRects; the caller gets an empty rectangle instead.
  if (id < kFirstButton || id > kLastButton) return kNoRect;
  const Rect& r = l.ButtonRects[id];
  KeypadEffects& fx = c.effects;
  // The branches test upper bounds only, each relying on the earlier ones to have taken the lower
  // ids, so their order matters.
  if (id <= kLastDigitOverlayButton) {
    fx.OverlaySkinOnBackBuffer(l.PressedOverlayDigits.left, l.PressedOverlayDigits.top, r, SkinBlend::And);
  } else if (id <= kLastMemoryButton) {
    fx.OverlaySkinOnBackBuffer(l.MemorySelectedSprite.left, l.MemorySelectedSprite.top, r, SkinBlend::And);
    fx.OverlaySkinOnBackBuffer(l.PressedOverlayMemory.left, l.PressedOverlayMemory.top, r, SkinBlend::And);
    if (id == kButtonMemoryA || id == kButtonMemoryB) {
      PressMemoryButton(c.engine.memory, id - kButtonMemoryA);
      StartPenTimer(c, TIMER_MEMORY_HOLD);
    }
  } else if (id <= kLastDynamicButton) {
    const Rect& overlay = id == kLastDynamicButton ? l.PressedOverlayButton41 : l.PressedOverlayFunctions;
    fx.OverlaySkinOnBackBuffer(overlay.left, overlay.top, r, SkinBlend::And);
    StartPenTimer(c, TIMER_FUNCTION_HOLD);
    // AssignFromPopup writes to this slot, so a long press needs it before any release. Button 30
    // in layer 1 gives 18.
    c.dynamic.functionSlot = SlotOfButton(c.dynamic, id);
  } else {
    const Rect& sprite = l.TopRowPressedSprites[id - kFirstTopRowButton];
    fx.OverlaySkinOnBackBuffer(sprite.left, sprite.top, r, SkinBlend::Copy);
    if (id == kButtonGoRight || id == kButtonGoLeft) {
      // Nothing moves yet; a short tap gets its single step from KeyAction.
      c.pen.repeatDirection = id == kButtonGoRight ? RepeatDirection::Forward : RepeatDirection::Backward;
      StartPenTimer(c, TIMER_REPEAT_DELAY);
    }
  }
  return r;
}

bool KeyAction(KeypadContext& c, int32_t x, int32_t y) {
  ButtonId id = HitButton(c.layout, x, y);
  // Comes before the early return below, so the timers also end when the function popup is open.
  StopHoldAndRepeat(c);
  ButtonAction action = ActionOfButton(id);
  // With the function list open, the release belongs to the long press and must not also perform
  // the button's function.
  if (action.role == ButtonRole::Dynamic && c.pen.popupId == kPopupFunctions) return false;
  int32_t code = CodeOfButton(c, id);
  // The selection goes before the key acts, so that new input takes its place; KeepsSelection
  // names the exceptions.
  if (c.pen.selectionState != SelectionState::None && !KeepsSelection(id, code)) DeleteSelection(c);
  switch (action.role) {
    case ButtonRole::EngineKey:
      PressKey(c.engine, action.key);
      if (id == kButtonSwapLine) LayoutLine(c);
      break;
    case ButtonRole::MemoryButton:
      PressMemoryButton(c.engine.memory, id - kButtonMemoryA);
      SelectActiveButtonMemory(c.engine.memory);
      break;
    case ButtonRole::Dynamic:
      // The release can be on another button than the press, so the slot is noted again. It must
      // happen before PerformFunction: "shift on" on button 41 is slot 14 now, but would be 29
      // after the layer changes.
      c.dynamic.functionSlot = SlotOfButton(c.dynamic, id);
      PerformFunction(c, code);
      break;
    case ButtonRole::History:
      OpenPopup(c, kPopupHistory);
      break;
    case ButtonRole::GoRight:
      MoveFirstVisible(c, RepeatDirection::Forward);
      break;
    case ButtonRole::GroupList:
      OpenPopup(c, kPopupGroups);
      break;
    case ButtonRole::GoLeft:
      MoveFirstVisible(c, RepeatDirection::Backward);
      break;
    case ButtonRole::None:
      break;
  }
  // Also true for a button without a role; false is returned only for the open function list.
  return true;
}

}  // namespace abacine
