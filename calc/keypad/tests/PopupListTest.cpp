/*
 * Drives a popup list through opening, pen presses, moves, scroll steps and releases, then checks
 * the state it is left in. The fixture holds the item text, one list state and a timer log; Open
 * fills the list and the pen helpers act on it. No real timer runs: tests call PopupScrollStep
 * themselves and read the log to see which timers were asked for. Most expected numbers belong to
 * a screen 320 pixels high, where a row is 20 pixels.
 */
#include "calc/keypad/PopupList.h"

#include <gtest/gtest.h>

#include <vector>

#include "calc/keypad/tests/TimerLog.h"

namespace abacine {
namespace {

using testing::TimerLog;

// Two label characters and six zeros per item, so the text ends before the stride does.
constexpr int32_t kStride = 8;

// A list of `count` items "i0", "i1", ... at (0, 0), 100 pixels wide, on a 240 x 320 screen.
// Row area: x 3..135, y 15..(15 + 20 * rows + 2); scroll bar x 120..135.
class PopupListTest : public ::testing::Test {
 protected:
  // Reopening within a test reuses the same list and log, so earlier log lines stay until a test
  // clears them. Labels use i % 10: item 10 also reads "i0", and only the index tells them apart.
  void Open(int32_t count, int32_t screenHeight = 320, int32_t x = 0, int32_t y = 0) {
    items.assign(static_cast<std::size_t>(count) * kStride, u'\0');
    for (int32_t i = 0; i < count; ++i) {
      items[static_cast<std::size_t>(i) * kStride] = u'i';
      items[static_cast<std::size_t>(i) * kStride + 1] = static_cast<char16_t>(u'0' + i % 10);
    }
    OpenPopupList(list, {items.data(), nullptr, count, kStride, x, y, kPopupPlainItems, 100}, screenHeight, timers);
  }
  int32_t Hit(int32_t x, int32_t y) { return PopupHit(list, x, y, nullptr); }
  // Fails the test if the press is refused. Press and release share one point, so nothing is
  // dragged.
  PopupRelease Tap(int32_t x, int32_t y) {
    EXPECT_TRUE(PopupPenDown(list, x, y, timers));
    return PopupPenUp(list, x, y, timers);
  }
  // y in the middle of visible row r.
  static int32_t RowY(int32_t r) { return 15 + 20 * r + 10; }

