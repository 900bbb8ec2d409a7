/*
 * Checks where the input line's caret is drawn and that its blink state alternates.
 */
#include "calc/shell/Caret.h"

#include <gtest/gtest.h>

namespace abacine {
namespace {

TEST(CaretTest, AtTheEndAndElsewhere) {
  LineState line{};
  const Rect inputLine{10, 54, 230, 88};
  // At distance 0 the caret is the line's last two pixels, 228 to 230, at full height.
  line.cursorFromEnd = 0;
  EXPECT_EQ(CaretRect(line, inputLine), (Rect{228, 54, 230, 88}));
  line.cursorFromEnd = 2;
  line.caretLeft = 188;
  line.caretRight = 190;
  line.caretTop = 54;
  line.caretBottom = 88;
  EXPECT_EQ(CaretRect(line, inputLine), (Rect{188, 54, 190, 88}));

  CaretBlink caret{};
  EXPECT_TRUE(ToggleCaret(caret));
  EXPECT_FALSE(ToggleCaret(caret));
  EXPECT_TRUE(ToggleCaret(caret));
}

}  // namespace
}  // namespace abacine
