// Units mode: the layout swap, box hits, the conversion after an evaluation and the
// input moving to the other box.
#include "calc/units/UnitsMode.h"

#include <gtest/gtest.h>

#include "calc/engine/Evaluate.h"
#include "calc/engine/LineEditing.h"

namespace abacine {
namespace {

// Drives units mode as a user would: keys are typed into the engine, Evaluate computes the line,
// and UpdateConvertedText then converts that result, so the order matters. The layout is computed
// for a 240 by 320 screen and copied to normal, against which the tests check what leaving the
// mode restores. The record is set to convert from Mile (unit 2) to Kilometre (unit 1), with the
// upper box as input.
class UnitsModeTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetEngine(engine);
    layout = ComputeLayout(240, 320);
    normal = layout;
    ParseUnitCategory(u";0;2;1;0;Metre;1;--;Kilometre;1000;--;Mile;1609.344;--;", units.record);
  }
  std::u16string Line() const { return std::u16string(engine.line.expressionLine); }
  void Type(std::u16string_view keys) {
    for (char16_t k : keys) InsertKeyText(engine, std::u16string(1, k));
  }
  EngineState engine{};
  KeypadLayout layout{}, normal{};
  UnitsState units{};
};

TEST_F(UnitsModeTest, EnteringSwapsTheAreasAndLeavingRestoresThem) {
  // Something must be on the line, or the check below that entering clears it would prove nothing.
  Type(u"12");
  SetUnitsMode(units, layout, engine);
  EXPECT_TRUE(units.on);
  EXPECT_EQ(engine.unitsMode, 1);
  EXPECT_EQ(layout.InputLineRect, layout.UnitBoxRects[kUpperValueArea]);
  EXPECT_EQ(layout.ResultRect, layout.UnitBoxRects[kLowerValueArea]);
  EXPECT_EQ(layout.DisplayRect, normal.DisplayRect);  // the tabs above it stay reachable
  EXPECT_EQ(Line(), u"");
  EXPECT_EQ(engine.format.workingPrecision, engine.format.currencyPrecision);
  // The same call toggles: with the mode on, it leaves it.
  SetUnitsMode(units, layout, engine);
  EXPECT_FALSE(units.on);
  EXPECT_EQ(layout.InputLineRect, normal.InputLineRect);
  EXPECT_EQ(layout.ResultRect, normal.ResultRect);
  EXPECT_EQ(layout.DisplayRect, normal.DisplayRect);
  EXPECT_EQ(engine.format.workingPrecision, engine.format.calculationPrecision);
}

TEST_F(UnitsModeTest, LowerInputBoxPutsTheInputLineBelow) {
  // Set before entering, because SetUnitsMode places the input line by the record's input box.
  units.record.inputBox = 1;
  SetUnitsMode(units, layout, engine);
  EXPECT_EQ(layout.InputLineRect, layout.UnitBoxRects[kLowerValueArea]);
  EXPECT_EQ(layout.ResultRect, layout.UnitBoxRects[kUpperValueArea]);
}

TEST_F(UnitsModeTest, BoxHits) {
  SetUnitsMode(units, layout, engine);
  auto centre = [&](int32_t box, int32_t& x, int32_t& y) {
    const Rect& r = layout.UnitBoxRects[box];
    x = (r.left + r.right) / 2;
    y = (r.top + r.bottom) / 2;
  };
  // Relies on the box constants being consecutive and serving as indexes into UnitBoxRects.
  for (int32_t box = kUpperValueBox; box <= kToNameBox; ++box) {
    int32_t x, y;
    centre(box, x, y);
    EXPECT_EQ(UnitBoxAt(layout, x, y), box);
  }
  EXPECT_EQ(UnitBoxAt(layout, 120, 300), -1);  // the keypad
  const Rect& upper = layout.UnitBoxRects[kUpperValueBox];
  // The right edge is exclusive: x equal to right already misses the box.
  EXPECT_EQ(UnitBoxAt(layout, upper.right, upper.top + 5), -1);  // the edge between the boxes
}

TEST_F(UnitsModeTest, OneMileIsKilometresAndTheResultBecomesTheInput) {
  SetUnitsMode(units, layout, engine);
  Type(u"1");
  Evaluate(engine);
  EXPECT_EQ(UnitsInput(engine), 1.0);
  // 1 * 1609.344 / 1000 = 1.609344, rounded to two decimals.
  EXPECT_EQ(UpdateConvertedText(units, engine), u"1.61");  // currency precision 2
  EXPECT_TRUE(ChooseInputBox(units, layout, engine, kLowerValueBox));
  EXPECT_EQ(units.record.inputBox, 1);
  // The rounded text becomes the new input, one key token per character, not the full 1.609344.
  EXPECT_EQ(Line(), u":D1:D.:D6:D1");
  EXPECT_EQ(layout.InputLineRect, layout.UnitBoxRects[kLowerValueArea]);
  // The line was replaced, so it needs evaluating again before the conversion.
  Evaluate(engine);
  // 1.61 * 1000 / 1609.344 = 1.0004, which rounds to 1.00 and is shown without the zeros.
  EXPECT_EQ(UpdateConvertedText(units, engine), u"1");  // 1.61 km in miles, two digits
  // Choosing the box that is already the input must not replace the line with the other box's
  // text.
  EXPECT_FALSE(ChooseInputBox(units, layout, engine, kLowerValueBox));
  EXPECT_EQ(Line(), u":D1:D.:D6:D1");
}

TEST_F(UnitsModeTest, AHugeConvertedValueHasAScientificFormForTheDisplay) {
  SetUnitsMode(units, layout, engine);
  Type(u"1" + std::u16string(50, u'0'));
  Evaluate(engine);
  const std::u16string fixed = UpdateConvertedText(units, engine);
  const std::u16string scientific = ScientificConvertedText(units, engine);
  EXPECT_GT(fixed.size(), 40u);
  EXPECT_NE(scientific.find(u"e+"), std::u16string::npos) << std::string(scientific.begin(), scientific.end());
  EXPECT_LT(scientific.size(), 20u);
  EXPECT_EQ(units.convertedText, fixed);  // the kept text stays fixed
}

TEST_F(UnitsModeTest, UnitsComeOnlyFromNamedOnes) {
  EXPECT_TRUE(ChooseUnit(units, true, 1));
  EXPECT_EQ(units.record.fromUnit, 1);
  EXPECT_TRUE(ChooseUnit(units, false, 2));
  EXPECT_EQ(units.record.toUnit, 2);
  // Only units 0 to 2 have names in this record, so 3 is refused though the table has room for it.
  EXPECT_FALSE(ChooseUnit(units, true, 3));
  EXPECT_FALSE(ChooseUnit(units, true, -1));
  EXPECT_EQ(units.record.fromUnit, 1);
}

}  // namespace
}  // namespace abacine
