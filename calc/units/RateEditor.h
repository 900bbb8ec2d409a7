// The rate table editor: layout of labels, arrows and cells, scrolling, the cell under the
// editing field, the base unit choice and its highlight. The dialog window draws what this
// decides.
#pragma once

#include <cstdint>
#include <optional>

#include "calc/keypad/Geometry.h"
#include "calc/units/UnitCategory.h"

namespace abacine {

constexpr int32_t kRateLabelCount = 8;
constexpr int32_t kRateLabelChange = 3;  // the "Change" tap target
constexpr int32_t kRateCellCount = 60;   // names, rates, dates of units 0..19
constexpr int32_t kTappableCells = 40;   // names and rates
constexpr int32_t kMaxScrollRows = 18;
constexpr int32_t kVisibleRows = 14;
constexpr int32_t kRateRowHeight = 16;
constexpr int32_t kTableTop = 56;       // design y of row 0 and the first visible row
constexpr int32_t kTableBottom = 280;   // design y below the last visible row
constexpr int32_t kRateBlinkSteps = 4;  // steps of the base highlight
constexpr int32_t kRateBlinkTimer = 3;
constexpr int32_t kRateBlinkPeriodMs = 500;
constexpr int32_t kRateEndTimer = 1;
constexpr int32_t kRateEndPeriodMs = 10;

// Design rectangles of the labels, arrows and buttons.
extern const Rect kRateLabelRects[kRateLabelCount];
constexpr Rect kUpArrowRect{225, 56, 240, 72};
constexpr Rect kDownArrowRect{225, 72, 240, 88};
constexpr Rect kShowKeyboardRect{5, 296, 100, 318};
constexpr Rect kRateOkRect{105, 296, 165, 318};
constexpr Rect kRateCancelRect{175, 296, 235, 318};

enum RatePress : int32_t {
  kRatePressNone = 0,
  kRatePressChange = 1,
  kRatePressCell = 2,
  kRatePressUp = 3,
  kRatePressDown = 4
};

struct RateEditor {
  UnitCategory backup;   // restored by Cancel
  int32_t currentCell;   // 1-based cell under the editing field
  int32_t previousCell;  // the cell that had it before the last cell tap
  int32_t scrollRows;    // 0..18
  int32_t pressCode;     // RatePress
  bool changeBase;       // "Change" armed the base choice
  int32_t blinkCount;    // 0..4
  bool keyboardUp;       // input panel requested up
  int32_t screenHeight;  // for the scale of the layout
};

// Opens the editor on record: backup taken, missing texts completed, cell 1, no scroll.
void OpenRateEditor(RateEditor& editor, UnitCategory& record, int32_t screenHeight);

// Screen rectangle of cell (0-based, 0..59) at the current scroll; empty when the cell is
// not shown (its scrolled design rectangle leaves rows 56..280).
std::optional<Rect> RateCellRect(const RateEditor& editor, int32_t cell);
Rect ScaledRateRect(const RateEditor& editor, const Rect& design);

// Whether a cell (0-based) is drawn in the base highlight now.
bool CellHighlighted(const RateEditor& editor, int32_t cell);

// Pen down: what was hit (RatePress) and, in pressed, the area to invert. A cell tap arms
// the base (when changeBase is set) or moves the editing field's cell.
int32_t RateEditorPenDown(RateEditor& editor, UnitCategory& record, int32_t x, int32_t y, Rect& pressed);

enum class RateAction {
  None,
  StartBlink,      // start the highlight timer
  Rebased,         // refresh the editing field's text from currentCell
  CommitPrevious,  // commit the field's text into previousCell, then place the field
  Scrolled,        // commit the field's text into currentCell, place the field, raise the
                   // buttons, hide the field
};
RateAction RateEditorPenUp(RateEditor& editor, UnitCategory& record);

// One step of the highlight timer; true when the timer should stop.
bool RateBlinkStep(RateEditor& editor);

// The cell the editing field covers: currentCell, moved into the shown rows of its column
// when scrolling hid it. Updates currentCell.
int32_t PlaceEditCell(RateEditor& editor);

// Cancel: the record as it was when the editor opened.
void CancelRateEditor(const RateEditor& editor, UnitCategory& record);

}  // namespace abacine
