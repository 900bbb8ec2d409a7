// Layout and pen rules of the rate table editor.
#include "calc/units/RateEditor.h"

#include <algorithm>

#include "calc/units/UnitConversion.h"

namespace abacine {

const Rect kRateLabelRects[kRateLabelCount] = {
    {15, 0, 225, 20},  {15, 20, 120, 36}, {120, 20, 170, 36}, {170, 20, 225, 36},
    {15, 36, 225, 40}, {15, 40, 85, 56},  {85, 40, 155, 56},  {155, 40, 225, 56},
};

namespace {

constexpr int32_t kColumnLeft[3] = {15, 85, 155};
constexpr int32_t kColumnWidth = 70;

// Cells run down one column before the next: names 0..19, rates 20..39, dates 40..59. Cell 25 with
// scrollRows 3 is column 1, row 5, so its top is 56 + 16 * 2 = 88.
Rect DesignCellRect(int32_t cell, int32_t scrollRows) {
  const int32_t column = cell / kMaxUnits;
  const int32_t row = cell % kMaxUnits;
  const int32_t top = kTableTop + kRateRowHeight * (row - scrollRows);
  return Rect{kColumnLeft[column], top, kColumnLeft[column] + kColumnWidth, top + kRateRowHeight};
}

// Only whole rows count as shown. The fourteenth ends exactly at 280; the next would end at 296
// and is left out.
bool Shown(const Rect& design) {
  return design.top >= kTableTop && design.bottom <= kTableBottom;
}

}  // namespace

void OpenRateEditor(RateEditor& editor, UnitCategory& record, int32_t screenHeight) {
  editor = RateEditor{};
  editor.screenHeight = screenHeight;
  // The texts are completed before the backup is taken, so Cancel brings back a record with its
  // texts completed.
  CompleteUnitTexts(record);
  editor.backup = record;
  editor.currentCell = kFirstNameCell;
  editor.previousCell = kFirstNameCell;
}

Rect ScaledRateRect(const RateEditor& editor, const Rect& design) {
  return ScaleRect(design, editor.screenHeight);
}

std::optional<Rect> RateCellRect(const RateEditor& editor, int32_t cell) {
  if (cell < 0 || cell >= kRateCellCount) return std::nullopt;
  Rect design = DesignCellRect(cell, editor.scrollRows);
  if (!Shown(design)) return std::nullopt;
  return ScaledRateRect(editor, design);
}

// Names and rates are lit on even counts, so also at 4, where the timer stops: they stay lit until
// a base is chosen.
bool CellHighlighted(const RateEditor& editor, int32_t cell) {
  return editor.changeBase && editor.blinkCount % 2 == 0 && cell >= 0 && cell < kTappableCells;
}

int32_t RateEditorPenDown(RateEditor& editor, UnitCategory& record, int32_t x, int32_t y, Rect& pressed) {
  editor.pressCode = kRatePressNone;
  pressed = Rect{};
  const Rect change = ScaledRateRect(editor, kRateLabelRects[kRateLabelChange]);
  const Rect up = ScaledRateRect(editor, kUpArrowRect);
  const Rect down = ScaledRateRect(editor, kDownArrowRect);
  if (PointInRect(x, y, change)) {
    editor.pressCode = kRatePressChange;
    pressed = change;
  } else if (PointInRect(x, y, up)) {
    editor.pressCode = kRatePressUp;
    pressed = up;
  } else if (PointInRect(x, y, down)) {
    editor.pressCode = kRatePressDown;
    pressed = down;
  } else {
    for (int32_t cell = 0; cell < kTappableCells; ++cell) {
      std::optional<Rect> r = RateCellRect(editor, cell);
      if (!r || !PointInRect(x, y, *r)) continue;
      editor.pressCode = kRatePressCell;
      pressed = *r;
      // The new base is stored at pen down, and Rebase follows at pen up. A name and its rate
      // choose the same unit: cells 5 and 25 both give 5.
      if (editor.changeBase) {
        record.baseUnit = cell % kMaxUnits;
      } else {
        // The editing field still holds the text of the old cell, so its number is kept for the
        // commit at pen up.
        editor.previousCell = editor.currentCell;
        editor.currentCell = cell + 1;
      }
      break;
    }
  }
  return editor.pressCode;
}

// Acts on the pressCode left by pen down, wherever the pen is lifted. The caller must clear
// pressCode afterwards.
RateAction RateEditorPenUp(RateEditor& editor, UnitCategory& record) {
  switch (editor.pressCode) {
    case kRatePressChange:
      editor.changeBase = true;
      editor.blinkCount = 0;
      return RateAction::StartBlink;
    case kRatePressCell:
      if (editor.changeBase) {
        editor.changeBase = false;
        Rebase(record, record.baseUnit);
        return RateAction::Rebased;
      }
      return RateAction::CommitPrevious;
    case kRatePressUp:
      editor.scrollRows = std::max(0, editor.scrollRows - 1);
      return RateAction::Scrolled;
    case kRatePressDown:
      editor.scrollRows = std::min(kMaxScrollRows, editor.scrollRows + 1);
      return RateAction::Scrolled;
    default:
      return RateAction::None;
  }
}

bool RateBlinkStep(RateEditor& editor) {
  ++editor.blinkCount;
  return editor.blinkCount >= kRateBlinkSteps;
}

int32_t PlaceEditCell(RateEditor& editor) {
  int32_t cell = std::clamp(editor.currentCell, kFirstNameCell, kLastEditableCell) - 1;
  const int32_t column = cell / kMaxUnits;
  // Cell 3 is row 2; with scrollRows 5 it moves to row 5 and currentCell becomes 6. The row cannot
  // pass 19, since scrollRows is at most 18.
  const int32_t row = std::clamp(cell % kMaxUnits, editor.scrollRows, editor.scrollRows + kVisibleRows - 1);
  editor.currentCell = column * kMaxUnits + row + 1;
  return editor.currentCell;
}

void CancelRateEditor(const RateEditor& editor, UnitCategory& record) {
  record = editor.backup;
}

}  // namespace abacine
