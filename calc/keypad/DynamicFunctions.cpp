// The function table of the dynamic buttons and the state of their groups.
#include "calc/keypad/DynamicFunctions.h"

#include <algorithm>
#include <iterator>

#include "calc/engine/ExpressionLine.h"

namespace abacine {

// code, list name; indexed by function index.
const FunctionEntry kFunctionTable[kFunctionCount] = {
    {kCodeNone, u""},
    {kCodeShiftOn, u"shift on"},
    {kCodeShiftOff, u"shift off"},
    {15, u"x^y"},
    {13, u"x^2"},
    {14, u"x^3"},
    {kCodeTenPower, u"10^x"},
    {kCodeExpPower, u"e^x"},
    {12, u"x^1/y"},
    {10, u"x^1/2"},
    {11, u"x^1/3"},
    {16, u"log"},
    {17, u"ln"},
    {24, u"sin"},
    {25, u"cos"},
    {26, u"tan"},
    {8, u"% procent"},
    {kCodePercentRent, u"% rent"},
    {27, u"asin"},
    {28, u"acos"},
    {29, u"atan"},
    {kCodeFractionTemplate, u"frac"},
    {kCodePi, u"pi"},
    {30, u"sinh"},
    {31, u"cosh"},
    {32, u"tanh"},
    {7, u"1/x"},
    {9, u"n!"},
    {33, u"asinh"},
    {34, u"acosh"},
    {35, u"atanh"},
    {kCodeDegreeMarks, u"\u00B0 ' \""},
    {kCodeFractionMixed, u"iFrac1"},
    {kCodeFractionImproper, u"iFrac2"},
};

// Holds each index from 3 to 33 once, in menu order. Leaving out 0, 1 and 2 means the list can
// neither empty a slot nor place a shift function.
const int32_t kAssignableFunctions[kAssignableCount] = {
    3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 16, 17, 21, 22, 31, 26, 27, 13, 14, 15, 18, 19, 20, 23, 24, 25, 28, 29, 30, 32, 33,
};

namespace {

constexpr std::u16string_view kDefaultGroupNames[kGroupCount] = {
    u"custom keys0", u"custom keys1", u"custom keys2", u"custom keys3", u"custom keys4",
};

// The program's own groups, used while no group file is read (named as an empty file's
// groups): layer 0 (buttons 27..41), layer 1.
struct BuiltInGroup {
  // In the same order as a row of DynamicButtons::assignment, since BuiltInDynamicButtons copies
  // it unchanged: entries 0..14 are layer 0 and 15..29 layer 1.
  int32_t slots[kSlotsPerGroup];
};

// Function indices: 3 x^y, 4 x^2, 5 x^3, 6 10^x, 7 e^x, 8 x^1/y, 9 x^1/2, 10 x^1/3, 11 log,
// 12 ln, 13..15 sin cos tan, 16 % procent, 17 % rent, 18..20 asin acos atan, 21 frac,
// 22 pi, 23..25 sinh cosh tanh, 26 1/x, 27 n!, 28..30 asinh acosh atanh, 31 dms,
// 32 iFrac1, 33 iFrac2; 1 shift on, 2 shift off.
constexpr BuiltInGroup kBuiltInGroups[kGroupCount] = {
    {{3, 4, 9, 6, 7, 11, 12, 13, 14, 15, 26, 27, 22, 21, 1, 18, 19, 20, 23, 24, 25, 28, 29, 30, 5, 10, 31, 32, 33, 2}},
    {{3, 4, 5, 9, 10, 8, 6, 7, 11, 12, 26, 27, 16, 17, 1, 21, 32, 33, 22, 31, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2}},
    {{13, 14, 15, 18, 19, 20, 23, 24, 25, 28, 29, 30, 22, 31, 1, 4, 9, 3, 26, 21, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2}},
    {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2}},
    {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2}},
};

// Must hold before a group number indexes assignment or groupNames.
bool ValidGroup(int32_t group) {
  return group >= 0 && group < kGroupCount;
}

