// Keys: extents of runs of equal cells, latched bits and pressed rectangles.
#include "keyboard/client/Keys.h"

#include <gtest/gtest.h>

#include "keyboard/client/HitTest.h"
#include "keyboard/client/tests/LayoutTestSupport.h"

namespace zendra {
namespace {

using testing_support::Build;
using testing_support::SmallSettings;

// The order of the fields in the braces below is first row, last row, first column, last column.
bool SameSpan(const KeySpan& a, const KeySpan& b) {
  return a.firstRow == b.firstRow && a.lastRow == b.lastRow && a.firstColumn == b.firstColumn &&
         a.lastColumn == b.lastColumn;
}

// Cells are numbered row by row. The main grid has 6 columns, so cell 17 is row 2, column 5. Both
// space pairs lie in that row with the same action, but the cells between them differ, so they
// stay two keys.
TEST(KeyExtent, PairsOfEqualCellsFormOneKey) {
  const LayoutsState layouts = Build(SmallSettings());
  struct Row {
    std::int32_t kind;
    std::int32_t cell;
    KeySpan span;
  };
  const Row rows[] = {
      {kKindMainGrid, 12, {2, 2, 0, 1}},  {kKindMainGrid, 13, {2, 2, 0, 1}},  // left space pair
      {kKindMainGrid, 16, {2, 2, 4, 5}},  {kKindMainGrid, 17, {2, 2, 4, 5}},  // right space pair
      {kKindMainGrid, 14, {2, 2, 2, 2}},  {kKindMainGrid, 0, {0, 0, 0, 0}},
      {kKindSidePanel, 0, {0, 0, 0, 1}},  {kKindSidePanel, 5, {2, 2, 0, 1}},  // back, shift
      {kKindSidePanel, 6, {3, 3, 0, 0}},  {kKindSidePanel, 7, {3, 3, 1, 1}},
      {kKindModeColumn, 2, {2, 2, 0, 0}}, {kKindSideBar, 4, {4, 4, 0, 0}},
  };
  for (const Row& r : rows) {
    const KeySpan s = KeyExtent(*PanelOfKind(layouts, r.kind), r.cell);
    EXPECT_TRUE(SameSpan(s, r.span)) << "kind " << r.kind << " cell " << r.cell << ": rows " << s.firstRow << ".."
                                     << s.lastRow << " columns " << s.firstColumn << ".." << s.lastColumn;
  }
}

// A 3 x 3 panel with an L of equal values, to show the extent follows the cell's own
// row and column.
struct LPanel {
  // The value 5 is in cells 1, 3 and 4; cell 0, in the corner of the L, has another value.
  const std::uint16_t map[9] = {1, 5, 2,  //
                                5, 5, 3,  //
                                4, 6, 7};
  const Span spans[3] = {{0, 9}, {10, 19}, {20, 29}};
  Panel panel;
  // The panel refers to the arrays of this same object, so an LPanel should not be copied: the
  // copy's panel would still refer to the arrays of the first one.
  LPanel() {
    panel.rows = 3;
    panel.columns = 3;
    panel.rowTable = spans;
    panel.columnTable = spans;
    panel.mapA = map;
    panel.mapB = map;
  }
};

TEST(KeyExtent, RunsAlongTheCellsRowAndColumn) {
  LPanel f;
  // From cell 4 the run goes up to cell 1 and left to cell 3, giving rows 0 to 1 and columns 0 to
  // 1. Cells 1 and 3 each see only one arm of the L.
  EXPECT_TRUE(SameSpan(KeyExtent(f.panel, 4), KeySpan{0, 1, 0, 1}));
  EXPECT_TRUE(SameSpan(KeyExtent(f.panel, 1), KeySpan{0, 1, 1, 1}));
  EXPECT_TRUE(SameSpan(KeyExtent(f.panel, 3), KeySpan{1, 1, 0, 1}));
  SetLatched(f.panel, 4, 1);
  EXPECT_EQ(f.panel.latched, 0x1Bu);  // cells 0, 1, 3, 4: the rectangle
  // Cell 3's own extent is just cells 3 and 4, bits 0x18, so bits 0 and 1 stay set.
  SetLatched(f.panel, 3, 0);
  EXPECT_EQ(f.panel.latched, 0x1Bu & ~0x18u);
  const PixelRect r = KeyRectangle(f.panel, 4);  // no insets
  EXPECT_EQ(r, (PixelRect{0, 0, 19, 19}));
}

// Any cell of a key reaches all of its bits: cell 5 sets bits 4 and 5 (0x30), cell 7 adds 0x80,
// and cell 4 then clears both shift bits but leaves cell 7 alone.
TEST(SetLatched, SetsAndClearsEveryCellOfTheKeyOnly) {
  LayoutsState layouts = Build(SmallSettings());
  Panel& side = layouts.panels[layouts.panelOfKind[kKindSidePanel]];
  SetLatched(side, 5, 1);
  EXPECT_EQ(side.latched, 0x30u);
  SetLatched(side, 7, 1);
  EXPECT_EQ(side.latched, 0xB0u);
  SetLatched(side, 4, 0);
  EXPECT_EQ(side.latched, 0x80u);
  Panel& main = layouts.panels[layouts.panelOfKind[kKindMainGrid]];
  SetLatched(main, 17, 1);
  EXPECT_EQ(main.latched, (1u << 16) | (1u << 17));
  SetLatched(main, 99, 1);  // no such cell
  EXPECT_EQ(main.latched, (1u << 16) | (1u << 17));
}

// Both cells of a pair give the same rectangle, edges included. The insets come from the outer
// columns of the key: wide shift ends at 216 just as cell 7, in the right column alone, does.
TEST(KeyRectangle, InsetsOfTheFirstAndLastRowAndColumn) {
  struct Row {
    std::int32_t size;
    std::int32_t position;
    std::int32_t kind;
    std::int32_t cell;
    PixelRect rect;
  };
  const Row rows[] = {
      {1, 2, kKindMainGrid, 12, {32, 33, 70, 47}},  // space pair spans both cells
      {1, 2, kKindMainGrid, 13, {32, 33, 70, 47}},
      {1, 2, kKindMainGrid, 0, {32, 1, 50, 15}},      // first row: top inset 1
      {1, 2, kKindMainGrid, 29, {132, 65, 150, 79}},  // last column: (1, 1)
      {1, 2, kKindSidePanel, 4, {186, 33, 216, 47}},  // wide shift key
      {1, 2, kKindSidePanel, 7, {202, 49, 216, 63}},  // right column (0, 1)
      {1, 2, kKindModeColumn, 0, {1, 1, 29, 15}},
      {3, 2, kKindMainGrid, 0, {56, 2, 94, 31}},   // large: first row inset (2, 1)
      {3, 2, kKindSideBar, 0, {433, 2, 475, 31}},  // large side bar (3, 4)
      {2, 2, kKindSideBar, 4, {290, 90, 320, 110}},
      {1, 1, kKindSideBar, 1, {1, 17, 20, 31}},
  };
  for (const Row& r : rows) {
    // Position 1 puts the side bar at the left edge, position 2 at the right, which is why its
    // rectangles start at 1 in one row and at 433 or 290 in others.
    LayoutSettings s = SmallSettings(r.position);
    s.keyboardSize = r.size;
    const LayoutsState layouts = Build(s);
    const PixelRect got = KeyRectangle(*PanelOfKind(layouts, r.kind), r.cell);
    EXPECT_EQ(got, r.rect) << "size " << r.size << " kind " << r.kind << " cell " << r.cell << ": " << got.left << " "
                           << got.top << " " << got.right << " " << got.bottom;
  }
}

}  // namespace
}  // namespace zendra
