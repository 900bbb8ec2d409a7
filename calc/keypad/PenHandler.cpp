// The calculator's pen state machine: pen down, move and up on the face.
#include "calc/keypad/PenHandler.h"

#include <algorithm>

#include "calc/engine/EngineKeys.h"
#include "calc/engine/History.h"
#include "calc/engine/LineEditing.h"
#include "calc/engine/Memories.h"
#include "calc/engine/NumberFormat.h"
#include "calc/keypad/ButtonActions.h"

namespace abacine {
namespace {

constexpr Rect kNoRect{0, 0, 0, 0};

bool IsEmpty(const Rect& r) {
  return r.right <= r.left || r.bottom <= r.top;
}

void Start(KeypadContext& c, int32_t timer) {
  c.effects.StartTimer(timer, TimerPeriod(timer));
}

int32_t MeasureThroughEffects(void* effects, std::u16string_view text, FontSize size) {
  return static_cast<KeypadEffects*>(effects)->MeasureText(text, size);
}

void ClosePopup(KeypadContext& c) {
  c.pen.popupId = kPopupNone;
  if (c.popup.open) ClosePopupList(c.popup, c.effects);
}

// ---- Input-line selection ----

void StopLineScroll(KeypadContext& c) {
  c.effects.StopTimer(TIMER_LINE_SCROLL_FWD);
  c.effects.StopTimer(TIMER_LINE_SCROLL_BACK);
  c.pen.scrollFwdRunning = false;
  c.pen.scrollBackRunning = false;
}

void EndSelection(KeypadContext& c) {
  c.pen.selectionState = kSelectionNone;
  c.engine.line.selectionActive = 0;
}

}  // namespace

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
  c.pen.selectionState = kSelectionPressed;
}

namespace {

// Starts a line scroll when the pen left the line; true while one runs.
bool ScrollWhileOutside(KeypadContext& c, int32_t x) {
  const Rect& r = c.layout.InputLineRect;
  LineState& line = c.engine.line;
  PenState& pen = c.pen;
  if (x < r.left) {
    if (!pen.scrollFwdRunning && !pen.scrollBackRunning && line.lineLeftX < r.left) {
      Start(c, TIMER_LINE_SCROLL_FWD);
      pen.scrollFwdRunning = true;
      ++line.firstVisibleToken;
    }
  } else if (x > r.right) {
    if (!pen.scrollBackRunning && !pen.scrollFwdRunning) {
      Start(c, TIMER_LINE_SCROLL_BACK);
      pen.scrollBackRunning = true;
      if (line.firstVisibleToken > 0) --line.firstVisibleToken;
    }
  } else {
    StopLineScroll(c);
  }
  return pen.scrollFwdRunning || pen.scrollBackRunning;
}

void ExtendLineSelection(KeypadContext& c, int32_t x) {
  const Rect& r = c.layout.InputLineRect;
  LineState& line = c.engine.line;
  if (ScrollWhileOutside(c, x)) {
    LayoutLine(c);
    c.effects.RedrawInputLine();
    return;
  }
  c.pen.selectionState = kSelectionDragging;
  line.penX = x;
  line.penY = r.top + (r.bottom - r.top) / 2;  // the pen may drift off the band while dragging
  LayoutLine(c);
  c.pen.selectionEndX = line.caretRight;
  c.effects.RedrawInputLine();
}

// ---- Dynamic buttons ----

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
      InsertOperator(e, code);
  }
}

// Code of the function a dynamic button holds now; kCodeNone for other buttons.
int32_t CodeOfButton(const KeypadContext& c, ButtonId id) {
  return FunctionCode(FunctionOfButton(c.dynamic, id));
}

void MoveFirstVisible(KeypadContext& c, int32_t direction) {
  int32_t& first = c.engine.line.firstVisibleToken;
  if (direction == kRepeatForward) ++first;
  if (direction == kRepeatBackward) first = std::max(first - 1, 0);
}

// ---- Pen down ----

