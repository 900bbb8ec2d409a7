// The rate table editor: cell geometry and visibility, hit rules, scrolling, the base
// choice with its highlight, and Cancel.
#include "calc/units/RateEditor.h"

#include <gtest/gtest.h>

#include "calc/units/UnitConversion.h"

namespace abacine {
namespace {

// Drives the rate table editor through its pen-down and pen-up functions, as taps would, and
// checks the editor and the unit record afterwards. The fixture opens it on four currencies with
// EUR as the base, on a screen 320 high. Cells count from 0 down each column of twenty: 0 to 19
// are names, 20 to 39 rates and 40 to 59 dates. The field currentCell is one higher than the cell
// it stands for, so 1 means cell 0.
class RateEditorTest : public testing::Test {
 protected:
  void SetUp() override {
    // The four numbers are base 0, from 0, to 1 and input box 0; then come name, rate and date for
    // each unit.
    ParseUnitCategory(u";0;0;1;0;EUR;1;--;USD;1.1;--;GBP;0.85;--;JPY;160;--;", record);
    OpenRateEditor(editor, record, 320);
  }
  // Centre of a shown cell (0-based).
  void Tap(int32_t cell) {
    std::optional<Rect> r = RateCellRect(editor, cell);
    // A failed ASSERT leaves only this helper, not the test that called it. Tap sends no pen up,
    // so a test can look at the pressed state first.
    ASSERT_TRUE(r);
    Rect pressed{};
    RateEditorPenDown(editor, record, (r->left + r->right) / 2, (r->top + r->bottom) / 2, pressed);
    EXPECT_EQ(pressed, *r);
  }
  RateAction TapAt(const Rect& design) {
    // The arrow and label rectangles are in design units, so they are scaled to the screen before
    // the tap, which here includes the pen up.
    Rect s = ScaledRateRect(editor, design), pressed{};
    RateEditorPenDown(editor, record, (s.left + s.right) / 2, (s.top + s.bottom) / 2, pressed);
    return RateEditorPenUp(editor, record);
  }
  UnitCategory record{};
  RateEditor editor{};
};

TEST_F(RateEditorTest, OpeningCompletesTextsAndStartsOnTheFirstName) {
  EXPECT_EQ(editor.currentCell, 1);
  EXPECT_EQ(std::u16string_view(record.dateTexts[0]), u"--");
  // Unit 10 is not in the fixture's text, yet its rate reads 1.
  EXPECT_EQ(std::u16string_view(record.valueTexts[10]), u"1");
}

TEST_F(RateEditorTest, CellsAreFourteenRowsBetweenTheLimits) {
  // Rows are 16 high from 56 and columns 70 wide from 15. Cell 53 is the date in row 13: left 15 +
  // 2 * 70 = 155, top 56 + 13 * 16 = 264. At scroll 18, cell 39 is row 19 of the rates, the second
  // one shown, so its top is 72.
  struct Case {
    int32_t scroll, cell;
    std::optional<Rect> rect;
  } cases[] = {
      {0, 0, Rect{15, 56, 85, 72}},   {0, 13, Rect{15, 264, 85, 280}}, {0, 14, std::nullopt},
      {0, 20, Rect{85, 56, 155, 72}}, {0, 59, std::nullopt},           {0, 53, Rect{155, 264, 225, 280}},
      {18, 18, Rect{15, 56, 85, 72}}, {18, 39, Rect{85, 72, 155, 88}}, {18, 17, std::nullopt},
      {0, 60, std::nullopt},          {0, -1, std::nullopt},
  };
  for (const Case& c : cases) {
    editor.scrollRows = c.scroll;
    EXPECT_EQ(RateCellRect(editor, c.cell), c.rect) << c.scroll << " " << c.cell;
  }
  // Scaled on a double-resolution screen.
  editor.screenHeight = 640;
  editor.scrollRows = 0;
  EXPECT_EQ(RateCellRect(editor, 0), (Rect{30, 112, 170, 144}));
}

TEST_F(RateEditorTest, TappingCellsMovesTheEditingFieldButNotOntoDates) {
  Tap(21);  // rate of unit 1
  EXPECT_EQ(editor.pressCode, kRatePressCell);
  EXPECT_EQ(editor.previousCell, 1);
  EXPECT_EQ(editor.currentCell, 22);
  // Pen up tells the caller to commit the text of the cell just left, here previousCell 1, the
  // name of unit 0.
  EXPECT_EQ(RateEditorPenUp(editor, record), RateAction::CommitPrevious);
  Rect pressed{};
  std::optional<Rect> date = RateCellRect(editor, 41);
  ASSERT_TRUE(date);
  EXPECT_EQ(RateEditorPenDown(editor, record, date->left + 5, date->top + 5, pressed), kRatePressNone);
  EXPECT_EQ(editor.currentCell, 22);
  // An edge belongs to no cell.
  std::optional<Rect> name = RateCellRect(editor, 2);
  EXPECT_EQ(RateEditorPenDown(editor, record, name->left, name->top + 5, pressed), kRatePressNone);
}

TEST_F(RateEditorTest, ScrollingStopsAtBothEnds) {
  // There are more taps than rows to scroll: the extra ones still report Scrolled while scrollRows
  // stays at its limit.
  for (int i = 0; i < 25; ++i) EXPECT_EQ(TapAt(kDownArrowRect), RateAction::Scrolled);
  EXPECT_EQ(editor.scrollRows, kMaxScrollRows);
  EXPECT_EQ(RateCellRect(editor, 18)->top, 56);  // rows 18 and 19 at the top
  EXPECT_EQ(RateCellRect(editor, 19)->top, 72);
  for (int i = 0; i < 25; ++i) TapAt(kUpArrowRect);
  EXPECT_EQ(editor.scrollRows, 0);
}

TEST_F(RateEditorTest, EditingFieldMovesIntoTheShownRowsOfItsColumn) {
  editor.currentCell = 22;  // rate of unit 1
  editor.scrollRows = 5;
  // The column is kept and the row moves to the nearest shown one: rates start at 20, so unit 5 is
  // cell 25 and currentCell 26.
  EXPECT_EQ(PlaceEditCell(editor), 26);  // rate of unit 5, the first shown
  editor.currentCell = 20;               // name of unit 19
  editor.scrollRows = 0;
  EXPECT_EQ(PlaceEditCell(editor), 14);  // name of unit 13, the last shown
  editor.currentCell = 3;
  EXPECT_EQ(PlaceEditCell(editor), 3);
}

TEST_F(RateEditorTest, ChangeThenARowMakesThatUnitTheBase) {
  EXPECT_EQ(TapAt(kRateLabelRects[kRateLabelChange]), RateAction::StartBlink);
  EXPECT_TRUE(editor.changeBase);
  // Cells 3 and 23 are the name and rate of unit 3, and the highlight starts switched on.
  EXPECT_TRUE(CellHighlighted(editor, 3));
  EXPECT_TRUE(CellHighlighted(editor, 23));
  EXPECT_FALSE(CellHighlighted(editor, 43));  // dates never
  // Each step flips the highlight, and the result says whether blinking is over.
  EXPECT_FALSE(RateBlinkStep(editor));
  EXPECT_FALSE(CellHighlighted(editor, 3));
  EXPECT_FALSE(RateBlinkStep(editor));
  EXPECT_FALSE(RateBlinkStep(editor));
  EXPECT_TRUE(RateBlinkStep(editor));  // the fourth step stops the timer
  Tap(23);                             // rate cell of unit 3 (JPY)
  EXPECT_EQ(editor.currentCell, 1);    // the base choice does not move the field
  EXPECT_EQ(RateEditorPenUp(editor, record), RateAction::Rebased);
  EXPECT_FALSE(editor.changeBase);
  EXPECT_EQ(record.baseUnit, 3);
  EXPECT_EQ(record.factors[3], 1.0);
  // Rates are divided by the new base's old rate: USD becomes 1.1 / 160 = 0.006875 and EUR 1 / 160
  // = 0.00625.
  EXPECT_DOUBLE_EQ(record.factors[1], 1.1 / 160);
  EXPECT_DOUBLE_EQ(record.factors[0], 1.0 / 160);
}

TEST_F(RateEditorTest, CancelRestoresEverything) {
  TapAt(kRateLabelRects[kRateLabelChange]);
  // Cell 2 is GBP, so the rates are rebased by 0.85 before the rename below; Cancel has to undo
  // both changes.
  Tap(2);
  RateEditorPenUp(editor, record);
  // The cell number counts from 1 here, like currentCell, so this renames unit 0.
  CommitCell(record, 1, u"Euro", true, {2026, 1, 1}, DefaultFormatSettings());
  CancelRateEditor(editor, record);
  EXPECT_EQ(record.baseUnit, 0);
  EXPECT_EQ(std::u16string_view(record.unitNames[0]), u"EUR");
  EXPECT_DOUBLE_EQ(record.factors[1], 1.1);
}

}  // namespace
}  // namespace abacine
