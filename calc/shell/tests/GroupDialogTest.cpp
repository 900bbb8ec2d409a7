/*
 * Checks the logic behind two nested dialogs, one assigning functions to the slots of a button
 * group and one choosing and naming the group, without opening a window. The tests call plain
 * functions on a DynamicButtons and compare what it holds afterwards. Slot edits go into the
 * working copy of GroupDialogState and reach the DynamicButtons when the dialog is confirmed or
 * another group is switched to. A state is therefore opened on its buttons first, then edited,
 * then confirmed or cancelled. Layout, hit testing and the category lists are checked apart from
 * that flow.
 */
#include "calc/shell/GroupDialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>

#include "calc/shell/GroupSelect.h"

namespace abacine {
namespace {

// Every group holds 100 * group + slot, so a slot that moved shows where it came from.
DynamicButtons NumberedButtons(int32_t currentGroup) {
  DynamicButtons b;
  // The loop below fills in the assignments only. The group names come from this call, and the
  // rename and cancel tests rely on "custom keys1" and "custom keys2".
  ClearDynamicButtons(b);
  // No two groups share a number: the last slot of group 1 gets 129 and the first of group 2 gets
  // 200.
  for (int32_t g = 0; g < kGroupCount; ++g)
    for (int32_t s = 0; s < kSlotsPerGroup; ++s) b.assignment[g][s] = 100 * g + s;
  b.currentGroup = currentGroup;
  return b;
}

// Copies the name out, so the result stays as it was when the buttons change afterwards.
std::u16string Name(const DynamicButtons& b, int32_t group) {
  return std::u16string(GroupName(b, group));
}

// Slots run five to a row and three rows to a layer. At height 320 slot 14 is row 2, column 4:
// left 20 + 4 * 40 = 180, top 134 + 2 * 24 = 182. Slot 15 opens the second layer at 221, not at
// 134 + 3 * 24 = 206, since a title lies between.
TEST(GroupDialogLayoutTest, SlotCellsPerScreenHeight) {
  struct Case {
    int32_t screenHeight, labelWidth, labelHeight, slot;
    // Left, top, right, bottom in screen pixels. Scaled positions lose their fraction: 221 * 480 /
    // 320 = 331.5 becomes 331.
    Rect cell;
  } cases[] = {
      {320, 40, 24, 0, {20, 134, 60, 158}},   {320, 40, 24, 4, {180, 134, 220, 158}},
      {320, 40, 24, 5, {20, 158, 60, 182}},   {320, 40, 24, 14, {180, 182, 220, 206}},
      {320, 40, 24, 15, {20, 221, 60, 245}},  {320, 40, 24, 29, {180, 269, 220, 293}},
      {240, 40, 18, 0, {20, 100, 60, 118}},   {240, 40, 18, 15, {20, 165, 60, 183}},
      {640, 80, 48, 0, {40, 268, 120, 316}},  {640, 80, 48, 29, {360, 538, 440, 586}},
      {480, 80, 36, 15, {40, 331, 120, 367}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screenHeight << " slot " << c.slot);
    GroupDialogLayout l = ComputeGroupDialogLayout(c.screenHeight, c.labelWidth, c.labelHeight);
    EXPECT_EQ(l.slots[c.slot], c.cell);
  }
}

// The second layer starts right under its title and both layers end above the buttons.
TEST(GroupDialogLayoutTest, LayersSitBetweenTheirTitlesAndTheStrip) {
  for (int32_t h : {240, 320, 480, 640}) {
    SCOPED_TRACE(h);
    const int32_t labelHeight = ScaleY(24, h);
    GroupDialogLayout l = ComputeGroupDialogLayout(h, ScaleX(40, h), labelHeight);
    EXPECT_EQ(l.slots[0].top, l.mainTitle.bottom);
    // One pixel of overlap with the title is let through here, unlike at the other edges.
    EXPECT_LE(l.slots[14].bottom, l.alternativeTitle.top + 1);
    EXPECT_EQ(l.slots[15].top, l.alternativeTitle.bottom);
    EXPECT_LE(l.slots[29].bottom, l.strip.top);
  }
}

// Both hit tests run at every point, so a slot hit must also miss the strip and the reverse. An
// edge shared by two cells belongs to neither: x = 59 is in slot 0, x = 60 gives -1.
TEST(GroupDialogLayoutTest, HitTests) {
  GroupDialogLayout l = ComputeGroupDialogLayout(320, 40, 24);
  struct Case {
    int32_t x, y, slot;
    StripButton button;
  } cases[] = {
      {21, 135, 0, kStripNone},    {59, 157, 0, kStripNone},   {60, 140, -1, kStripNone},   // shared edge
      {110, 190, 12, kStripNone},  {200, 200, 14, kStripNone}, {100, 210, -1, kStripNone},  // between layers
      {30, 230, 15, kStripNone},   {219, 292, 29, kStripNone}, {10, 140, -1, kStripNone},    {60, 308, -1, kStripClear},
      {100, 308, -1, kStripReset}, {140, 308, -1, kStripOk},   {180, 308, -1, kStripCancel}, {80, 308, -1, kStripNone},
      {20, 308, -1, kStripNone},   {220, 308, -1, kStripNone}, {60, 296, -1, kStripNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    EXPECT_EQ(HitSlot(l, c.x, c.y), c.slot);
    EXPECT_EQ(HitStripButton(l, c.x, c.y), c.button);
  }
}

// The categories list every function of the long-press list once, by its own name.
TEST(GroupDialogCategoriesTest, CoverTheAssignableFunctionsOnce) {
  const int32_t counts[kCategoryCount] = {10, 9, 10, 2};
  // A multiset keeps duplicates, so a function listed under two categories makes the comparison
  // below fail; a set would hide it.
  std::multiset<int32_t> listed;
  for (int32_t c = 0; c < kCategoryCount; ++c) {
    EXPECT_EQ(CategoryNameCount(c), counts[c]);
    for (int32_t n = 0; n < CategoryNameCount(c); ++n) listed.insert(CategoryFunction(c, n));
    // One index past the last name must answer kFunctionEmpty, not run on into the next category.
    EXPECT_EQ(CategoryFunction(c, counts[c]), kFunctionEmpty);
  }
  std::multiset<int32_t> assignable(std::begin(kAssignableFunctions), std::end(kAssignableFunctions));
  EXPECT_EQ(listed, assignable);
  EXPECT_EQ(CategoryNameCount(4), 0);
  EXPECT_EQ(CategoryFunction(-1, 0), kFunctionEmpty);
}

// Choosing a category selects its first function, and a name is looked up in that category alone.
// A failed lookup leaves the selection: "sin" is in category 2, so category 0 refuses it and keeps
// its own first function, 3.
TEST(GroupDialogTest, FunctionChoiceByCategoryAndName) {
  struct Case {
    int32_t category;
    std::u16string_view name;
    bool found;
    int32_t selected;  // afterwards
  } cases[] = {
      {0, u"x^y", true, 3},     {0, u"ln", true, 12},  {1, u"\u00B0 ' \"", true, 31},
      {1, u"iFrac2", true, 33}, {2, u"sin", true, 13}, {3, u"atanh", true, 30},
      {0, u"sin", false, 3},    {2, u"", false, 13},   {1, u"shift on", false, 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.category);
    GroupDialogState s;
    OpenGroupDialog(s, NumberedButtons(0));
    ASSERT_TRUE(SelectCategory(s, c.category));
    EXPECT_EQ(SelectFunctionByName(s, c.name), c.found);
    EXPECT_EQ(s.selectedFunction, c.selected);
  }
  GroupDialogState s;
  OpenGroupDialog(s, NumberedButtons(0));
  EXPECT_EQ(s.category, 0);
  EXPECT_EQ(s.selectedFunction, 3) << "the first category's first name is selected at opening";
  EXPECT_FALSE(SelectCategory(s, 4));
  EXPECT_EQ(s.category, 0);
}

// Slots 14 and 29 refuse an assignment, as do -1 and 30, which lie outside the group.
TEST(GroupDialogTest, SlotsTakeTheSelectedFunctionExceptTheLastOfEachLayer) {
  struct Case {
    int32_t slot;
    bool assigned;
  } cases[] = {{0, true},  {3, true},   {13, true},  {14, false}, {15, true},
               {28, true}, {29, false}, {-1, false}, {30, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    DynamicButtons b = NumberedButtons(2);
    GroupDialogState s;
    OpenGroupDialog(s, b);
    SelectCategory(s, 2);
    SelectFunctionByName(s, u"sin");
    EXPECT_EQ(AssignSlot(s, c.slot), c.assigned);
    // Compares the whole working copy, so a write to a wrong slot shows too.
    for (int32_t slot = 0; slot < kSlotsPerGroup; ++slot)
      EXPECT_EQ(s.working[slot], c.assigned && slot == c.slot ? 13 : 200 + slot) << slot;
    EXPECT_EQ(b.assignment[2][3], 203) << "the group itself changes only at OK";
  }
}

// Each case first puts 13, the first function of category 2, into slot 0. Clear also empties slot
// 29, which AssignSlot would refuse to change.
TEST(GroupDialogTest, ClearResetOkAndCancel) {
  struct Case {
    const char* what;
    bool clear, reset, ok;
    int32_t slot0, slot29;  // of the current group 1 afterwards
  } cases[] = {
      {"clear, OK", true, false, true, 0, 0},
      {"clear, reset, OK", true, true, true, 100, 129},
      {"assign, OK", false, false, true, 13, 129},
      {"clear, cancel", true, false, false, 100, 129},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DynamicButtons b = NumberedButtons(1);
    GroupDialogState s;
    OpenGroupDialog(s, b);
    SelectCategory(s, 2);
    AssignSlot(s, 0);
    if (c.clear) ClearWorking(s);
    // Reset reads b, which still holds the opening numbers because the clear touched the working
    // copy alone: hence 100 and 129.
    if (c.reset) ResetWorking(s, b);
    if (c.ok)
      ConfirmGroupDialog(s, b);
    else
      CancelGroupDialog(s, b);
    EXPECT_EQ(b.assignment[1][0], c.slot0);
    EXPECT_EQ(b.assignment[1][29], c.slot29);
    EXPECT_EQ(b.assignment[0][0], 0);
    EXPECT_EQ(b.assignment[2][29], 229);
    EXPECT_EQ(b.currentGroup, 1);
  }
}

// A group switched to in the selection dialog takes the edits of the group left; Cancel of
// the group dialog drops them all and goes back to the group it opened on.
TEST(GroupDialogTest, SwitchingGroupsKeepsEditsUntilCancel) {
  DynamicButtons b = NumberedButtons(0);
  GroupDialogState s;
  OpenGroupDialog(s, b);
  ClearWorking(s);
  // The switch stores the cleared working copy in group 0 before it loads group 3; the other order
  // would lose the edits.
  ASSERT_TRUE(SwitchWorkingGroup(s, b, 3));
  EXPECT_EQ(b.currentGroup, 3);
  EXPECT_EQ(b.assignment[0][5], 0);
  EXPECT_EQ(s.working[5], 305);
  EXPECT_FALSE(SwitchWorkingGroup(s, b, 5));
  EXPECT_EQ(b.currentGroup, 3);
  // The switch has already overwritten group 0 in b, so dropping the working copy is not enough:
  // Cancel must put back the assignments from the time of opening.
  CancelGroupDialog(s, b);
  EXPECT_EQ(b.currentGroup, 0);
  EXPECT_EQ(b.assignment[0][5], 5);
}

// After the selection dialog the working copy follows the current group, but edits of a
// group that stayed current (no switch, or a switch cancelled back) are not lost.
TEST(GroupDialogTest, WorkingCopyFollowsTheCurrentGroupAfterSelection) {
  struct Case {
    const char* what;
    int32_t switchTo;  // -1: no switch
    bool cancel;
    int32_t current, slot0;  // afterwards
  } cases[] = {
      {"no switch, OK", -1, false, 2, 0},
      {"no switch, cancel", -1, true, 2, 0},
      {"switch, OK", 4, false, 4, 400},
      {"switch, cancel", 4, true, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DynamicButtons b = NumberedButtons(2);
    GroupDialogState dialog;
    OpenGroupDialog(dialog, b);
    // The working copy now holds zeros while group 2 in b still holds 200 to 229, so a needless
    // reload would show as 200.
    ClearWorking(dialog);
    GroupSelectState s;
    OpenGroupSelect(s, b);
    // The last argument is the name for the group being left; passing group 2's own name keeps it.
    if (c.switchTo >= 0) ChooseListedGroup(s, dialog, b, c.switchTo, GroupName(b, 2));
    if (c.cancel)
      CancelGroupSelect(s, b);
    else
      ConfirmGroupSelect(s, b, GroupName(b, s.selectedGroup));
    // In the cancelled switch the choice stored the zeros in group 2 and CancelGroupSelect leaves
    // them there, so coming back to group 2 loads 0, not 200.
    FollowCurrentGroup(dialog, b);
    EXPECT_EQ(b.currentGroup, c.current);
    EXPECT_EQ(dialog.working[0], c.slot0);
    EXPECT_EQ(dialog.working[29], c.current == 2 ? 0 : 429);
  }
}

// A longer text is cut rather than refused, and an empty one is accepted.
TEST(GroupSelectTest, RenameKeepsNineteenCharacters) {
  struct Case {
    std::u16string_view text, stored;
  } cases[] = {
      {u"Finance", u"Finance"},
      {u"", u""},
      {u"abcdefghijklmnopqrs", u"abcdefghijklmnopqrs"},
      {u"abcdefghijklmnopqrstuvwxyz0123456789abc", u"abcdefghijklmnopqrs"},  // 39, as an edit may give
  };
  for (const Case& c : cases) {
    DynamicButtons b = NumberedButtons(0);
    ASSERT_TRUE(RenameGroup(b, 1, c.text));
    EXPECT_TRUE(Name(b, 1) == c.stored);
    EXPECT_EQ(b.groupNames[1][kGroupNameChars - 1], u'\0');
    // Group 2's name lies right behind group 1's, so a write past the end would spoil it.
    EXPECT_TRUE(Name(b, 2) == u"custom keys2");
  }
  DynamicButtons b = NumberedButtons(0);
  EXPECT_FALSE(RenameGroup(b, 5, u"x"));
  EXPECT_FALSE(RenameGroup(b, -1, u"x"));
}

TEST(GroupSelectTest, ListChoiceOkAndCancel) {
  EXPECT_TRUE(GroupListText(0) == u"group 0");
  EXPECT_TRUE(GroupListText(4) == u"group 4");

  DynamicButtons b = NumberedButtons(2);
  GroupDialogState dialog;
  OpenGroupDialog(dialog, b);
  ClearWorking(dialog);
  GroupSelectState s;
  OpenGroupSelect(s, b);
  EXPECT_EQ(s.selectedGroup, 2);
  ASSERT_TRUE(ChooseListedGroup(s, dialog, b, 1, u"Trig"));
  EXPECT_TRUE(Name(b, 2) == u"Trig") << "the edit names the group selected before";
  EXPECT_EQ(b.currentGroup, 1);
  EXPECT_EQ(b.assignment[2][0], 0) << "the working copy went into the old group";
  EXPECT_EQ(dialog.working[0], 100);
  EXPECT_FALSE(ChooseListedGroup(s, dialog, b, 7, u"no"));
  EXPECT_EQ(s.selectedGroup, 1);

  // OK is tried on a copy, so that Cancel below still starts from the unconfirmed state.
  DynamicButtons confirmed = b;
  ConfirmGroupSelect(s, confirmed, u"Finance");
  EXPECT_TRUE(Name(confirmed, 1) == u"Finance");
  EXPECT_EQ(confirmed.currentGroup, 1);

  // Cancel also takes back "Trig", which was stored as soon as group 1 was chosen.
  CancelGroupSelect(s, b);
  EXPECT_EQ(b.currentGroup, 2);
  EXPECT_TRUE(Name(b, 2) == u"custom keys2");
  EXPECT_TRUE(Name(b, 1) == u"custom keys1");
}

}  // namespace
}  // namespace abacine
