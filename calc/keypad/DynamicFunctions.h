// The dynamic function buttons 27..41: the 34 functions they can hold, the function list
// of the long press, and the five named groups of two layers of 15 slots each.
#pragma once

#include <cstdint>
#include <string_view>

#include "calc/keypad/ButtonId.h"

namespace abacine {

constexpr int32_t kFunctionCount = 34;    // function indices 0..33
constexpr int32_t kAssignableCount = 31;  // the long-press function list
constexpr int32_t kGroupCount = 5;
constexpr int32_t kSlotsPerLayer = 15;
constexpr int32_t kSlotsPerGroup = 30;   // layer 0: slots 0..14, layer 1: 15..29
constexpr int32_t kGroupNameChars = 20;  // 19 characters and the terminator
constexpr int32_t kFunctionListTextWidth = 15;

// Function indices with a role of their own.
constexpr int32_t kFunctionEmpty = 0;
constexpr int32_t kFunctionShiftOn = 1;
constexpr int32_t kFunctionShiftOff = 2;

// Codes outside the engine's operators.
constexpr int32_t kCodeNone = 0;
constexpr int32_t kCodePercentRent = 200;
constexpr int32_t kCodePi = 201;
constexpr int32_t kCodeDegreeMarks = 202;
constexpr int32_t kCodeShiftOff = 203;
constexpr int32_t kCodeShiftOn = 204;
constexpr int32_t kCodeFractionMixed = 205;     // "iFrac1"
constexpr int32_t kCodeFractionImproper = 206;  // "iFrac2"
// Engine codes the buttons treat specially.
constexpr int32_t kCodeTenPower = 18;
constexpr int32_t kCodeExpPower = 19;
constexpr int32_t kCodeFractionTemplate = 90;

struct FunctionEntry {
  int32_t code;              // FunctionCodes: what the button passes on
  std::u16string_view name;  // name in the lists
};

// Indexed by function index.
extern const FunctionEntry kFunctionTable[kFunctionCount];
// Function index of each item of the long-press list.
extern const int32_t kAssignableFunctions[kAssignableCount];

// Operator code of a function index; kCodeNone out of range.
int32_t FunctionCode(int32_t function);
std::u16string_view FunctionName(int32_t function);

struct DynamicButtons {
  int32_t assignment[kGroupCount][kSlotsPerGroup];  // function indices
  bool shiftLayer;                                  // layer 1 active
  int32_t currentGroup;                             // 0..4
  char16_t groupNames[kGroupCount][kGroupNameChars];
  int32_t functionSlot;  // slot of the last pressed dynamic button
};

// The state without a group file: every slot empty, layer 0, group 0, names
// "custom keys0" .. "custom keys4".
void ClearDynamicButtons(DynamicButtons& buttons);
// The program's own assignment, used until a group file is loaded: every group has
// "shift on" on its last layer-0 button and "shift off" on its last layer-1 button.
void BuiltInDynamicButtons(DynamicButtons& buttons);

// Slot of button id in the current layer; -1 for a button that is not dynamic.
int32_t SlotOfButton(const DynamicButtons& buttons, ButtonId id);
// Function index in slot of the current group; kFunctionEmpty for a bad slot.
int32_t FunctionInSlot(const DynamicButtons& buttons, int32_t slot);
// Function index button id shows now (labels); kFunctionEmpty for other buttons.
int32_t FunctionOfButton(const DynamicButtons& buttons, ButtonId id);

// Long-press list item `item` into functionSlot of the current group, unless that slot
// holds a shift function. Returns whether the slot changed.
bool AssignFromPopup(DynamicButtons& buttons, int32_t item);
// Returns false (nothing changed) for a group outside 0..4.
bool SelectGroup(DynamicButtons& buttons, int32_t group);
std::u16string_view GroupName(const DynamicButtons& buttons, int32_t group);

}  // namespace abacine
