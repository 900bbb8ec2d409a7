// The keyboard menu's items by screen width and keyboard size.
#include "keyboard/client/KeyboardMenu.h"

#include <gtest/gtest.h>

#include "keyboard/client/tests/KeyOutputFixture.h"

namespace zendra {
namespace {

// Widths below 320 offer no sizes, 320 to 479 two, and 480 upwards three. If the stored size is
// too large for the screen, the mark goes to the largest one that fits: size 3 at 320 marks
// Medium.
TEST(BuildKeyboardMenu, ItemsForTheScreenWidthWithTheSizeChecked) {
  const std::string head = "menu Help... (19:0) | - | Options... (29:0) | Preview font... (43:0)";
  struct Row {
    std::int32_t width;
    std::uint32_t size;
    std::string rest;
  };
  const Row rows[] = {
      {240, 3, ""},
      {319, 1, ""},
      {320, 1, " | - | Medium size (42:2) | Small size (42:1)*"},
      {320, 3, " | - | Medium size (42:2)* | Small size (42:1)"},  // the size in use
      {479, 3, " | - | Medium size (42:2)* | Small size (42:1)"},
      {480, 3, " | - | Large size (42:3)* | Medium size (42:2) | Small size (42:1)"},
      {640, 2, " | - | Large size (42:3) | Medium size (42:2)* | Small size (42:1)"},
  };
  for (const Row& r : rows) {
    ClientEffectLog log;
    // TrackMenu writes the menu as one line, each item with its code and parameter and a "*" after
    // the checked one.
    log.TrackMenu(BuildKeyboardMenu(r.width, r.size));
    EXPECT_EQ(Narrow(log.lines), Lines{head + r.rest}) << r.width;
  }
}

}  // namespace
}  // namespace zendra
