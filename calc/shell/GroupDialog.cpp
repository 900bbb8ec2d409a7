// The group dialog's categories, layout and working copy.
#include "calc/shell/GroupDialog.h"

#include <algorithm>
#include <iterator>

namespace abacine {

// Function indices per category; 0 marks an empty place.
const FunctionCategory kFunctionCategories[kCategoryCount] = {
    {u"algebra Function 1", {3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
    {u"algebra Function 2", {16, 17, 21, 32, 33, 22, 31, 26, 27, 0}},
    {u"trigonal Function 1", {13, 14, 15, 18, 19, 20, 23, 24, 25, 28}},
    {u"trigonal Function 2", {29, 30, 0, 0, 0, 0, 0, 0, 0, 0}},
};

// The index is the StripButton value, so the order here must match that enum and
// kStripButtonRects.
const std::u16string_view kStripButtonTexts[kStripButtonCount] = {u"Clear", u"Reset", u"OK", u"Cancel"};

namespace {

bool ValidCategory(int32_t category) {
  return category >= 0 && category < kCategoryCount;
}

bool ValidGroupIndex(int32_t group) {
  return group >= 0 && group < kGroupCount;
}

// Cell of slot s: rows of five from the layer's top.
Rect SlotCell(int32_t slot, int32_t left, int32_t layerTop, int32_t width, int32_t height) {
  // Both layers use the same arithmetic and differ only in layerTop. Slot 17, for example, is
  // place 2 of its layer: column 2, row 0. Slot 14 is column 4, row 2.
  const int32_t inLayer = slot % kSlotsPerLayer;
  const int32_t x = left + (inLayer % kSlotColumns) * width;
  const int32_t y = layerTop + (inLayer / kSlotColumns) * height;
  return Rect{x, y, x + width, y + height};
}

}  // namespace

GroupDialogLayout ComputeGroupDialogLayout(int32_t screenHeight, int32_t labelWidth, int32_t labelHeight) {
  GroupDialogLayout l{};
  auto scale = [screenHeight](const Rect& r) { return ScaleRect(r, screenHeight); };
  l.setGroup = scale(kSetGroupRect);
  l.categoryList = scale(kCategoryListRect);
  l.functionList = scale(kFunctionListRect);
  l.title = scale(kGroupTitleRect);
  l.nameLabel = scale(kGroupNameLabelRect);
  l.name = scale(kGroupNameRect);
  l.mainTitle = scale(kMainTitleRect);
  l.alternativeTitle = scale(kAlternativeTitleRect);
  l.strip = scale(kButtonStripRect);
  for (int32_t b = 0; b < kStripButtonCount; ++b) l.stripButtons[b] = scale(kStripButtonRects[b]);
  const int32_t left = ScaleX(kSlotsLeft, screenHeight);
  const int32_t mainTop = ScaleY(kMainSlotsTop, screenHeight);
  // The three label rows are added after scaling because labelHeight is already in screen pixels,
  // while the design top is not. With labels 16 pixels high, this layer starts 48 pixels below the
  // scaled 149.
  const int32_t alternativeTop = ScaleY(kAlternativeSlotsTop, screenHeight) + kLayerRows * labelHeight;
  for (int32_t s = 0; s < kSlotsPerGroup; ++s)
    l.slots[s] = SlotCell(s, left, s < kSlotsPerLayer ? mainTop : alternativeTop, labelWidth, labelHeight);
  return l;
}

// Tests the slots in order, so the first match wins. A point in the gap between the layers gives
// -1.
int32_t HitSlot(const GroupDialogLayout& layout, int32_t x, int32_t y) {
  for (int32_t s = 0; s < kSlotsPerGroup; ++s)
    if (PointInRect(x, y, layout.slots[s])) return s;
  return -1;
}

StripButton HitStripButton(const GroupDialogLayout& layout, int32_t x, int32_t y) {
  if (!PointInRect(x, y, layout.strip)) return kStripNone;
  for (int32_t b = 0; b < kStripButtonCount; ++b)
    if (PointInRect(x, y, layout.stripButtons[b])) return static_cast<StripButton>(b);
  return kStripNone;
}

int32_t CategoryNameCount(int32_t category) {
  if (!ValidCategory(category)) return 0;
  const int32_t* f = kFunctionCategories[category].functions;
  // Empty places are left out of the count, so the category with functions 29 and 30 gives 2, not
  // 10.
  return static_cast<int32_t>(std::count_if(f, f + kCategoryPlaces, [](int32_t v) { return v != kFunctionEmpty; }));
}

int32_t CategoryFunction(int32_t category, int32_t n) {
  if (!ValidCategory(category) || n < 0) return kFunctionEmpty;
  for (int32_t function : kFunctionCategories[category].functions) {
    if (function == kFunctionEmpty) continue;
    // n counts down over the filled places only. In the last category n = 1 passes 29 and returns
    // 30, while n = 2 runs off the end and gives kFunctionEmpty.
    if (n-- == 0) return function;
  }
  return kFunctionEmpty;
}

// Copies every group, not just the current one, because switching groups stores edits into buttons
// while the dialog is still open.
void OpenGroupDialog(GroupDialogState& state, const DynamicButtons& buttons) {
  state = GroupDialogState{};
  for (int32_t g = 0; g < kGroupCount; ++g)
    std::copy(std::begin(buttons.assignment[g]), std::end(buttons.assignment[g]), state.keptAssignment[g]);
  state.rememberedGroup = buttons.currentGroup;
  TakeCurrentGroup(state, buttons);
  // The reset above leaves 0 here, which is a real slot, so "none" has to be written explicitly.
  state.pressedSlot = -1;
  state.pressedButton = kStripNone;
  SelectCategory(state, 0);
}

bool SelectCategory(GroupDialogState& state, int32_t category) {
  if (!ValidCategory(category)) return false;
  state.category = category;
  // The old function may not belong to the new category, so the selection moves with it.
  state.selectedFunction = CategoryFunction(category, 0);
  return true;
}

bool SelectFunctionByName(GroupDialogState& state, std::u16string_view name) {
  // Searches the current category only, and the first equal name wins. Without a match the earlier
  // selection stays.
  for (int32_t n = 0; n < CategoryNameCount(state.category); ++n) {
    const int32_t function = CategoryFunction(state.category, n);
    if (FunctionName(function) != name) continue;
    state.selectedFunction = function;
    return true;
  }
  return false;
}

// Changes only the working copy; the stored group keeps its function until ConfirmGroupDialog or a
// group switch.
bool AssignSlot(GroupDialogState& state, int32_t slot) {
  if (slot < 0 || slot >= kSlotsPerGroup || slot == kFixedSlotMain || slot == kFixedSlotAlternative) return false;
  state.working[slot] = state.selectedFunction;
  return true;
}

void ClearWorking(GroupDialogState& state) {
  // The stored assignment is not touched, so ResetWorking can still bring the slots back.
  std::fill(std::begin(state.working), std::end(state.working), kFunctionEmpty);
}

void ResetWorking(GroupDialogState& state, const DynamicButtons& buttons) {
  TakeCurrentGroup(state, buttons);
}

void ConfirmGroupDialog(const GroupDialogState& state, DynamicButtons& buttons) {
  // The target is buttons.currentGroup, not state.workingGroup, so the two must agree before this
  // is called; FollowCurrentGroup brings them together again.
  if (!ValidGroupIndex(buttons.currentGroup)) return;
  std::copy(std::begin(state.working), std::end(state.working), buttons.assignment[buttons.currentGroup]);
}

void CancelGroupDialog(const GroupDialogState& state, DynamicButtons& buttons) {
  buttons.currentGroup = state.rememberedGroup;
  for (int32_t g = 0; g < kGroupCount; ++g)
    std::copy(std::begin(state.keptAssignment[g]), std::end(state.keptAssignment[g]), buttons.assignment[g]);
}

bool SwitchWorkingGroup(GroupDialogState& state, DynamicButtons& buttons, int32_t group) {
  if (!ValidGroupIndex(group)) return false;
  // Must run before currentGroup changes, or the old group's edits would be written over the new
  // group.
  ConfirmGroupDialog(state, buttons);
  buttons.currentGroup = group;
  TakeCurrentGroup(state, buttons);
  return true;
}

void TakeCurrentGroup(GroupDialogState& state, const DynamicButtons& buttons) {
  // Recorded even when the index is bad, so FollowCurrentGroup does not take the same group again.
  state.workingGroup = buttons.currentGroup;
  if (!ValidGroupIndex(buttons.currentGroup)) {
    ClearWorking(state);
    return;
  }
  std::copy(std::begin(buttons.assignment[buttons.currentGroup]), std::end(buttons.assignment[buttons.currentGroup]),
            state.working);
}

bool FollowCurrentGroup(GroupDialogState& state, const DynamicButtons& buttons) {
  // Say the user goes from group 1 to group 3 and then cancels the group selection: currentGroup
  // is 1 again but workingGroup is 3, so group 1 is reloaded, with the edits the switch had stored
  // in it.
  if (state.workingGroup == buttons.currentGroup) return false;
  TakeCurrentGroup(state, buttons);
  return true;
}

}  // namespace abacine
