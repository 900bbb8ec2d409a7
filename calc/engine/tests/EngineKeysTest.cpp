// The key table: every name makes its engine call; unknown and malformed keys do nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "calc/engine/EngineKeys.h"
#include "calc/engine/FormatSettings.h"
#include "calc/engine/MemoryState.h"
#include "calc/engine/tests/EngineFixture.h"

namespace abacine {
namespace {

using EngineKeys = testing::EngineFixture;

// Drives the engine through named keys and checks the line, result, memories and format they leave
// in the shared state. Press splits a string at spaces and expects PressKey to accept each part,
// while the tests for bad keys call PressKey directly because they need its false return. A name
// ending in a colon takes a number, which may be negative.
TEST_F(EngineKeys, KeysBuildTheLine) {
  struct Case {
    const char* keys;
    const char16_t* line;
  };
  // A cursor number is a token position: after 1 and 2, cursor:1 puts the 3 between them. hist
  // counts back from the newest entry at 0, so hist:1 after evaluating 7 and then 8 brings back 7.
  const Case cases[] = {
      {"0 1 2 3 4 5 6 7 8 9 .", u":D0:D1:D2:D3:D4:D5:D6:D7:D8:D9:D."},
      {"( + - * / )", u":O36:O1:O2:O3:O4:O37"},
      {"ans pi", u":A10:Dpi"},
      {"dms frac", u":O87:O88:O89:O90:O36:O41:O4:O37"},
      {"op:24 op:200", u":O24:O36:O200"},
      {"1 2 cursor:1 3", u":D1:D3:D2"},
      {"1 2 back", u":D1"},
      {"1 + 2 = ldel", u":D1:O1"},
      {"1 + 2 clear", u""},
      {"1 clear 2 swap", u":D1"},
      {"mem:3 mcall", u":A3"},
      {"7 = clear 8 = clear hist:1", u":D7"},
      {"7 = clear 9 hist:1", u":D9"},  // the list shows one entry only
  };
  for (const Case& c : cases) {
    // The framework runs SetUp once per test, so each case has to reset the state itself.
    SetUp();
    Press(c.keys);
    EXPECT_EQ(Line(), c.line) << c.keys;
  }
}

TEST_F(EngineKeys, EvaluateAndMemoryKeys) {
  // mstore puts 5 into memory 4 and madd adds the result again, giving 10.
  Press("2 + 3 = mem:4 mstore madd");
  EXPECT_EQ(Result(), u"5");
  EXPECT_EQ(state.memory.slots[4].value, 10);
  Press("mem:12 mclear");  // no memory 12: memory 4 stays current
  EXPECT_EQ(state.memory.currentMemory, 4);
  EXPECT_EQ(state.memory.slots[4].value, 0);
}

TEST_F(EngineKeys, FractionKeysToggle) {
  const struct {
    const char* keys;
    int32_t form;
  } cases[] = {
      {"ifrac1", kFractionMixed},
      {"ifrac1 ifrac1", kFractionOff},
      {"ifrac1 ifrac2", kFractionImproper},
      {"ifrac2 ifrac2", kFractionOff},
  };
  for (const auto& c : cases) {
    SetUp();
    Press(c.keys);
    EXPECT_EQ(state.format.fractionDisplay, c.form) << c.keys;
  }
}

TEST_F(EngineKeys, UnknownAndMalformedKeysChangeNothing) {
  Press("7 = 1 +");
  const char* const bad[] = {
      "",   "x",    "12",      "sqrt",    "OP:1",          "op",     "op:", "op:x", "op:+1", "op: 1", "op:-",
      ":5", "hist", "mem:1:2", "cursor:", "op:1234567890", "back:1", "1:",  "=:0",
  };
  for (const char* key : bad) {
    // Compares the state byte by byte, so a change to any field counts, even one no accessor
    // shows. The number 1234567890 is refused although it would fit an int32, and a plus sign is
    // refused where a minus is allowed.
    std::vector<unsigned char> before(sizeof state);
    std::memcpy(before.data(), &state, sizeof state);
    EXPECT_FALSE(PressKey(state, key)) << key;
    EXPECT_EQ(std::memcmp(before.data(), &state, sizeof state), 0) << key;
  }
}

TEST_F(EngineKeys, EveryListedNameIsAKey) {
  std::vector<std::string_view> names = EngineKeyNames();
  EXPECT_EQ(std::set<std::string_view>(names.begin(), names.end()).size(), names.size());
  for (std::string_view name : names) {
    std::string key(name);
    // Such a name is only a complete key with a number behind it.
    if (key.back() == ':') key += "0";
    EXPECT_TRUE(PressKey(state, key)) << key;
  }
}

TEST_F(EngineKeys, NumbersMayBeNegative) {
  Press("1 2 cursor:-3 5");  // a negative cursor is the end of the line
  EXPECT_EQ(Line(), u":D1:D2:D5");
}

}  // namespace
}  // namespace abacine
