/*
 * Checks how a dynamic button finds its function and how the list and the groups change that. A
 * button id and the shift layer give a slot, the slot and the current group give a function
 * number, and the number gives a code and a name. Tests that need buttons fill a local
 * DynamicButtons with the built-in groups or clear it, so no test sees another's changes. Some
 * expectations are positions in the function table or in the assignable list, so reordering either
 * one means changing the numbers here.
 */
#include "calc/keypad/DynamicFunctions.h"

#include <gtest/gtest.h>

#include <set>

#include "calc/engine/OperatorCode.h"

namespace abacine {
namespace {

TEST(DynamicFunctionsTest, FunctionTableRows) {
  struct Case {
    int32_t function, code;
    std::u16string_view name;
  };
  // Samples from the table, with 34 and -1 added: both must answer like the empty function 0, with
  // code 0 and an empty name.
  const Case cases[] = {
      {0, 0, u""},
      {1, 204, u"shift on"},
      {2, 203, u"shift off"},
      {3, 15, u"x^y"},
      {9, 10, u"x^1/2"},
      {13, 24, u"sin"},
      {16, 8, u"% procent"},
      {17, 200, u"% rent"},
      {21, 90, u"frac"},
      {22, 201, u"pi"},
      {26, 7, u"1/x"},
      {27, 9, u"n!"},
      {30, 35, u"atanh"},
      {31, 202, u"\u00B0 ' \""},
      {32, 205, u"iFrac1"},
      {33, 206, u"iFrac2"},
      {34, 0, u""},
      {-1, 0, u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.function);
    EXPECT_EQ(FunctionCode(c.function), c.code);
    EXPECT_EQ(FunctionName(c.function), c.name);
  }
  // Every code below 200 is an operator the engine knows.
  for (const FunctionEntry& f : kFunctionTable)
    if (f.code != kCodeNone && f.code < kCodePercentRent) {
      EXPECT_NE(FindOperator(f.code), nullptr) << f.code;
    }
}

TEST(DynamicFunctionsTest, FunctionListHoldsEveryFunctionButEmptyAndShift) {
  // A set drops duplicates, so a size equal to kAssignableCount proves that no function is listed
  // twice.
  std::set<int32_t> listed(std::begin(kAssignableFunctions), std::end(kAssignableFunctions));
  EXPECT_EQ(listed.size(), static_cast<std::size_t>(kAssignableCount));
  EXPECT_EQ(listed.count(kFunctionEmpty) + listed.count(kFunctionShiftOn) + listed.count(kFunctionShiftOff), 0u);
  EXPECT_EQ(kAssignableFunctions[0], 3);    // "x^y" first
  EXPECT_EQ(kAssignableFunctions[14], 31);  // the degree-minute-second label after "pi"
  EXPECT_EQ(kAssignableFunctions[17], 13);  // "sin"
}

// Buttons 27 to 41 map to id - 27, plus 15 in the shift layer: 41 gives 14, then 29. Other ids
// give -1, which callers must not use as an index.
TEST(DynamicFunctionsTest, SlotsFollowTheShiftLayer) {
  DynamicButtons b{};
  ClearDynamicButtons(b);
  EXPECT_EQ(SlotOfButton(b, 27), 0);
  EXPECT_EQ(SlotOfButton(b, 41), 14);
  b.shiftLayer = true;
  EXPECT_EQ(SlotOfButton(b, 27), 15);
  EXPECT_EQ(SlotOfButton(b, 41), 29);
  for (ButtonId id : {0, 26, 42, 100}) EXPECT_EQ(SlotOfButton(b, id), -1) << id;
}

TEST(DynamicFunctionsTest, AssignFromTheList) {
  DynamicButtons b{};
  BuiltInDynamicButtons(b);
  const int32_t group0Slot3 = b.assignment[0][3];
  // Holding button 30 in layer 0 of group 2, then "sin".
  b.currentGroup = 2;
  b.functionSlot = SlotOfButton(b, 30);
  // Item 17 of the list is function 13, and button 30 is slot 30 - 27 = 3, so only
  // assignment[2][3] changes.
  EXPECT_TRUE(AssignFromPopup(b, 17));
  EXPECT_EQ(b.assignment[2][3], 13);
  EXPECT_EQ(FunctionOfButton(b, 30), 13);
  EXPECT_EQ(b.assignment[0][3], group0Slot3);  // other groups keep theirs

  // Button 41 holds "shift on": the list changes nothing.
  b.functionSlot = SlotOfButton(b, 41);
  // Slot 14 is the way into the shift layer; overwriting it would leave this group's second layer
  // out of reach of its own buttons.
  EXPECT_FALSE(AssignFromPopup(b, 0));
  EXPECT_EQ(b.assignment[2][14], kFunctionShiftOn);

  // Items and slots out of range.
  b.functionSlot = 3;
  EXPECT_FALSE(AssignFromPopup(b, kAssignableCount));
  EXPECT_FALSE(AssignFromPopup(b, -1));
  b.functionSlot = kSlotsPerGroup;
  EXPECT_FALSE(AssignFromPopup(b, 0));
  EXPECT_EQ(b.assignment[2][3], 13);
}

TEST(DynamicFunctionsTest, WithoutAGroupFileEverySlotIsEmpty) {
  DynamicButtons b{};
  BuiltInDynamicButtons(b);
  // Clearing follows a fill, so the checks below show that old assignments are really removed.
  ClearDynamicButtons(b);
  EXPECT_FALSE(b.shiftLayer);
  EXPECT_EQ(b.currentGroup, 0);
  for (int32_t g = 0; g < kGroupCount; ++g) {
    EXPECT_EQ(GroupName(b, g), u"custom keys" + std::u16string(1, static_cast<char16_t>(u'0' + g)));
    for (int32_t s = 0; s < kSlotsPerGroup; ++s) EXPECT_EQ(b.assignment[g][s], kFunctionEmpty);
  }
}

// The groups the program starts with before any group file is read have the names of
// an empty file's groups.
TEST(DynamicFunctionsTest, BuiltInGroupsHaveTheDefaultNames) {
  DynamicButtons b{};
  BuiltInDynamicButtons(b);
  for (int32_t g = 0; g < kGroupCount; ++g)
    EXPECT_EQ(GroupName(b, g), u"custom keys" + std::u16string(1, static_cast<char16_t>(u'0' + g)));
}

TEST(DynamicFunctionsTest, BuiltInGroupsKeepAWayBetweenTheLayers) {
  DynamicButtons b{};
  BuiltInDynamicButtons(b);
  std::set<std::u16string_view> names;
  for (int32_t g = 0; g < kGroupCount; ++g) {
    SCOPED_TRACE(g);
    // The last slot of each layer leads to the other one: 14 switches shift on, 29 switches it
    // off.
    EXPECT_EQ(b.assignment[g][kSlotsPerLayer - 1], kFunctionShiftOn);
    EXPECT_EQ(b.assignment[g][kSlotsPerGroup - 1], kFunctionShiftOff);
    names.insert(GroupName(b, g));
    for (int32_t s = 0; s < kSlotsPerGroup; ++s) {
      EXPECT_GE(b.assignment[g][s], 0);
      EXPECT_LT(b.assignment[g][s], kFunctionCount);
    }
  }
  EXPECT_EQ(names.size(), static_cast<std::size_t>(kGroupCount));
  // Group 0 layer 0: every button does something.
  for (int32_t s = 0; s < kSlotsPerLayer; ++s) EXPECT_NE(b.assignment[0][s], kFunctionEmpty) << s;
  EXPECT_EQ(FunctionName(b.assignment[0][0]), u"x^y");
}

TEST(DynamicFunctionsTest, GroupChoice) {
  DynamicButtons b{};
  BuiltInDynamicButtons(b);
  EXPECT_TRUE(SelectGroup(b, 4));
  EXPECT_EQ(b.currentGroup, 4);
  EXPECT_FALSE(SelectGroup(b, 5));
  EXPECT_FALSE(SelectGroup(b, -1));
  EXPECT_EQ(b.currentGroup, 4);
  EXPECT_EQ(GroupName(b, 5), u"");
  // Set directly, because SelectGroup refuses such a value; the lookup must check the group itself
  // before it indexes assignment.
  b.currentGroup = 9;  // a bad group from a file reads as empty slots
  EXPECT_EQ(FunctionOfButton(b, 27), kFunctionEmpty);
}

}  // namespace
}  // namespace abacine
