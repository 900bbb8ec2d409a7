// The key-name table and its lookups.
#include "keyboard/common/KeyNames.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace zendra {
namespace {

// Keeps the low byte of each unit, so the result is exact for ASCII text only. A null pointer
// gives an empty string, which lets a missing name compare as "".
std::string Narrow(const char16_t* s) {
  std::string out;
  for (; s != nullptr && *s != 0; ++s) out.push_back(static_cast<char>(*s));
  return out;
}

// Pins chosen names to their index, so inserting or moving an entry in the table fails here even
// when each lookup still works.
TEST(KeyNames, TableOrderAndTerminator) {
  struct Row {
    std::size_t index;
    const char* name;
    std::uint16_t code;
    std::uint16_t parameter;
  };
  const Row rows[] = {
      {0, "<acute>", kActionAcute, 0},
      {3, "<umlaut>", kActionUmlaut, 0},
      {12, "<wideleft>", kActionWideLeft, 0},
      {22, "<enter>", kActionEnter, 0},
      {27, "<close>", kActionClose, 0},
      {33, "<launch>", kActionLaunch, 0},
      {34, "<123>", kActionNumbers, 0},
      {39, "<add>", kActionAdd, 0},
      {42, "<largesize>", kActionSize, 3},
      {44, "<landscape right>", kActionRotate, 2},
      {47, "<symbols halfcells>", kActionSymbols, 0},
      {52, "<uppercase>", kActionChangeCase, 3},
      {53, "<f1>", kActionFunctionKey, 1},
      {76, "<f24>", kActionFunctionKey, 24},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(Narrow(kKeyNames[r.index].name), r.name) << r.index;
    EXPECT_EQ(UnpackAction(kKeyNames[r.index].action), (Action{r.code, r.parameter})) << r.name;
  }
  // The function keys fill 24 entries in a row from index 53: i = 0 gives "<f1>", and i = 23 gives
  // entry 76, "<f24>".
  for (std::size_t i = 0; i < 24; ++i) EXPECT_EQ(Narrow(kKeyNames[53 + i].name), "<f" + std::to_string(i + 1) + ">");
  // The table has one more entry than kKeyNameCount, with a null name that marks its end.
  EXPECT_EQ(kKeyNames[kKeyNameCount].name, nullptr);
}

// The sets drop duplicates, so their sizes reach kKeyNameCount only when no name and no packed
// action repeats. Without that, the lookups in both directions could not round-trip.
TEST(KeyNames, EveryNameAndActionIsUniqueAndRoundTrips) {
  std::set<std::string> names;
  std::set<std::uint32_t> actions;
  for (std::size_t i = 0; i < kKeyNameCount; ++i) {
    const KeyName& k = kKeyNames[i];
    ASSERT_NE(k.name, nullptr) << i;
    names.insert(Narrow(k.name));
    actions.insert(k.action);
    Action found{};
    ASSERT_TRUE(LookupKeyName(k.name, &found)) << Narrow(k.name);
    EXPECT_EQ(PackAction(found), k.action);
    // This compares addresses, not text: KeyNameOf must return the table's own string.
    EXPECT_EQ(KeyNameOf(found), k.name);
    EXPECT_NE(UnpackAction(k.action).code, kActionChar);
  }
  EXPECT_EQ(names.size(), kKeyNameCount);
  EXPECT_EQ(actions.size(), kKeyNameCount);
}

TEST(KeyNames, LookupIsExactAndCaseSensitive) {
  struct Row {
    const char16_t* token;
    bool found;
    Action action;
  };
  const Row rows[] = {
      {u"<enter>", true, {kActionEnter, 0}},
      {u"<f24>", true, {kActionFunctionKey, 24}},
      {u"<portrait upside down>", true, {kActionRotate, 3}},
      {u"<mediumsize>", true, {kActionSize, 2}},
      {u"<ENTER>", false, {}},
      {u"<Enter>", false, {}},
      {u"<enter", false, {}},
      {u"<enter>x", false, {}},
      {u" <enter>", false, {}},
      {u"<f25>", false, {}},
      {u"<f0>", false, {}},
      {u"", false, {}},
      {u"enter", false, {}},
  };
  for (const Row& r : rows) {
    // The parameter starts at 77 so that a found name must overwrite both fields: "<enter>" has to
    // bring it to 0. After a failed lookup the action is not checked.
    Action a{kActionNone, 77};
    EXPECT_EQ(LookupKeyName(r.token, &a), r.found) << Narrow(r.token);
    if (r.found) {
      EXPECT_EQ(a, r.action) << Narrow(r.token);
    }
  }
}

TEST(KeyNames, MatchAtStartIgnoresCaseAndTakesTheFirstInTableOrder) {
  struct Row {
    const char16_t* text;
    const char* name;
  };
  // The closing bracket is part of a name, so "<f10>" cannot be taken for "<f1>", while "<F1>0"
  // gives "<f1>" and leaves the rest. A name cut short gives no match, and the dotted capital I
  // (U+0130) does not count as an "i".
  const Row rows[] = {
      {u"<ENTER>", "<enter>"},
      {u"<Enter>abc", "<enter>"},
      {u"<f10>", "<f10>"},
      {u"<F1>0", "<f1>"},
      {u"<portrait upside down>!", "<portrait upside down>"},
      {u"<Portrait>", "<portrait>"},
      {u"<launch>notepad;", "<launch>"},
      {u"<shortdate", ""},
      {u"<", ""},
      {u"", ""},
      {u"x<enter>", ""},
      {u"<unknown>", ""},
      {u"<\u0130nfo>", ""},
  };
  for (const Row& r : rows) {
    const KeyName* k = MatchKeyNameAt(r.text);
    EXPECT_EQ(k == nullptr ? "" : Narrow(k->name), r.name) << Narrow(r.text);
  }
}

TEST(KeyNames, ActionsWithoutNames) {
  // A name needs both the code and the parameter to agree: kActionEnter has one with parameter 0
  // but none with 1, and function keys have names from 1 to 24 only, so 0 and 25 give null.
  const Action unnamed[] = {{kActionChar, u'a'},     {kActionHelp, 0},         {kActionReserved28, 0},
                            {kActionOptions, 0},     {kActionSlidesFont, 0},   {kActionReserved46, 0},
                            {kActionFunctionKey, 0}, {kActionFunctionKey, 25}, {kActionEnter, 1},
                            {kActionNone, 0}};
  for (Action a : unnamed) EXPECT_EQ(KeyNameOf(a), nullptr) << a.code << ":" << a.parameter;
}

}  // namespace
}  // namespace zendra