  std::vector<char16_t> items;
  PopupListState list{};
  TimerLog timers;
};

// Seven rows need 7 * 20 + 2 = 142 pixels, y 31 to 173. Twenty items show ten rows in 202 pixels,
// which leaves maxTop at 20 - 10 = 10.
TEST_F(PopupListTest, GeometryWithAndWithoutScrollBar) {
  Open(7, 320, 5, 16);
  EXPECT_EQ(list.geometry.whole, (Rect{5, 16, 143, 176}));
  EXPECT_EQ(list.geometry.closeRow, (Rect{8, 19, 140, 31}));
  EXPECT_EQ(list.geometry.rowArea, (Rect{8, 31, 140, 173}));
  EXPECT_FALSE(HasScrollBar(list));
  EXPECT_EQ(list.geometry.scrollBar, (Rect{0, 0, 0, 0}));
  EXPECT_TRUE(timers.Has("stop 5"));  // the caret stops while a list is open

  Open(20);
  EXPECT_EQ(list.geometry.rowArea, (Rect{3, 15, 135, 217}));
  EXPECT_EQ(list.geometry.upArrow, (Rect{120, 15, 135, 35}));
  EXPECT_EQ(list.geometry.downArrow, (Rect{120, 197, 135, 217}));
  // The track rectangle is 162 pixels high, but the box is worked out from 160: 200 pixels of rows
  // less two 20-pixel arrows.
  EXPECT_EQ(list.geometry.track, (Rect{120, 35, 135, 197}));
  EXPECT_EQ(list.boxLength, 80);  // 200 * 160 / (20 * 20)
  EXPECT_EQ(list.trackFree, 80);
  EXPECT_EQ(list.maxTop, 10);
}

TEST_F(PopupListTest, TenItemsHaveNoScrollBarElevenHaveAnAlmostFullBox) {
  Open(10);
  EXPECT_FALSE(HasScrollBar(list));
  EXPECT_EQ(Hit(127, 20), kPopupHitRow);  // where an arrow box would be
  // With a scroll bar, y 205 would lie in the down arrow and start repeated scrolling.
  Tap(127, RowY(9));
  EXPECT_FALSE(timers.Started(TIMER_LIST_SCROLL_DELAY));

  Open(11);
  EXPECT_TRUE(HasScrollBar(list));
  // 200 * 160 / 220 is 145.45, rounded down; the remaining 15 pixels of travel stand for a single
  // hidden row.
  EXPECT_EQ(list.boxLength, 145);  // of a 160-pixel track
  EXPECT_EQ(list.trackFree, 15);
}

TEST_F(PopupListTest, HitCodesInTheirOrder) {
  Open(20);
  struct Case {
    int32_t x, y, hit;
  };
  // With the top row at 0 the box covers y 35 to 115, so y 50 hits it and y 150 lies below it.
  const Case cases[] = {
      {127, 20, kPopupHitLineUp},    {127, 210, kPopupHitLineDown}, {127, 50, kPopupHitBox},
      {127, 150, kPopupHitPageDown}, {50, 10, kPopupHitClose},      {50, RowY(0), kPopupHitRow},
      {50, RowY(9), kPopupHitRow},   {50, 216, kPopupHitInside},  // below row 9, inside the frame
      {50, 1, kPopupHitInside},                                   // top margin: no row
      {1, 100, kPopupHitRow},                                     // side margin, row 4
      {200, 100, kPopupHitNone},     {50, -5, kPopupHitNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.x << "," << c.y);
    EXPECT_EQ(Hit(c.x, c.y), c.hit);
  }
  list.topIndex = 10;
  // Setting topIndex alone leaves boxOffset at 0. After this step it is 80 and the box covers y
  // 115 to 195, so y 50 is now above it.
  PopupScrollStep(list);  // settles the box at the bottom of the track
  EXPECT_EQ(Hit(127, 50), kPopupHitPageUp);
  EXPECT_EQ(Hit(127, 150), kPopupHitBox);
}

TEST_F(PopupListTest, PressedRectangleFollowsTheHit) {
  Open(20);
  // Row 3 starts at 15 + 3 * 20 = 75 and ends at the bar, x 120. Later presses replace the
  // rectangle, and one on the track empties it.
  PopupPenDown(list, 50, RowY(3), timers);
  EXPECT_EQ(list.pressedRect, (Rect{3, 75, 120, 95}));  // the row without the scroll bar
  PopupPenDown(list, 127, 20, timers);
  EXPECT_EQ(list.pressedRect, list.geometry.upArrow);
  PopupPenDown(list, 50, 10, timers);
  EXPECT_EQ(list.pressedRect, list.geometry.closeRow);
  PopupPenDown(list, 127, 150, timers);
  EXPECT_EQ(list.pressedRect, (Rect{0, 0, 0, 0}));
}

TEST_F(PopupListTest, HoldingTheDownArrowStopsAtTheLastPage) {
  Open(20);
  ASSERT_TRUE(PopupPenDown(list, 127, 210, timers));
  EXPECT_TRUE(timers.Has("start 12 200"));
  // Fifteen steps exceed the ten rows left to scroll; neither the extra steps nor the release may
  // pass maxTop.
  for (int i = 0; i < 15; ++i) PopupScrollStep(list);
  EXPECT_EQ(list.topIndex, 10);
  EXPECT_EQ(list.pixelOffset, 200);
  EXPECT_EQ(list.boxOffset, 80);
  EXPECT_EQ(PopupPenUp(list, 127, 210, timers), PopupRelease::Nothing);
  EXPECT_EQ(list.topIndex, 10);
  EXPECT_TRUE(timers.Has("stop 12"));
  EXPECT_TRUE(timers.Has("stop 13"));
}

TEST_F(PopupListTest, ReleasesScrollByTheDownHit) {
  struct Case {
    int32_t startTop, x, y, top;
  };
  // At top row 8 the box has moved 160 * 80 / 200 = 64 pixels and covers y 99 to 179, so y 50 lies
  // above it and pages up.
  const Case cases[] = {
      {5, 127, 20, 4},   {5, 127, 210, 6}, {0, 127, 20, 0},  // line up at the top stays 0
      {8, 127, 50, 0},                                       // page up from 8: clamped
      {0, 127, 150, 10},                                     // page down
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.startTop);
    Open(20);
    list.topIndex = c.startTop;
    PopupScrollStep(list);  // no hit yet: only settles the offsets
    // Page up needs the box below the point.
    EXPECT_EQ(Tap(c.x, c.y), PopupRelease::Nothing);
    EXPECT_EQ(list.topIndex, c.top);
    EXPECT_EQ(list.pixelOffset, c.top * 20);
  }
}

TEST_F(PopupListTest, DraggingTheScrollBox) {
  Open(20);
  // The press grabs the box, which covers y 35 to 115; its offset then follows the pen's distance
  // from y 60.
  ASSERT_TRUE(PopupPenDown(list, 127, 60, timers));
  EXPECT_FALSE(timers.Started(TIMER_LIST_SCROLL_DELAY));
  EXPECT_TRUE(PopupPenMove(list, 127, 100));
  EXPECT_EQ(list.boxOffset, 40);
  EXPECT_EQ(list.pixelOffset, 100);           // 200 * 40 / 80
  // A distance of 240 exceeds trackFree, 80. The move still returns true, but the box keeps its
  // last offset instead of jumping to the end.
  EXPECT_TRUE(PopupPenMove(list, 127, 300));  // past the track: the box stays
  EXPECT_EQ(list.boxOffset, 40);
  PopupPenUp(list, 127, 100, timers);
  EXPECT_EQ(list.topIndex, 6);  // 40 * 10 / 80 + 1
  // Release settles on a whole row: row 6 is 120 pixels down, so the box goes to 120 * 80 / 200 =
  // 48.
  EXPECT_EQ(list.boxOffset, 48);

  // Back to less than a row from the top: snaps to 0.
  ASSERT_TRUE(PopupPenDown(list, 127, 100, timers));
  // From 48 the pen goes up 45, leaving 3, or 7 pixels of list. The formula above would give row
  // 1, but less than a 20-pixel row counts as the top.
  PopupPenMove(list, 127, 55);
  EXPECT_EQ(list.boxOffset, 3);
  PopupPenUp(list, 127, 55, timers);
  EXPECT_EQ(list.topIndex, 0);
  EXPECT_EQ(list.boxOffset, 0);
}

TEST_F(PopupListTest, MovingAfterARowPressDoesNotScroll) {
  Open(20);
  PopupPenDown(list, 50, RowY(2), timers);
  EXPECT_FALSE(PopupPenMove(list, 50, RowY(8)));
  EXPECT_EQ(list.boxOffset, 0);
}

TEST_F(PopupListTest, ChoosingRows) {
  Open(20);
  list.topIndex = 7;
  PopupScrollStep(list);
  // Visible row 2 below top row 7 is item 9.
  EXPECT_EQ(Tap(50, RowY(2)), PopupRelease::Chosen);
  EXPECT_EQ(list.chosenIndex, 9);
  EXPECT_EQ(PopupItemText(list, list.chosenIndex), u"i9");

  Open(5);  // rows 0..4; the area below them inside the frame is no item
  // y 116 is still in the row area, which is two pixels higher than its five rows.
  EXPECT_EQ(Hit(50, 15 + 20 * 5 + 1), kPopupHitInside);
  EXPECT_EQ(Tap(50, 15 + 20 * 5 + 1), PopupRelease::Nothing);
}

TEST_F(PopupListTest, ReleaseOnTheFrameReportsAnEarlierRow) {
  Open(5);
  ASSERT_TRUE(PopupPenDown(list, 50, RowY(2), timers));
  // Releasing outside neither closes the list nor drops the remembered row 2, so the tap on the
  // top margin reports it.
  EXPECT_EQ(PopupPenUp(list, 300, 300, timers), PopupRelease::Outside);
  EXPECT_EQ(Tap(50, 1), PopupRelease::Chosen);
  EXPECT_EQ(list.chosenIndex, 2);

  Open(5);  // a new opening forgets it
  EXPECT_EQ(Tap(50, 1), PopupRelease::Nothing);
}

TEST_F(PopupListTest, CloseRowClosesAndRestartsTheCaret) {
  Open(3);
  // Opening logs timer lines too; without them the check sees just what the tap causes.
  timers.log.clear();
  EXPECT_EQ(Tap(50, 10), PopupRelease::Closed);
  EXPECT_FALSE(list.open);
  EXPECT_TRUE(timers.Has("start 5 500"));
  EXPECT_EQ(list.itemWidth, kPopupDefaultItemWidth);
  EXPECT_EQ(Hit(50, RowY(0)), kPopupHitNone);  // a closed list takes no pen
}

TEST_F(PopupListTest, ReleaseOutsideStopsTheScrollTimers) {
  Open(20);
  PopupPenDown(list, 127, 210, timers);
  // Emptied after the press, so the stops found below must come from the release.
  timers.log.clear();
  EXPECT_EQ(PopupPenUp(list, 300, 300, timers), PopupRelease::Outside);
  EXPECT_TRUE(timers.Has("stop 12"));
  EXPECT_TRUE(timers.Has("stop 13"));
}

TEST_F(PopupListTest, MetricsFollowTheScreen) {
  // Row heights scale with screenHeight / 320. The close row does too, 12 * 480 / 320 = 18, but
  // 240 would give 9 and is raised to 10.
  EXPECT_EQ(ScalePopupMetrics(320).rowHeight, 20);
  EXPECT_EQ(ScalePopupMetrics(240).rowHeight, 15);
  EXPECT_EQ(ScalePopupMetrics(240).scrollWidth, 15);
  EXPECT_EQ(ScalePopupMetrics(640).rowHeight, 40);
  EXPECT_EQ(ScalePopupMetrics(480).closeRowHeight, 18);
  EXPECT_EQ(ScalePopupMetrics(320).closeRowHeight, 12);
  EXPECT_EQ(ScalePopupMetrics(240).closeRowHeight, 10);  // no lower than its text
  EXPECT_EQ(ScalePopupMetrics(480).marginX, 8);

  Open(20, 640);
  EXPECT_EQ(list.visibleHeight, 400);
  EXPECT_EQ(PopupSurfaceRows(list), 35);
  EXPECT_EQ(Hit(100, 30 + 40 * 3 + 20), kPopupHitRow);
}

TEST_F(PopupListTest, AListTallerThanTheRoomBelowMovesUpOntoTheScreen) {
  // At height 320 the list takes 3 + 12 + 202 + 3 = 220 pixels. From y 100 it ends exactly at 320
  // and stays; from y 200 it moves up to 320 - 220 = 100.
  const struct {
    int32_t screenHeight, y, top;
  } cases[] = {{320, 100, 100}, {320, 200, 100}, {240, 150, 74}, {240, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.screenHeight << " at " << c.y);
    Open(20, c.screenHeight, 0, c.y);
    EXPECT_EQ(list.geometry.whole.top, c.top);
    EXPECT_LE(list.geometry.whole.bottom, c.screenHeight);
    EXPECT_EQ(Hit(50, list.geometry.rowArea.top + 5), kPopupHitRow);
  }
}

TEST_F(PopupListTest, UnknownScreenHeightDoesNotDivideByZero) {
  Open(40, 300);
  // The pen calls and the step below have no expected values: they must simply get through with a
  // zero box length.
  EXPECT_EQ(list.boxLength, 0);
  PopupPenDown(list, 1, 1, timers);
  PopupPenMove(list, 1, 5);
  PopupScrollStep(list);
  PopupPenUp(list, 1, 1, timers);
  EXPECT_EQ(PopupSurfaceRows(list), 0);
}

TEST_F(PopupListTest, ItemTextStopsAtTheStrideAndMarksAreOptional) {
  std::vector<char16_t> raw = {u'a', u'b', u'c', u'd', u'e', u'f'};  // no terminators
  const uint8_t marks[] = {0, 1};
  // With a stride of 3, item 0 must stop after "abc" and not run on into "def". Index 2 equals the
  // count and gives empty text and no mark.
  OpenPopupList(list, {raw.data(), marks, 2, 3, 0, 0, kPopupPlainItems, 100}, 320, timers);
  EXPECT_EQ(PopupItemText(list, 0), u"abc");
  EXPECT_EQ(PopupItemText(list, 1), u"def");
  EXPECT_EQ(PopupItemText(list, 2), u"");
  EXPECT_FALSE(PopupItemMarked(list, 0));
  EXPECT_TRUE(PopupItemMarked(list, 1));
  EXPECT_FALSE(PopupItemMarked(list, 2));
}

}  // namespace
}  // namespace abacine
