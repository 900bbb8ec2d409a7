/*
 * Checks that CommandWord strips the blanks around a command's text and that PaddedCommand puts a
 * given number back on each side.
 */
#include "keyboard/slides/CommandText.h"

#include <gtest/gtest.h>

#include <iterator>

namespace zendra {
namespace {

TEST(CommandText, WordLosesOnlyTheBlanksAroundIt) {
  const struct {
    std::u16string_view text;
    std::u16string_view word;
  } cases[] = {
      {u"   Edit   ", u"Edit"}, {u" Specials ", u"Specials"},
      {u"Move up", u"Move up"}, {u"  Move  up ", u"Move  up"},
      {u"    ", u""},           {u"", u""},
  };
  // Blanks inside the text stay, even doubled ones; text of blanks alone gives an empty word.
  for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(CommandWord(cases[i].text), cases[i].word) << i;
}

TEST(CommandText, PaddingFromTheFullWidthDownToNone) {
  EXPECT_EQ(PaddedCommand(u"Del", kCommandBlanks), u"   Del   ");
  EXPECT_EQ(PaddedCommand(u"Del", 1), u" Del ");
  EXPECT_EQ(PaddedCommand(u"Del", 0), u"Del");
  // A negative count pads like 0.
  EXPECT_EQ(PaddedCommand(u"Del", -2), u"Del");
  EXPECT_EQ(PaddedCommand(CommandWord(u"   Add   "), kCommandBlanks), u"   Add   ");
}

}  // namespace
}  // namespace zendra
