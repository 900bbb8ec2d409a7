// The input panel rectangle.
#include "keyboard/server/PanelSizing.h"

#include <gtest/gtest.h>

namespace zendra {
namespace {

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
