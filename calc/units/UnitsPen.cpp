// Units mode on the face: tab 3, the display's taps and the unit and category lists.
#include "calc/units/UnitsPen.h"

#include <algorithm>

#include "calc/engine/Evaluate.h"
#include "calc/keypad/LineSelection.h"
#include "calc/keypad/PopupActions.h"

namespace abacine {
namespace {

// Turns pen events and list choices into changes of the shared units state, layout and engine. A
// press starts a selection only inside the current input line; the input box itself switches on
// pen up, after which the caret is placed and the line evaluated, in that order. Name boxes open a
// popup that FillList fills, and the chosen index comes back through ListChosen.
constexpr int32_t kNamePressedSprite = 3;  // UnitBoxSprites entry ANDed over a pressed name box

bool IsValueBox(int32_t box) {
  return box == kUpperValueBox || box == kLowerValueBox;
}

bool IsNameBox(int32_t box) {
  return box == kFromNameBox || box == kToNameBox;
}

// The caret to the token under the pen, as a tap in the line places it.
void PlaceCaretAtPen(KeypadContext& c, int32_t x, int32_t y) {
  // The line may just have been replaced, so it is laid out before lineLeftX is read, and once
  // more when the pen point is set.
  LayoutLine(c);
  LineState& line = c.engine.line;
  line.penX = std::max(x, line.lineLeftX + 1);
  line.penY = y;
  LayoutLine(c);
}

}  // namespace

void UnitsPen::Toggle(KeypadContext& c) {
  SetUnitsMode(units_, layout_, c.engine);
  c.pen.selectionState = SelectionState::None;
}

void UnitsPen::PenDown(KeypadContext& c, int32_t x, int32_t y) {
  const int32_t box = UnitBoxAt(c.layout, x, y);
  if (IsValueBox(box)) {
    if (PointInRect(x, y, c.layout.InputLineRect)) StartLineSelection(c, x, y);
  } else if (IsNameBox(box)) {
    const Rect& r = c.layout.UnitBoxRects[box];
    const Rect& sprite = c.layout.UnitBoxSprites[kNamePressedSprite];
    c.effects.OverlaySkinOnBackBuffer(sprite.left, sprite.top, r, SkinBlend::And);
    c.effects.CopyBackBufferToScreen(r);
  }
}

void UnitsPen::PenUp(KeypadContext& c, int32_t x, int32_t y) {
  const int32_t box = UnitBoxAt(layout_, x, y);
  if (IsValueBox(box)) {
    ChooseInputBox(units_, layout_, c.engine, box);
    PlaceCaretAtPen(c, x, y);
    Evaluate(c.engine);
  } else if (IsNameBox(box)) {
    OpenPopup(c, box == kFromNameBox ? kPopupUnitFrom : kPopupUnitTo);
  }
}

void UnitsPen::FillList(int32_t popupId, PopupItemBuffer& items) {
  if (popupId == kPopupCategories) {
    // Items go in by index, so the item number given to ListChosen is the category or unit index
    // itself.
    for (int32_t i = 0; i < units_.list.count; ++i) AddPopupItem(items, units_.list.names[i]);
    return;
  }
  const int32_t count = NamedUnitCount(units_.record);
  for (int32_t u = 0; u < count; ++u) AddPopupItem(items, units_.record.unitNames[u]);
}

void UnitsPen::ListChosen(int32_t popupId, int32_t item) {
  if (popupId != kPopupCategories) {
    ChooseUnit(units_, popupId == kPopupUnitFrom, item);
    return;
  }
  // The loaded category can have another inputBox. Outside units mode placing the boxes would
  // overwrite the normal layout.
  if (ChooseCategory(units_, item, files_) && units_.on) PlaceUnitBoxes(units_, layout_);
}

}  // namespace abacine
