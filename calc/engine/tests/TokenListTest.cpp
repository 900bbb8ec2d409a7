// Reading a line into tokens and writing it back.
#include "calc/engine/TokenList.h"

#include <gtest/gtest.h>

#include "calc/engine/OperatorCode.h"

namespace abacine {
namespace {

// Checks that ReadTokens cuts a line into tokens and that LineText joins them again. The letter
// after the colon selects the kind: O an operator, A a memory and D a number, while the other
// forms in the table become Other. An operator whose code cannot be read stays an operator with
// code -1.
TEST(ReadTokens, KindsCodesAndTexts) {
  // Numbers keep their text without the ":D", Other tokens keep it whole with the colon, and
  // operators and memories leave it empty.
  struct Case {
    const char16_t* token;
    TokenKind kind;
    int32_t code;
    const char16_t* text;
  };
  const Case cases[] = {
      {u":O36", TokenKind::Operator, op::kOpen, u""},
      {u":O036", TokenKind::Operator, op::kOpen, u""},  // read as a number
      {u":O", TokenKind::Operator, -1, u""},
      {u":O3x", TokenKind::Operator, -1, u""},
      {u":O1234567", TokenKind::Operator, -1, u""},  // too long for a code
      {u":A10", TokenKind::Memory, 10, u""},
      {u":A-1", TokenKind::Memory, -1, u""},
      {u":D12.5", TokenKind::Number, 0, u"12.5"},
      {u":Dpi", TokenKind::Number, 0, u"pi"},
      {u":D", TokenKind::Number, 0, u""},
      {u":X3", TokenKind::Other, 0, u":X3"},
      {u":", TokenKind::Other, 0, u":"},
  };
  for (const Case& c : cases) {
    std::u16string_view token(c.token);
    // Copying each character to a char works because the tokens in the table are plain ASCII.
    SCOPED_TRACE(std::string(token.begin(), token.end()));
    TokenList tokens = ReadTokens(token);
    // Stops the test here on a wrong count, since the checks below index the first token.
    ASSERT_EQ(tokens.size(), 1u);
    EXPECT_EQ(tokens[0].kind, c.kind);
    EXPECT_EQ(tokens[0].code, c.code);
    EXPECT_EQ(tokens[0].text, c.text);
  }
}

TEST(ReadTokens, SplitsAtEveryColonAndDropsTheText) {
  EXPECT_TRUE(ReadTokens(u"").empty());
  EXPECT_TRUE(ReadTokens(u"12").empty());
  // The text before the first colon is dropped, and the double colon yields a lone ":" token, so
  // the four tokens are ":D1", ":D2", ":" and ":O1".
  TokenList tokens = ReadTokens(u"junk:D1:D2::O1");
  ASSERT_EQ(tokens.size(), 4u);
  EXPECT_EQ(tokens[1].text, u"2");
  EXPECT_EQ(tokens[2].kind, TokenKind::Other);
  EXPECT_EQ(LineText(tokens), u":D1:D2::O1");
}

TEST(LineText, WritesWellFormedLinesBackUnchanged) {
  for (const char16_t* line : {u":D1:D2:O1:D3", u":O90:O36:A3:O41:O4:Dpi:O37", u":O200:A10:D.", u""}) {
    EXPECT_EQ(LineText(ReadTokens(line)), line);
  }
}

}  // namespace
}  // namespace abacine