// Step of PenDown on the status row, the angle toggle and the tabs; false elsewhere.
bool PressDisplayArea(KeypadContext& c, int32_t x, int32_t y) {
  const KeypadLayout& l = c.layout;
  PenState& pen = c.pen;
  if (PointInRect(x, y, l.AngleButtonRect)) {
    pen.pressedRect = l.AngleButtonRect;
    pen.pressKind = kPressAngle;
    return true;
  }
  if (PointInRect(x, y, l.StatusRowRect)) {
    for (int32_t i = 0; i < kStatusHalfCount; ++i) {
      if (!PointInRect(x, y, l.StatusHalfRects[i])) continue;
      pen.pressKind = kPressStatusHalf;
      pen.statusHalf = i + 1;
      pen.pressedRect = l.StatusHalfRects[i];
      break;
    }
    return true;
  }
  if (PointInRect(x, y, l.TabStripRect)) {
    pen.pressKind = kPressTab;
    for (int32_t i = 0; i < kTabCount; ++i) {
      if (!PointInRect(x, y, l.TabRects[i])) continue;
      pen.pressIndex = i + 1;
      c.effects.CopySkinToScreen(l.TabPressedSprites[i], l.TabRects[i].left, l.TabRects[i].top);
      break;
    }
    return true;
  }
  return false;
}

// ---- Pen up ----

void ToggleTabPopup(KeypadContext& c, int32_t popupId) {
  if (c.pen.popupId == popupId)
    c.pen.popupId = kPopupNone;
  else
    OpenPopup(c, popupId);
}

void ReleaseTab(KeypadContext& c) {
  switch (c.pen.pressIndex) {
    case 1:
      ToggleTabPopup(c, kPopupTools);
      break;
    case 2:
      ToggleTabPopup(c, kPopupCategories);
      break;
    case 3:
      EndSelection(c);
      c.units.Toggle(c);
      c.pen.popupId = kPopupNone;
      break;
    case 4:
      ToggleTabPopup(c, kPopupAbout);
      break;
    case 5:
      c.effects.CloseProgram();
      break;
    default:
      break;
  }
  if (c.pen.popupId == kPopupNone) ClosePopup(c);
  c.effects.RedrawAll();
}

void ReleaseAsKey(KeypadContext& c, int32_t x, int32_t y) {
  if (KeyAction(c, x, y) != 1) c.effects.RedrawAll();
}

// Pen up after a pen down on the open list; false when the release is not on it.
bool ReleaseOnPopup(KeypadContext& c, int32_t x, int32_t y) {
  if (!c.popup.open) {
    ReleaseAsKey(c, x, y);
    return true;
  }
  PopupRelease release = PopupPenUp(c.popup, x, y, c.effects);
  if (release == PopupRelease::Outside) return false;
  if (release == PopupRelease::Chosen) {
    PopupItemAction(c, c.popup.chosenIndex);
    ClosePopup(c);
  }
  if (release == PopupRelease::Closed) c.pen.popupId = kPopupNone;
  c.effects.RedrawAll();
  return true;
}

void ReleaseStatusHalf(KeypadContext& c) {
  PressMemoryButton(c.engine.memory, (c.pen.statusHalf - 1) % 2);
  SelectActiveButtonMemory(c.engine.memory);
  c.effects.RedrawAll();
}

// ---- Popup items ----

void FillPopupItems(KeypadContext& c, const PopupMenuSpec& menu) {
  PopupItemBuffer& items = c.popupItems;
  switch (menu.id) {
    case kPopupMemory:
      ClearPopupItems(items, menu.textWidth);
      for (int32_t k = 0; k < kMemoryCount; ++k) AddPopupItem(items, MemoryListName(k));
      break;
    case kPopupGroups:
      ClearPopupItems(items, menu.textWidth);
      for (int32_t g = 0; g < kGroupCount; ++g) AddPopupItem(items, GroupName(c.dynamic, g));
      break;
    case kPopupFunctions:
      ClearPopupItems(items, menu.textWidth);
      for (int32_t function : kAssignableFunctions) AddPopupItem(items, FunctionName(function));
      break;
    case kPopupUnitFrom:
    case kPopupUnitTo:
    case kPopupCategories:
      ClearPopupItems(items, menu.textWidth);
      c.units.FillList(menu.id, items);
      break;
    default:
      FillFixedPopupItems(items, menu);
  }
}

