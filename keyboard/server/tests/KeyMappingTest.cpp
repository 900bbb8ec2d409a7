// The character-to-key and Control tables.
#include "keyboard/server/KeyMapping.h"

#include <gtest/gtest.h>

namespace zendra {
namespace {

// Both characters of a US key give one key code, so the result says nothing of Shift: '1' and '!'
// both give 49. A small letter gives the code of its capital, 65 for 'a' as for 'A'. A character
// without a key gives 0.
TEST(KeyForChar, GivesTheUsKeyOfBothCharactersOfAPair) {
  struct Row {
    char16_t c;
    std::uint32_t key;
  };
  // The row u'@' + 0x100 is 0x140, whose low byte is that of '@'. A lookup that cut the character
  // to eight bits would wrongly give 50 here.
  const Row rows[] = {
      {u'\b', 8},
      {u'\t', 9},
      {u'\r', 13},
      {u' ', 32},
      {u'A', 65},
      {u'Z', 90},
      {u'a', 65},
      {u'z', 90},
      {u'0', 48},
      {u')', 48},
      {u'1', 49},
      {u'!', 49},
      {u'2', 50},
      {u'@', 50},
      {u'3', 51},
      {u'#', 51},
      {u'4', 52},
      {u'$', 52},
      {u'5', 53},
      {u'%', 53},
      {u'6', 54},
      {u'^', 54},
      {u'7', 55},
      {u'&', 55},
      {u'8', 56},
      {u'*', 56},
      {u'9', 57},
      {u'(', 57},
      {u';', 186},
      {u':', 186},
      {u'=', 187},
      {u'+', 187},
      {u',', 188},
      {u'<', 188},
      {u'-', 189},
      {u'_', 189},
      {u'.', 190},
      {u'>', 190},
      {u'/', 191},
      {u'?', 191},
      {u'[', 219},
      {u'{', 219},
      {u'\\', 220},
      {u'|', 220},
      {u']', 221},
      {u'}', 221},
      {u'\'', 222},
      {u'"', 222},
      // Without a key.
      {u'\u00E9', 0},
      {u'`', 0},
      {u'~', 0},
      {0, 0},
      {u'\n', 0},
      {u'@' + 0x100, 0},
      {u'\uFFFF', 0},
  };
  for (const Row& r : rows) EXPECT_EQ(KeyForChar(r.c), r.key) << "char " << unsigned(r.c);
}

// Letters give their place in the alphabet in either case, so 'c' gives 3. Zero is a real control
// character, that of '2' and '@', so "none" needs the separate value kNoControlChar.
TEST(ControlChar, GivesTheControlCharacterOrNone) {
  struct Row {
    char16_t c;
    std::int32_t control;
  };
  const Row rows[] = {
      {u'A', 1},
      {u'a', 1},
      {u'c', 3},
      {u'Z', 26},
      {u'z', 26},
      {u'\r', 10},
      {u' ', 32},
      {u'2', 0},
      {u'@', 0},
      {u'6', 30},
      {u'^', 30},
      {u'-', 31},
      {u'_', 31},
      {u'[', 27},
      {u'{', 27},
      {u'\\', 28},
      {u'|', 28},
      {u']', 29},
      {u'}', 29},
      {u'1', kNoControlChar},
      {u'\t', kNoControlChar},
      {u'\b', kNoControlChar},
      {u'\u00E9', kNoControlChar},
      {0, kNoControlChar},
      {u'j' + 0x100, kNoControlChar},
  };
  for (const Row& r : rows) EXPECT_EQ(ControlChar(r.c), r.control) << "char " << unsigned(r.c);
}

}  // namespace
}  // namespace zendra
