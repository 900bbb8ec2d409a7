// Units display taps.
#include "calc/units/UnitsPen.h"

#include <algorithm>

#include "calc/engine/Evaluate.h"

namespace abacine {
namespace {

constexpr int32_t kNamePressedSprite = 3;  // UnitBoxSprites entry ANDed over a pressed name box

bool IsValueBox(int32_t box) {
  return box == kUpperValueBox || box == kLowerValueBox;
}

bool IsNameBox(int32_t box) {
  return box == kFromNameBox || box == kToNameBox;
}

// The caret to the token under the pen, as a tap in the line places it.
void PlaceCaretAtPen(KeypadContext& c, int32_t x, int32_t y) {
  LayoutLine(c);
  LineState& line = c.engine.line;
  line.penX = std::max(x, line.lineLeftX + 1);
  line.penY = y;
  LayoutLine(c);
}

}  // namespace

void UnitsPenDown(KeypadContext& c, int32_t x, int32_t y) {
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

void UnitsPenUp(UnitsState& units, KeypadLayout& layout, KeypadContext& c, int32_t x, int32_t y) {
  const int32_t box = UnitBoxAt(layout, x, y);
  if (IsValueBox(box)) {
    ChooseInputBox(units, layout, c.engine, box);
    PlaceCaretAtPen(c, x, y);
    Evaluate(c.engine);
  } else if (IsNameBox(box)) {
    OpenPopup(c, box == kFromNameBox ? kPopupUnitFrom : kPopupUnitTo);
  }
}

}  // namespace abacine
