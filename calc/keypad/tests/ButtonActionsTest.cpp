/*
 * Checks the fixed mapping from button ids to actions and the rule for which presses keep a
 * selection. Expected roles and key names stand in a table, and a second test presses each key
 * name on a real engine, so a name the engine does not know is caught even if the table agrees
 * with it. The selection rule is tested with pairs of button id and function code.
 */
#include "calc/keypad/ButtonActions.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/engine/EngineKeys.h"
#include "calc/engine/Evaluate.h"
#include "calc/keypad/DynamicFunctions.h"

namespace abacine {
namespace {

TEST(ButtonActionsTest, RolesAndKeys) {
  struct Case {
    ButtonId id;
    ButtonRole role;
    std::string_view key;
  };
  // The ids 0, 48 and -3 lie just outside or below the range 1 to 47 and must give no role.
  // Buttons that are not engine keys carry an empty key.
  const Case cases[] = {
      {1, ButtonRole::EngineKey, "0"},     {8, ButtonRole::EngineKey, "7"},      {10, ButtonRole::EngineKey, "9"},
      {11, ButtonRole::EngineKey, "."},    {12, ButtonRole::EngineKey, "("},     {13, ButtonRole::EngineKey, ")"},
      {14, ButtonRole::EngineKey, "+"},    {17, ButtonRole::EngineKey, "/"},     {18, ButtonRole::EngineKey, "="},
      {19, ButtonRole::EngineKey, "ans"},  {20, ButtonRole::EngineKey, "swap"},  {21, ButtonRole::MemoryButton, ""},
      {22, ButtonRole::MemoryButton, ""},  {23, ButtonRole::EngineKey, "mcall"}, {26, ButtonRole::EngineKey, "mclear"},
      {27, ButtonRole::Dynamic, ""},       {41, ButtonRole::Dynamic, ""},        {42, ButtonRole::History, ""},
      {43, ButtonRole::GoRight, ""},       {44, ButtonRole::GroupList, ""},      {45, ButtonRole::GoLeft, ""},
      {46, ButtonRole::EngineKey, "ldel"}, {47, ButtonRole::EngineKey, "clear"}, {0, ButtonRole::None, ""},
      {48, ButtonRole::None, ""},          {-3, ButtonRole::None, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    ButtonAction a = ActionOfButton(c.id);
    EXPECT_EQ(a.role, c.role);
    EXPECT_EQ(a.key, c.key);
  }
}

TEST(ButtonActionsTest, EveryKeyNameIsAnEngineKey) {
  // One engine state serves all buttons, so it is reset before each press to keep one key's effect
  // from reaching the next.
  static EngineState state;
  for (ButtonId id = kFirstButton; id <= kLastButton; ++id) {
    ButtonAction a = ActionOfButton(id);
    if (a.role != ButtonRole::EngineKey) continue;
    ResetEngine(state);
    EXPECT_TRUE(PressKey(state, a.key)) << id << " " << std::string(a.key);
  }
}

TEST(ButtonActionsTest, KeysThatKeepASelection) {
  struct Case {
    ButtonId id;
    int32_t code;
    bool keeps;
  };
  // For the dynamic buttons the function code decides: button 30 keeps the selection with 205 and
  // 206 but not with 202 or 207.
  const Case cases[] = {
      {1, 0, false},    {14, 0, false},  {17, 0, false},  {18, 0, true},   {19, 0, false},
      {20, 0, false},   {21, 0, true},   {23, 0, true},   {26, 0, true},   {27, 24, false},
      {27, 203, true},  {41, 204, true}, {30, 205, true}, {30, 206, true}, {30, 202, false},
      {30, 207, false}, {42, 0, true},   {47, 0, true},   {0, 0, false},
  };
  for (const Case& c : cases) EXPECT_EQ(KeepsSelection(c.id, c.code), c.keeps) << c.id << " " << c.code;
}

}  // namespace
}  // namespace abacine
