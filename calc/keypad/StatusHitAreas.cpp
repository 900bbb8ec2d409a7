// The memory labels' hit areas of the status row.
#include "calc/keypad/StatusHitAreas.h"

#include <algorithm>

#include "calc/engine/ExpressionLine.h"
#include "calc/engine/Memories.h"

namespace abacine {

// Finds the part of the status row where a tap selects a memory button. MemoryLabelArea takes the
// room from MemoryTextPlace, has the label measured within the button's whole text, and ends the
// area where the label ends.
Rect MemoryTextPlace(const KeypadLayout& layout, int32_t button) {
  if (button != kMemoryButtonA) return layout.StatusRightRect;
  Rect left = layout.StatusLeftRect;
  left.right -= ScaleText(kStatusTextGap, layout.screenHeight);
  return left;
}

std::u16string MemoryLabel(const EngineState& engine, int32_t button) {
  const MemoryButtons& b = engine.memory.buttons;
  const bool a = button == kMemoryButtonA;
  return std::u16string(a ? u"Ma(" : u"Mb(") + DecimalText(a ? b.indexA : b.indexB) + u"):";
}

Rect MemoryLabelArea(const KeypadLayout& layout, const EngineState& engine, KeypadEffects& effects, int32_t button) {
  const Rect place = MemoryTextPlace(layout, button);
  const int32_t width =
      effects.MeasureStatusLabel(MemoryButtonText(engine, button), MemoryLabel(engine, button), place);
  Rect area = button == kMemoryButtonA ? layout.StatusLeftRect : layout.StatusRightRect;
  // The cap at the place's right edge keeps a wide label of the left button out of the gap before
  // the other text.
  area.right = std::min(place.right, place.left + width);
  return area;
}

}  // namespace abacine
