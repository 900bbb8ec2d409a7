// The Specials menu table and token insertion at the caret.
#include "keyboard/slides/SpecialsMenu.h"

#include <gtest/gtest.h>

#include "keyboard/common/KeyNames.h"

namespace zendra {
namespace {

// Walks the Specials table and checks that the command number made from a submenu and position
// leads back to the same item object, or to null for a separator. Tokens must also be names that
// LookupKeyName knows. The other test runs InsertAtCaret over rows of selections, tokens and
// limits, and compares the text and the caret.
TEST(SpecialsMenu, EveryTokenIsAKeyNameAndCommandsRoundTrip) {
  std::size_t tokens = 0;
  for (std::size_t m = 0; m < kSpecialSubmenuCount; ++m) {
    for (std::size_t i = 0; i < kSpecialSubmenus[m].count; ++i) {
      const SpecialItem& item = kSpecialSubmenus[m].items[i];
      if (item.kind == SpecialKind::Separator) {
        EXPECT_EQ(SpecialItemOf(SpecialCommandOf(m, i)), nullptr);
        continue;
      }
      EXPECT_EQ(SpecialItemOf(SpecialCommandOf(m, i)), &item);
      if (item.kind != SpecialKind::Token) continue;
      Action action;
      EXPECT_TRUE(LookupKeyName(item.token, &action)) << m << " " << i;
      ++tokens;
    }
  }
  // Catches a token dropped from or added to the table, which the loop alone would accept.
  EXPECT_EQ(tokens, 53u);
  EXPECT_EQ(std::u16string(kSpecialSubmenus[6].text), u"metakeys");
  EXPECT_EQ(SpecialItemOf(SpecialCommandOf(6, 9))->kind, SpecialKind::Launch);
  EXPECT_EQ(SpecialItemOf(SpecialCommandOf(0, 0))->kind, SpecialKind::Unicode);
  EXPECT_EQ(SpecialItemOf(SpecialCommandOf(8, 3)), nullptr);
  EXPECT_EQ(SpecialItemOf(0), nullptr);
}

TEST(SpecialsMenu, InsertAtCaretReplacesSelection) {
  struct Row {
    const char* name;
    std::u16string text;
    std::size_t start, end;
    std::u16string token;
    std::size_t limit;
    std::u16string result;
    std::size_t caret;
  };
  // The limit bounds the whole text, not the token: "abc" under a limit of 5 leaves room for "<e",
  // and the caret ends at 5. An end past the text is clamped, so 1 to 9 over "ab" replaces only
  // "b".
  const Row rows[] = {
      {"at the caret", u"ab", 1, 1, u"<tab>", 1000, u"a<tab>b", 6},
      {"over a selection", u"abcd", 1, 3, u"<up>", 1000, u"a<up>d", 5},
      {"at the end", u"ab", 2, 2, u"!", 1000, u"ab!", 3},
      {"selection past the end", u"ab", 1, 9, u"x", 1000, u"ax", 2},
      {"cut to the limit", u"abc", 3, 3, u"<enter>", 5, u"abc<e", 5},
      {"full field", u"abc", 1, 1, u"x", 3, u"abc", 1},
      {"launch", u"", 0, 0, LaunchToken(u"\\Windows\\calc.exe"), 1000, u"<launch>\\Windows\\calc.exe;", 26},
  };
  for (const Row& r : rows) {
    std::size_t caret = 0;
    EXPECT_EQ(InsertAtCaret(r.text, r.start, r.end, r.token, r.limit, &caret), r.result) << r.name;
    EXPECT_EQ(caret, r.caret) << r.name;
  }
  EXPECT_EQ(LaunchToken(u""), u"");
}

}  // namespace
}  // namespace zendra
