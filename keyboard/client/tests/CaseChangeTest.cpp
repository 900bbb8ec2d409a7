// Case change through the clipboard, and the portable case mapping.
#include "keyboard/client/CaseChange.h"

#include <gtest/gtest.h>

#include "keyboard/client/tests/KeyOutputFixture.h"

namespace zendra {
namespace {

// The characters typed after the clipboard was read.
Lines TypedText(const std::u16string& text) {
  // Each UTF-16 unit gives one line holding its decimal value, so "a" becomes "server 7 97".
  Lines out;
  for (char16_t c : text) out.push_back("server 7 " + std::to_string(static_cast<unsigned>(c)));
  return out;
}

// The copy goes out first: control on (10 1), "c" (7 99), control off (10 0), then a wait of 100
// before the clipboard is read. Modes 0 and 9 show that a mode naming no case still retypes the
// text, unchanged. The log prints the accented letters as "?".
TEST(CaseChange, CopiesConvertsAndTypesOverTheSelection) {
  struct Row {
    std::uint16_t mode;
    std::u16string typed;
  };
  const Row rows[] = {
      {kCaseCapitalize, u"\u00C9t\u00C9 Ok\r"},
      {kCaseLower, u"\u00E9t\u00E9 ok\r"},
      {kCaseUpper, u"\u00C9T\u00C9 OK\r"},
      {0, u"\u00E9t\u00C9 Ok\r"},  // no conversion
      {9, u"\u00E9t\u00C9 Ok\r"},
  };
  for (const Row& r : rows) {
    ClientFixture f;
    f.log.hasClipboardText = true;
    f.log.clipboardText = u"\u00E9t\u00C9 Ok\r\n";
    Lines expected{"server 10 1", "server 7 99", "server 10 0", "wait 100", "clipboard ?t? Ok\r\n"};
    const Lines typed = TypedText(r.typed);  // LF left out
    expected.insert(expected.end(), typed.begin(), typed.end());
    EXPECT_EQ(f.Perform({{6, r.mode}}), expected) << "mode " << r.mode;
  }
}

// Shift, control, alt and accent are all set beforehand. Shift must go off before the "c" is sent,
// while control is already on, so no "server 10 1" appears.
TEST(CaseChange, ReleasesShiftHoldsControlAndResetsTheOneShots) {
  ClientFixture f;
  f.Perform({{34, 0}, {10, 0}, {3, 0}, {8, 0}});
  f.log.hasClipboardText = true;
  f.log.clipboardText = u"a";
  EXPECT_EQ(f.Perform({{6, kCaseUpper}}), (Lines{"server 34 0", "server 7 99", "server 10 0", "server 3 0", "wait 100",
                                                 "clipboard a", "server 7 65"}));
  // Accent has no message in the list above, so this sum is what shows that it was cleared too.
  EXPECT_EQ(f.keys.shift + f.keys.control + f.keys.alt + f.keys.accent, 0);
}

// The copy is sent before the clipboard is read, so its messages appear even when there turns out
// to be no text.
TEST(CaseChange, TypesNothingWithoutClipboardText) {
  ClientFixture f;
  EXPECT_EQ(f.Perform({{6, kCaseUpper}}),
            (Lines{"server 10 1", "server 7 99", "server 10 0", "wait 100", "clipboard none"}));
}

TEST(CaseChange, TypedCharactersAreNotRepetitionsNorOneShotResets) {
  ClientFixture f;
  f.log.hasClipboardText = true;
  f.log.clipboardText = u"abc";
  f.Perform({{6, kCaseUpper}});
  // Three characters of code 7 were typed, yet the last code stays 6 with a count of 1: the typed
  // text bypasses the repeat bookkeeping.
  EXPECT_EQ(f.state.lastCode, 6);
  EXPECT_EQ(f.state.repeatCount, 1);
}

TEST(SimpleCaseMapping, MapsLettersOfTheCommonScripts) {
  struct Row {
    char16_t lower, upper;
  };
  // The capital of a neighbouring pair may be even (0x0132) or odd (0x0139), and 0x00FF maps far
  // away to 0x0178. Cyrillic needs two distances: 0x20 for 0x0430 and 0x50 for 0x0450.
  const Row rows[] = {
      {u'a', u'A'},     {u'z', u'Z'},     {0x00E0, 0x00C0}, {0x00FE, 0x00DE}, {0x00FF, 0x0178}, {0x0101, 0x0100},
      {0x0133, 0x0132}, {0x013A, 0x0139}, {0x0148, 0x0147}, {0x014B, 0x014A}, {0x0177, 0x0176}, {0x017E, 0x017D},
      {0x03B1, 0x0391}, {0x03C9, 0x03A9}, {0x0430, 0x0410}, {0x044F, 0x042F}, {0x0450, 0x0400}, {0x045F, 0x040F},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(SimpleCaseMapping(r.lower, true), r.upper) << unsigned(r.lower);
    EXPECT_EQ(SimpleCaseMapping(r.upper, false), r.lower) << unsigned(r.upper);
    EXPECT_EQ(SimpleCaseMapping(r.upper, true), r.upper) << unsigned(r.upper);
    EXPECT_EQ(SimpleCaseMapping(r.lower, false), r.lower) << unsigned(r.lower);
  }
  // Without a case partner.
  for (char16_t c : {u'1', u' ', u'@', u'[', char16_t{0x00D7}, char16_t{0x00F7}, char16_t{0x00DF}, char16_t{0x00B5},
                     char16_t{0x0138}, char16_t{0x20AC}, char16_t{0}}) {
    // 0x00D7 and 0x00F7 lie 0x20 apart among the accented letters, so a bare offset over the whole
    // range would swap them.
    EXPECT_EQ(SimpleCaseMapping(c, true), c) << unsigned(c);
    EXPECT_EQ(SimpleCaseMapping(c, false), c) << unsigned(c);
  }
}

}  // namespace
}  // namespace zendra
