// The input panel rectangle and the menu bar height.
#include "keyboard/server/PanelSizing.h"

#include <gtest/gtest.h>

namespace zendra {
namespace {

TEST(MenuBarHeight, SmallScreensAlways23ElseTheStoredHeightOr52) {
  struct Row {
    std::int32_t w, h;
    bool hasStored;
    std::uint32_t stored;
    std::int32_t expected;
  };
  const Row rows[] = {
      {240, 320, true, 40, 23}, {320, 320, false, 0, 23},          {320, 240, true, 99, 23},
      {480, 640, false, 0, 52}, {480, 640, true, 30, 30},          {321, 320, false, 0, 52},
      {240, 321, true, 26, 26}, {480, 640, true, 0xFFFFFFFFu, 52},  // not a height
  };
  for (const Row& r : rows)
    EXPECT_EQ(MenuBarHeightFor(r.w, r.h, r.hasStored, r.stored), r.expected) << r.w << "x" << r.h;
}

TEST(SizePanel, CentredOnTheRememberedBottom) {
  struct Row {
    std::int32_t screenW, screenH, w, h, menuBar, bottomBefore;
    PanelRect expected;
    std::int32_t bottomAfter;
  };
  const Row rows[] = {
      {240, 320, 240, 81, 23, 0, {0, 216, 240, 297}, 297},      // small keyboard, no bottom from the host
      {480, 640, 322, 120, 52, 0, {79, 468, 401, 588}, 588},    // medium keyboard, no stored height
      {480, 640, 322, 120, 52, 600, {79, 480, 401, 600}, 600},  // the host's bottom wins
      {241, 320, 240, 81, 23, 297, {0, 216, 241, 297}, 297},    // odd room: rounds towards zero
      {240, 320, 300, 81, 23, 297, {-30, 216, 270, 297}, 297},  // wider than the screen
  };
  for (const Row& r : rows) {
    std::int32_t bottom = r.bottomBefore;
    const PanelRect p = SizePanel(r.screenW, r.screenH, r.w, r.h, r.menuBar, &bottom);
    EXPECT_EQ(p.left, r.expected.left);
    EXPECT_EQ(p.top, r.expected.top);
    EXPECT_EQ(p.right, r.expected.right);
    EXPECT_EQ(p.bottom, r.expected.bottom);
    EXPECT_EQ(bottom, r.bottomAfter);
  }
}

}  // namespace
}  // namespace zendra
