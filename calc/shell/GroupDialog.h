// The "Assign of group buttons" dialog without its window: the function categories, the
// layout of its picture, the slot and strip hit tests and the working copy of one group
// that OK stores and Cancel drops.
#pragma once

#include <cstdint>
#include <string_view>

#include "calc/keypad/DynamicFunctions.h"
#include "calc/keypad/Geometry.h"

namespace abacine {

constexpr int32_t kCategoryCount = 4;
constexpr int32_t kCategoryPlaces = 10;  // name places per category; empty places are not listed
constexpr int32_t kStripButtonCount = 4;
constexpr int32_t kSlotColumns = 5;
constexpr int32_t kLayerRows = 3;
constexpr int32_t kSlotsLeft = 20;             // design x of the first slot column
constexpr int32_t kMainSlotsTop = 134;         // design y of slots 0..14
constexpr int32_t kAlternativeSlotsTop = 149;  // design y of slots 15..29, before the 3 rows above
// The last button of each layer keeps its function, so each layer has a way back.
constexpr int32_t kFixedSlotMain = 14;
constexpr int32_t kFixedSlotAlternative = 29;

struct FunctionCategory {
  std::u16string_view name;
  int32_t functions[kCategoryPlaces];  // function indices; kFunctionEmpty for an empty place
};

extern const FunctionCategory kFunctionCategories[kCategoryCount];

// The buttons of the strip at the bottom, in their order from the left.
enum StripButton : int32_t {
  kStripNone = -1,
  kStripClear = 0,
  kStripReset = 1,
  kStripOk = 2,
  kStripCancel = 3,
};

extern const std::u16string_view kStripButtonTexts[kStripButtonCount];

// Design rectangles of the picture and its controls (240 x 320).
constexpr Rect kSetGroupRect{180, 20, 235, 40};
constexpr Rect kCategoryListRect{5, 40, 118, 120};
constexpr Rect kFunctionListRect{122, 40, 235, 120};
constexpr Rect kGroupTitleRect{0, 0, 240, 20};
constexpr Rect kGroupNameLabelRect{0, 20, 80, 40};
constexpr Rect kGroupNameRect{80, 20, 180, 40};
constexpr Rect kMainTitleRect{30, 119, 200, 134};
constexpr Rect kAlternativeTitleRect{30, 206, 200, 221};
constexpr Rect kButtonStripRect{0, 296, 240, 320};
constexpr Rect kStripButtonRects[kStripButtonCount] = {
    {40, 296, 80, 320}, {80, 296, 120, 320}, {120, 296, 160, 320}, {160, 296, 200, 320}};

constexpr char16_t kGroupDialogTitle[] = u"Assign of group buttons";
constexpr char16_t kGroupNameLabel[] = u"Group name:";
constexpr char16_t kMainTitle[] = u"Main Dynamic Buttons";
constexpr char16_t kAlternativeTitle[] = u"altenativ Buttons";
constexpr char16_t kClearQuestion[] = u"Clear all dynamic buttons?";
constexpr char16_t kResetQuestion[] = u"Reset dynamic button?";
constexpr char16_t kWarningCaption[] = u"Warning!";

// Every rectangle of the dialog scaled for one screen.
struct GroupDialogLayout {
  Rect setGroup, categoryList, functionList;
  Rect title, nameLabel, name, mainTitle, alternativeTitle;
  Rect strip;
  Rect stripButtons[kStripButtonCount];
  Rect slots[kSlotsPerGroup];
};

// The layout for a screen of this height; the slots are cells of the working size of
// the function labels.
GroupDialogLayout ComputeGroupDialogLayout(int32_t screenHeight, int32_t labelWidth, int32_t labelHeight);

// The slot (0..29) under the point, or -1.
int32_t HitSlot(const GroupDialogLayout& layout, int32_t x, int32_t y);
// The strip button under the point, or kStripNone (also outside the strip).
StripButton HitStripButton(const GroupDialogLayout& layout, int32_t x, int32_t y);

// Number of listed names of a category (0 for a bad category) and the function index of
// its n-th listed name (kFunctionEmpty when there is none).
int32_t CategoryNameCount(int32_t category);
int32_t CategoryFunction(int32_t category, int32_t n);

struct GroupDialogState {
  int32_t working[kSlotsPerGroup];                      // the slots being edited
  int32_t workingGroup;                                 // the group the working copy was taken from
  int32_t keptAssignment[kGroupCount][kSlotsPerGroup];  // all groups as the dialog found them
  int32_t rememberedGroup;                              // current group at opening, for Cancel
  int32_t category;                                     // selected in the category list
  int32_t selectedFunction;                             // the function a tapped slot takes
  int32_t pressedSlot;                                  // -1 none
  StripButton pressedButton;
};

// The dialog opens on the current group with the first category and its first function.
void OpenGroupDialog(GroupDialogState& state, const DynamicButtons& buttons);
// The category list's choice: its first function becomes the selected one. False for a
// category outside 0..3 (nothing changes).
bool SelectCategory(GroupDialogState& state, int32_t category);
// The function list's choice by its text in the current category. False when no name matches.
bool SelectFunctionByName(GroupDialogState& state, std::u16string_view name);
// The selected function into slot; false for slots 14, 29 and a slot outside 0..29.
bool AssignSlot(GroupDialogState& state, int32_t slot);
void ClearWorking(GroupDialogState& state);
// The working copy again from the current group as stored.
void ResetWorking(GroupDialogState& state, const DynamicButtons& buttons);
// OK: the working copy into the current group.
void ConfirmGroupDialog(const GroupDialogState& state, DynamicButtons& buttons);
// Cancel: the group and every assignment as they were at opening.
void CancelGroupDialog(const GroupDialogState& state, DynamicButtons& buttons);
// Another group becomes current: the working copy is stored into the old current group
// and the new group's slots become the working copy. False for a group outside 0..4.
bool SwitchWorkingGroup(GroupDialogState& state, DynamicButtons& buttons, int32_t group);
// The working copy from the current group as stored.
void TakeCurrentGroup(GroupDialogState& state, const DynamicButtons& buttons);
// After the group selection: the working copy from the current group when it belongs to
// another group; edits of a group that stayed current are kept. Returns whether it was taken.
bool FollowCurrentGroup(GroupDialogState& state, const DynamicButtons& buttons);

}  // namespace abacine