void ToolsItemAction(KeypadContext& c, int32_t item) {
  switch (item) {
    case kToolsDataFormat:
      c.effects.RedrawAll();
      c.effects.PostCommand(kCommandSettings);
      break;
    case kToolsNextSkin:
    case kToolsPreviousSkin:
      c.effects.StepSkin(item == kToolsNextSkin);
      c.effects.RedrawAll();
      break;
    case kToolsAssignButtons:
      ClosePopup(c);
      c.effects.SendCommand(kCommandAssignButtons);
      break;
    case kToolsAddUnitItem:
      c.effects.SendCommand(kCommandAddUnitItem);
      break;
    case kToolsEditUnitValue:
      c.effects.SendCommand(kCommandEditUnitValue);
      break;
    case kToolsExit:
      c.effects.CloseProgram();
      break;
    default:
      break;
  }
}

void PickHistoryItem(KeypadContext& c, int32_t item) {
  if (item < 0 || item >= c.engine.historyList.count) return;
  PickHistoryEntry(c.engine, HistoryListEntry(c.engine.historyList, item));
}

}  // namespace

void ResetPenState(PenState& pen) {
  pen = PenState{};
}

void LayoutLine(KeypadContext& c) {
  const Rect& r = c.layout.InputLineRect;
  TextMeasure measure{&c.effects, MeasureThroughEffects};
  LayoutInputLine(c.engine, LineRect{r.left, r.top, r.right, r.bottom}, measure);
  if (c.pen.selectionState == kSelectionNone) return;
  const LineState& line = c.engine.line;
  // An anchor scrolled out of view is held at the edge it left by.
  if (line.selectionAnchorX >= 0)
    c.pen.selectionStartX = line.selectionAnchorX;
  else
    c.pen.selectionStartX = line.selectionAnchor < line.firstVisibleToken ? r.right : r.left;
}

void PenDown(KeypadContext& c, int32_t x, int32_t y) {
  PenState& pen = c.pen;
  pen.pressedRect = kNoRect;
  pen.pressKind = kPressKeypad;
  pen.pressIndex = 0;
  if (c.popup.open && PopupPenDown(c.popup, x, y, c.effects)) {
    pen.pressKind = kPressPopup;
    pen.pressedRect = c.popup.pressedRect;
  } else if (c.engine.unitsMode && PointInRect(x, y, c.layout.DisplayRect)) {
    pen.pressKind = kPressUnits;
    c.units.PenDown(c, x, y);
    return;
  } else if (!PressDisplayArea(c, x, y)) {
    const Rect& band = c.layout.InputLineRect;
    if (band.top < y && y < band.bottom && !c.popup.open) {
      StartLineSelection(c, x, y);
    } else if (PointInRect(x, y, c.layout.KeypadRect)) {
      Rect pressed = PressFeedback(c, x, y);
      if (!IsEmpty(pressed)) c.effects.CopyBackBufferToScreen(pressed);
    }
    return;
  }
  if (!IsEmpty(pen.pressedRect)) c.effects.InvertOnScreen(pen.pressedRect);
}

Rect PressFeedback(KeypadContext& c, int32_t x, int32_t y) {
  const KeypadLayout& l = c.layout;
  ButtonId id = HitButton(l, x, y);
  if (id < kFirstButton || id > kLastButton) return kNoRect;
  const Rect& r = l.ButtonRects[id];
  KeypadEffects& fx = c.effects;
  if (id <= kLastDigitOverlayButton) {
    fx.OverlaySkinOnBackBuffer(l.PressedOverlayDigits.left, l.PressedOverlayDigits.top, r, SkinBlend::And);
  } else if (id <= kLastMemoryButton) {
    fx.OverlaySkinOnBackBuffer(l.MemorySelectedSprite.left, l.MemorySelectedSprite.top, r, SkinBlend::And);
    fx.OverlaySkinOnBackBuffer(l.PressedOverlayMemory.left, l.PressedOverlayMemory.top, r, SkinBlend::And);
    if (id == kButtonMemoryA || id == kButtonMemoryB) {
      PressMemoryButton(c.engine.memory, id - kButtonMemoryA);
      Start(c, TIMER_MEMORY_HOLD);
    }
  } else if (id <= kLastDynamicButton) {
    const Rect& overlay = id == kLastDynamicButton ? l.PressedOverlayButton41 : l.PressedOverlayFunctions;
    fx.OverlaySkinOnBackBuffer(overlay.left, overlay.top, r, SkinBlend::And);
    Start(c, TIMER_FUNCTION_HOLD);
    c.dynamic.functionSlot = SlotOfButton(c.dynamic, id);
  } else {
    const Rect& sprite = l.TopRowPressedSprites[id - kFirstTopRowButton];
    fx.OverlaySkinOnBackBuffer(sprite.left, sprite.top, r, SkinBlend::Copy);
    if (id == kButtonGoRight || id == kButtonGoLeft) {
      c.pen.repeatDirection = id == kButtonGoRight ? kRepeatForward : kRepeatBackward;
      Start(c, TIMER_REPEAT_DELAY);
    }
  }
  return r;
}

