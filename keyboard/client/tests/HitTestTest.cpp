// HitTest: points to cells and actions, half cells and the edges of the window.
#include "keyboard/client/HitTest.h"

#include <gtest/gtest.h>

#include "keyboard/client/tests/LayoutTestSupport.h"

namespace zendra {
namespace {

using testing_support::Build;
using testing_support::SmallSettings;

TEST(HitTest, PointsOutsideEveryCellHitNothing) {
  const LayoutsState layouts = Build(SmallSettings());
  const struct { std::int32_t x, y; } points[] = {{0, 81}, {0, -1}, {-1, 0}, {240, 0}, {120, 1000}, {-5000, -5000}};
  for (const auto& p : points) EXPECT_EQ(HitTest(layouts, p.x, p.y).found, 0) << p.x << "," << p.y;
  EXPECT_EQ(HitTest(layouts, 239, 80).found, 1);
  EXPECT_EQ(HitTest(LayoutsState{}, 10, 10).found, 0);  // no panel built yet
}

TEST(HitTest, CellIndexAndActionOfCharacterAndActionPanels) {
  KeyboardState numbers;
  numbers.mode = 1;
  numbers.shift = 1;
  struct Row {
    KeyboardState state;
    std::int32_t x, y;
    std::int32_t cell;
    Action action;
  };
  const Row rows[] = {
      {KeyboardState{}, 31 + 40, 33, 14, {kActionChar, u'e'}},   // main grid row 3 column 3
      {KeyboardState{}, 31 + 0, 40, 12, {kActionSpace, 0}},      // a space cell
      {KeyboardState{}, 31 + 120, 80, 29, {kActionChar, u'z'}},  // last pixel of the grid
      {KeyboardState{}, 0, 0, 0, {kActionEsc, 0}},               // mode column
      {KeyboardState{}, 30, 80, 4, {kActionNumbers, 0}},
      {KeyboardState{}, 185, 0, 0, {kActionBack, 0}},  // side panel, wide key
      {KeyboardState{}, 217, 65, 9, {kActionCircum, 0}},
      {KeyboardState{}, 239, 49, 3, {kActionArrows, 0}},  // side bar
      {numbers, 31 + 20, 0, 1, {kActionChar, 0x009D}},    // typed as a character
      {numbers, 31 + 0, 33, 12, {kActionChar, 0x00A0}},   // no-break space is no space
  };
  for (const Row& r : rows) {
    const LayoutsState layouts = Build(SmallSettings(), r.state);
    const CellHit hit = HitTest(layouts, r.x, r.y);
    ASSERT_EQ(hit.found, 1) << r.x << "," << r.y;
    EXPECT_EQ(hit.cell, r.cell) << r.x << "," << r.y;
    EXPECT_EQ(hit.action, r.action) << r.x << "," << r.y << " got " << hit.action.code << ":" << hit.action.parameter;
  }
}

TEST(HitTest, HalfCellsSplitAlongTheDiagonalFromTheLowerLeftCorner) {
  // Top left cell of "SymbolNormal" with "Symbols" 0 at each size: map A "-", map B "1".
  struct Row {
    std::int32_t size;
    std::int32_t dx, dy;
    char16_t expected;
  };
  const Row rows[] = {
      {1, 2, 2, u'-'},   {1, 15, 16, u'1'},  // the edge cases at size 1
      {1, 0, 16, u'1'},  {1, 0, 15, u'-'},   // lower left corner is B; one pixel up is A
      {1, 10, 6, u'1'},  {1, 10, 5, u'-'},   // on the diagonal: B; just above: A
      {1, 15, 0, u'-'},                      // upper right corner
      {2, 21, 22, u'1'}, {2, 11, 10, u'-'}, {2, 11, 11, u'1'}, {3, 32, 32, u'1'}, {3, 16, 15, u'-'}, {3, 16, 16, u'1'},
  };
  for (const Row& r : rows) {
    LayoutSettings s = SmallSettings();
    s.keyboardSize = r.size;
    const LayoutsState layouts = Build(s);
    const Panel& p = *PanelOfKind(layouts, kKindSymbolPanel);
    const CellHit hit = HitTest(layouts, p.left + r.dx, r.dy);
    ASSERT_EQ(hit.found, 1);
    EXPECT_EQ(hit.cell, 0);
    EXPECT_EQ(hit.action, (Action{kActionChar, r.expected})) << "size " << r.size << " at " << r.dx << "," << r.dy;
  }
  // Second row: the split is measured from that row's own last pixel.
  const LayoutsState layouts = Build(SmallSettings());
  const Panel& p = *PanelOfKind(layouts, kKindSymbolPanel);
  EXPECT_EQ(HitTest(layouts, p.left + 16, 17).action, (Action{kActionChar, u'?'}));
  EXPECT_EQ(HitTest(layouts, p.left + 16, 32).action, (Action{kActionChar, u'4'}));
}

}  // namespace
}  // namespace zendra