bool IsShiftFunction(int32_t function) {
  return function == kFunctionShiftOn || function == kFunctionShiftOff;
}

}  // namespace

// The range test lets callers pass an index they have not checked; 34 or -1 gives kCodeNone.
int32_t FunctionCode(int32_t function) {
  return function >= 0 && function < kFunctionCount ? kFunctionTable[function].code : kCodeNone;
}

std::u16string_view FunctionName(int32_t function) {
  return function >= 0 && function < kFunctionCount ? kFunctionTable[function].name : std::u16string_view{};
}

void ClearDynamicButtons(DynamicButtons& buttons) {
  // Value-initialising zeroes everything, which is already the cleared state because
  // kFunctionEmpty is 0. The names have to be copied after it, or they would be wiped.
  buttons = DynamicButtons{};
  for (int32_t g = 0; g < kGroupCount; ++g) CopyToBuffer(buttons.groupNames[g], kDefaultGroupNames[g]);
}

void BuiltInDynamicButtons(DynamicButtons& buttons) {
  // Resets the layer, the current group and functionSlot as well, so earlier selections do not
  // survive.
  buttons = DynamicButtons{};
  for (int32_t g = 0; g < kGroupCount; ++g) {
    std::copy(std::begin(kBuiltInGroups[g].slots), std::end(kBuiltInGroups[g].slots), buttons.assignment[g]);
    CopyToBuffer(buttons.groupNames[g], kDefaultGroupNames[g]);
  }
}

// With layer 1 active, button 29 gives 15 + 29 - 27 = slot 17; with layer 0 it gives slot 2.
int32_t SlotOfButton(const DynamicButtons& buttons, ButtonId id) {
  if (id < kFirstDynamicButton || id > kLastDynamicButton) return -1;
  return (buttons.shiftLayer ? kSlotsPerLayer : 0) + id - kFirstDynamicButton;
}

// The stored index is checked as well as the group and slot, so the result can always index
// kFunctionTable.
int32_t FunctionInSlot(const DynamicButtons& buttons, int32_t slot) {
  if (!ValidGroup(buttons.currentGroup) || slot < 0 || slot >= kSlotsPerGroup) return kFunctionEmpty;
  int32_t function = buttons.assignment[buttons.currentGroup][slot];
  return function >= 0 && function < kFunctionCount ? function : kFunctionEmpty;
}

int32_t FunctionOfButton(const DynamicButtons& buttons, ButtonId id) {
  // The -1 that SlotOfButton gives for other buttons needs no test here, as FunctionInSlot turns
  // it into kFunctionEmpty.
  return FunctionInSlot(buttons, SlotOfButton(buttons, id));
}

// Works on functionSlot, so the slot must have been recorded before the list item arrives. Item
// 13, for example, stores function 22, "pi". Choosing the function already held also returns true.
bool AssignFromPopup(DynamicButtons& buttons, int32_t item) {
  const int32_t slot = buttons.functionSlot;
  if (item < 0 || item >= kAssignableCount || !ValidGroup(buttons.currentGroup) || slot < 0 || slot >= kSlotsPerGroup)
    return false;
  int32_t& held = buttons.assignment[buttons.currentGroup][slot];
  // Keeps "shift on" and "shift off" in their slots whatever is picked from the list.
  if (IsShiftFunction(held)) return false;
  held = kAssignableFunctions[item];
  return true;
}

bool SelectGroup(DynamicButtons& buttons, int32_t group) {
  if (!ValidGroup(group)) return false;
  // Only the group changes: shiftLayer stays, and functionSlot keeps its number, which now means
  // that slot in the new group.
  buttons.currentGroup = group;
  return true;
}

// A group outside 0..4 gives an empty view instead of reading beyond groupNames.
std::u16string_view GroupName(const DynamicButtons& buttons, int32_t group) {
  return ValidGroup(group) ? BufferText(buttons.groupNames[group]) : std::u16string_view{};
}

}  // namespace abacine