bool WantsPenMove(const KeypadContext& c) {
  return c.popup.open || c.pen.selectionState != kSelectionNone;
}

void PenMove(KeypadContext& c, int32_t x, int32_t y) {
  PenState& pen = c.pen;
  if (pen.pressKind == kPressPopup && !pen.moveBusy) {
    pen.moveBusy = true;
    if (PopupPenMove(c.popup, x, y)) c.effects.ShowPopupList();
    pen.moveBusy = false;
  }
  if ((pen.selectionState == kSelectionPressed || pen.selectionState == kSelectionDragging) && !pen.moveBusy) {
    pen.moveBusy = true;
    ExtendLineSelection(c, x);
    pen.moveBusy = false;
  }
}

void PenUp(KeypadContext& c, int32_t x, int32_t y) {
  switch (c.pen.pressKind) {
    case kPressPopup:
      if (ReleaseOnPopup(c, x, y)) return;
      ReleaseAsKey(c, x, y);
      return;
    case kPressTab:
      ReleaseTab(c);
      return;
    case kPressUnits:
      c.units.PenUp(c, x, y);
      c.effects.RedrawAll();
      return;
    case kPressAngle:
      c.engine.angleUnit = c.engine.angleUnit == kAngleRadians ? kAngleDegrees : kAngleRadians;
      c.effects.RedrawAll();
      return;
    case kPressStatusHalf:
      ReleaseStatusHalf(c);
      return;
    default:
      ReleaseAsKey(c, x, y);
  }
}

void FinishLineSelection(KeypadContext& c, int32_t x, int32_t /*y*/) {
  LineState& line = c.engine.line;
  c.pen.selectionState = kSelectionMade;
  if (c.pen.scrollBackRunning && x > c.layout.InputLineRect.right) {
    line.cursorFromEnd = line.firstVisibleToken;
    line.penY = 0;  // the pen point must not place the cursor again
  }
  line.selectionActive = line.cursorFromEnd != line.selectionAnchor ? 1 : 0;
  if (!line.selectionActive) c.pen.selectionState = kSelectionNone;
  StopLineScroll(c);
  LayoutLine(c);
  c.pen.selectionEndX = line.caretRight;
  c.effects.RedrawInputLine();
  Start(c, TIMER_CARET);
}

void PenRelease(KeypadContext& c, int32_t x, int32_t y) {
  if (c.pen.selectionState == kSelectionDragging) {
    FinishLineSelection(c, x, y);
    return;
  }
  bool tappedLine = c.pen.selectionState == kSelectionPressed;
  PenUp(c, x, y);
  EndSelection(c);
  if (tappedLine) Start(c, TIMER_CARET);  // stopped when the pen went down in the line
}

void DeleteSelection(KeypadContext& c) {
  DeleteSelection(c.engine);
  // The pen point would place the cursor again over tokens that moved.
  c.engine.line.penX = 0;
  c.engine.line.penY = 0;
  c.pen.selectionState = kSelectionNone;
  LayoutLine(c);
}

