// PrepareLine and CheckSyntax on token lines.
#include <gtest/gtest.h>

#include "calc/engine/Evaluate.h"
#include "calc/engine/TokenList.h"
#include "calc/engine/tests/EngineFixture.h"

namespace abacine {
namespace {

using Syntax = testing::EngineFixture;

TEST(PrepareLine, JoinsDigitsAndWritesImplicitMultiplication) {
  struct Case {
    const char16_t* line;
    const char16_t* prepared;
  };
  const Case cases[] = {
      {u":D1:D2:D.:D5", u":D12.5"},
      {u":D2:Dpi", u":D2:O3:Dpi"},
      {u":Dpi:Dpi", u":Dpi:O3:Dpi"},
      {u":D2:O36:D3:O37", u":D2:O3:O36:D3:O37"},
      {u":Dpi:O36:D1:O37", u":Dpi:O3:O36:D1:O37"},
      {u":D1:D2:Dpi:D3", u":D12:O3:Dpi3"},     // a digit after pi joins it
      {u":A1:O36:D2:O37", u":A1:O36:D2:O37"},  // memories are not multiplied here
      {u":O36:D1:O37:O36:D2:O37", u":O36:D1:O37:O36:D2:O37"},
      {u"", u""},
  };
  for (const Case& c : cases) EXPECT_EQ(LineText(PrepareLine(ReadTokens(c.line))), c.prepared);
}

struct SyntaxCase {
  const char16_t* line;  // a prepared line
  bool accepted;
};

TEST_F(Syntax, LineRules) {
  const SyntaxCase cases[] = {
      {u":D1:O1:D2", true},    {u":O36:D1:O1:D2", false},  // brackets do not balance
      {u":O37:D1:O36", false},                             // balanced, but ends with "("
      {u":D1.2.3", false},                                 // two points
      {u":D1:X3", false},                                  // unknown kind
      {u":D1:O6:D2", false},                               // code not in the table
      {u":D1:O5:D2", false},                               // "=" is the evaluator's own
      {u":O1", false},                                     // a lone operator
      {u":A10", true},         {u":D1:O1", false},        {u":D1:O15", false}, {u":D1:O12", false},
      {u":D1:O4", false},      {u":D1:O13", true},        {u":A1:D2", false},  {u":D2:A1", false},
      {u":A1:A2", false},      {u":A11", false},  // no such memory
  };
  for (const SyntaxCase& c : cases) {
    std::u16string_view line(c.line);
    EXPECT_EQ(CheckSyntax(state, ReadTokens(line)), c.accepted) << std::string(line.begin(), line.end());
  }
}

TEST_F(Syntax, NeighbourRules) {
  const SyntaxCase cases[] = {
      {u":D2:O3:O2:D3", false},  // "*" then "-"
      {u":D2:O3:O36:O2:D3:O37", true},
      {u":D2:O1:O24:O36:D1:O37", true},
      {u":D2:O15:O24:O36:D1:O37", false},  // power only before "(" and the fraction head
      {u":D2:O15:O36:D1:O37", true},
      {u":D3:O9:D2", false},  // "!" followed by a number
      {u":D3:O13:D2", false},
      {u":D3:O7:D2", true},        // allowed, meaning left open
      {u":O36:D3:O37:D2", false},  // ")" followed by a number
      {u":O36:D3:O37:O8", false},  // ")" followed by "%"
      {u":O36:D3:O37:O9", true},
      {u":D3.5:O9", false},
      {u":Dpi:O9", false},
      {u":D35:O9", true},
      {u":D3:O18:D2", false},  // number before "10^"
      {u":O18:D2", true},
      {u":O19:A3", true},
      {u":O16:D2", false},  // bracketed function followed by a number
      {u":O87:O88:O89", true},
      {u":D1:O87:O3:D2", false},  // degree mark then "*"
      {u":D1:O87:O4:D2", true},
      {u":D1:O9:O9", false},  // closing postfix then closing postfix
      {u":D1:O13:O10", true},
      {u":D1:O1:O1:D2", false},
  };
  for (const SyntaxCase& c : cases) {
    std::u16string_view line(c.line);
    EXPECT_EQ(CheckSyntax(state, ReadTokens(line)), c.accepted) << std::string(line.begin(), line.end());
  }
}

TEST_F(Syntax, FractionTemplateIsTestedAsAUnit) {
  state.memory.slots[2].value = -1;
  const SyntaxCase cases[] = {
      {u":O90:O36:D1:O41:D2:O4:D3:O37", true},
      {u":O90:O36:O41:O4:D3:O37", true},         // empty places count as 0
      {u":O90:O36:D1:O41:D2:O4:D0:O37", false},  // denominator 0
      {u":O90:O36:O41:O4:O37", false},           // empty denominator
      {u":O90:O36:D1:O41:D2:O4:A2:O37", false},  // negative memory as denominator
      {u":O90:O36:A2:O41:O4:D3:O37", false},     // negative whole part
      {u":O90:O36:D1:D2:O41:O4:D3:O37", false},  // two tokens in a place
      {u":O90:O36:D1:O4:D3:O41:O37", false},     // parts out of order
      {u":D2:O1:O90:O36:D1:O41:D2:O4:D3:O37:O1:D1", true},
      {u":O90:O36:D1:O41:D2:O4:D3:O37:D1", false},  // number after the template's ")"
      {u":D2:O90:O36:O41:O4:D3:O37", false},        // number before the head
  };
  for (const SyntaxCase& c : cases) {
    std::u16string_view line(c.line);
    EXPECT_EQ(CheckSyntax(state, ReadTokens(line)), c.accepted) << std::string(line.begin(), line.end());
  }
}

}  // namespace
}  // namespace abacine
