// Units mode layout, taps and the converted value.
#include "calc/units/UnitsMode.h"

#include "calc/engine/LineEditing.h"
#include "calc/engine/NumberFormat.h"
#include "calc/units/UnitConversion.h"

namespace abacine {
namespace {

// Switching units mode swaps the layout's result and input rectangles for the two value areas and
// back, and each switch empties the units slot, the result text and the input line. While the mode
// is on, record.inputBox decides which area takes input, and the value in the units slot is
// converted for the other one. When the input box changes, the converted text is fed back into the
// line as tokens, so it has to be built before the record and the line are touched.
void ClearUnitsValue(EngineState& engine) {
  engine.memory.slots[kUnitsSlot] = ClearedValueRecord();
  engine.resultText[0] = u'\0';
  ClearAll(engine);
}

}  // namespace

void PlaceUnitBoxes(const UnitsState& units, KeypadLayout& layout) {
  const Rect& upper = layout.UnitBoxRects[kUpperValueArea];
  const Rect& lower = layout.UnitBoxRects[kLowerValueArea];
  const bool lowerIsInput = units.record.inputBox == 1;
  layout.InputLineRect = lowerIsInput ? lower : upper;
  layout.ResultRect = lowerIsInput ? upper : lower;
}

void SetUnitsMode(UnitsState& units, KeypadLayout& layout, EngineState& engine) {
  units.on = !units.on;
  engine.unitsMode = units.on ? 1 : 0;
  if (units.on) {
    // The normal rectangles are saved before PlaceUnitBoxes overwrites two of them; in the other
    // order, leaving the mode would restore the value areas.
    units.savedResult = layout.ResultRect;
    units.savedInput = layout.InputLineRect;
    units.savedDisplay = layout.DisplayRect;
    PlaceUnitBoxes(units, layout);
  } else {
    layout.ResultRect = units.savedResult;
    layout.InputLineRect = units.savedInput;
    layout.DisplayRect = units.savedDisplay;
  }
  ClearUnitsValue(engine);
  units.convertedText.clear();
  UpdateWorkingFormat(engine.format, units.on);
}

int32_t UnitBoxAt(const KeypadLayout& layout, int32_t x, int32_t y) {
  if (!PointInRect(x, y, layout.DisplayRect)) return -1;
  for (int32_t box = kUpperValueBox; box <= kToNameBox; ++box)
    if (PointInRect(x, y, layout.UnitBoxRects[box])) return box;
  return -1;
}

double UnitsInput(const EngineState& engine) {
  return engine.memory.slots[kUnitsSlot].value;
}

const std::u16string& UpdateConvertedText(UnitsState& units, EngineState& engine) {
  units.convertedText = FormatValue(engine, ConvertedValue(units.record, UnitsInput(engine)));
  if (units.convertedText.size() > kConvertedChars) units.convertedText.resize(kConvertedChars);
  return units.convertedText;
}

std::u16string ScientificConvertedText(const UnitsState& units, const EngineState& engine) {
  return FormatNumber(ConvertedValue(units.record, UnitsInput(engine)), engine.format.workingPrecision, true);
}

bool ChooseInputBox(UnitsState& units, KeypadLayout& layout, EngineState& engine, int32_t box) {
  // Any box but kLowerValueBox counts as the upper one, so callers pass only value boxes.
  const int32_t input = box == kLowerValueBox ? 1 : 0;
  const bool changed = input != units.record.inputBox;
  if (changed) {
    std::u16string converted = UpdateConvertedText(units, engine);
    units.record.inputBox = input;
    ClearAll(engine);
    for (char16_t ch : converted) InsertToken(engine, u":D", std::u16string(1, ch));  // as if typed
  }
  PlaceUnitBoxes(units, layout);
  return changed;
}

bool ChooseUnit(UnitsState& units, bool fromBox, int32_t unit) {
  // With three named units, 0 to 2 are accepted, and 3 or -1 leaves the record as it was.
  if (unit < 0 || unit >= NamedUnitCount(units.record)) return false;
  (fromBox ? units.record.fromUnit : units.record.toUnit) = unit;
  return true;
}

}  // namespace abacine