int32_t KeyAction(KeypadContext& c, int32_t x, int32_t y) {
  ButtonId id = HitButton(c.layout, x, y);
  KeypadEffects& fx = c.effects;
  c.pen.repeatDirection = kRepeatNone;
  fx.StopTimer(TIMER_REPEAT);
  fx.StopTimer(TIMER_REPEAT_DELAY);
  // A long press ends with any release, also one that slid off its button.
  fx.StopTimer(TIMER_MEMORY_HOLD);
  fx.StopTimer(TIMER_FUNCTION_HOLD);
  ButtonAction action = ActionOfButton(id);
  if (action.role == ButtonRole::Dynamic && c.pen.popupId == kPopupFunctions) return 1;
  int32_t code = CodeOfButton(c, id);
  if (c.pen.selectionState != kSelectionNone && !KeepsSelection(id, code)) DeleteSelection(c);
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
      c.dynamic.functionSlot = SlotOfButton(c.dynamic, id);
      PerformFunction(c, code);
      break;
    case ButtonRole::History:
      OpenPopup(c, kPopupHistory);
      break;
    case ButtonRole::GoRight:
      MoveFirstVisible(c, kRepeatForward);
      break;
    case ButtonRole::GroupList:
      OpenPopup(c, kPopupGroups);
      break;
    case ButtonRole::GoLeft:
      MoveFirstVisible(c, kRepeatBackward);
      break;
    case ButtonRole::None:
      break;
  }
  return 0;
}

void OpenPopup(KeypadContext& c, int32_t popupId) {
  const PopupMenuSpec* menu = FindPopupMenu(popupId);
  if (menu == nullptr) return;
  PopupOpenRequest request;
  if (popupId == kPopupHistory) {
    HistoryList& history = c.engine.historyList;
    BuildHistoryList(c.engine.history, history);
    request = PopupRequest(*menu, history.entries[0], nullptr, history.count,
                           static_cast<int32_t>(kHistoryLineLength + 1), c.layout.screenHeight);
  } else {
    FillPopupItems(c, *menu);
    request = PopupRequest(*menu, c.popupItems, c.layout.screenHeight);
  }
  c.pen.popupId = popupId;
  OpenPopupList(c.popup, request, c.layout.screenHeight, c.effects);
  c.effects.PreparePopupList();
}

void PopupItemAction(KeypadContext& c, int32_t item) {
  switch (c.pen.popupId) {
    case kPopupTools:
      ToolsItemAction(c, item);
      break;
    case kPopupAbout:
      c.effects.PostCommand(kCommandHelpText);
      break;
    case kPopupMemory:
      if (ChooseMemoryForSlot(c.engine.memory, item)) c.effects.RedrawAll();
      break;
    case kPopupHistory:
      PickHistoryItem(c, item);
      break;
    case kPopupGroups:
      SelectGroup(c.dynamic, item);
      break;
    case kPopupFunctions:
      AssignFromPopup(c.dynamic, item);
      break;
    case kPopupUnitFrom:
    case kPopupUnitTo:
    case kPopupCategories:
      c.units.ListChosen(c.pen.popupId, item);
      break;
    default:
      break;
  }
}

bool KeypadTimer(KeypadContext& c, int32_t id) {
  KeypadEffects& fx = c.effects;
  const Rect& r = c.layout.InputLineRect;
  LineState& line = c.engine.line;
  switch (id) {
    case TIMER_CARET:
      if (c.pen.selectionState == kSelectionNone) fx.BlinkCaret();
      return true;
    case TIMER_MEMORY_HOLD:
      fx.StopTimer(TIMER_MEMORY_HOLD);
      OpenPopup(c, kPopupMemory);
      fx.RedrawAll();
      return true;
    case TIMER_FUNCTION_HOLD:
      fx.StopTimer(TIMER_FUNCTION_HOLD);
      OpenPopup(c, kPopupFunctions);
      fx.RedrawAll();
      return true;
    case TIMER_LIST_SCROLL_DELAY:
      fx.StopTimer(TIMER_LIST_SCROLL_DELAY);
      Start(c, TIMER_LIST_SCROLL);
      return true;
    case TIMER_LIST_SCROLL:
      PopupScrollStep(c.popup);
      fx.ShowPopupList();
      return true;
    case TIMER_LINE_SCROLL_FWD:
      if (line.lineLeftX < r.left) ++line.firstVisibleToken;
      break;
    case TIMER_LINE_SCROLL_BACK:
      if (line.firstVisibleToken >= 1) --line.firstVisibleToken;
      break;
    case TIMER_REPEAT_DELAY:
      Start(c, TIMER_REPEAT);
      fx.StopTimer(TIMER_REPEAT_DELAY);
      return true;
    case TIMER_REPEAT:
      MoveFirstVisible(c, c.pen.repeatDirection);
      break;
    default:
      return false;
  }
  LayoutLine(c);
  fx.RedrawInputLine();
  return true;
}

}  // namespace abacine
