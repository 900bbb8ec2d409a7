// Group selection and renaming for the group dialog.
#include "calc/shell/GroupSelect.h"

#include <algorithm>
#include <iterator>

#include "calc/engine/ExpressionLine.h"

namespace abacine {
namespace {

bool ValidGroupNumber(int32_t group) {
  return group >= 0 && group < kGroupCount;
}

}  // namespace

std::u16string GroupListText(int32_t group) {
  return u"group " + DecimalText(group);
}

void OpenGroupSelect(GroupSelectState& state, const DynamicButtons& buttons) {
  state.keptGroup = buttons.currentGroup;
  for (int32_t g = 0; g < kGroupCount; ++g)
    std::copy(std::begin(buttons.groupNames[g]), std::end(buttons.groupNames[g]), state.keptNames[g]);
  // A current group outside the list falls back to group 0, while keptGroup keeps the original
  // value for Cancel.
  state.selectedGroup = ValidGroupNumber(buttons.currentGroup) ? buttons.currentGroup : 0;
}

bool RenameGroup(DynamicButtons& buttons, int32_t group, std::u16string_view text) {
  if (!ValidGroupNumber(group)) return false;
  // A shorter text passes whole; one of 25 characters is cut to 19, leaving the last place for the
  // terminator.
  CopyToBuffer(buttons.groupNames[group], text.substr(0, kGroupNameMaxChars));
  return true;
}

bool ChooseListedGroup(GroupSelectState& state, GroupDialogState& dialog, DynamicButtons& buttons, int32_t group,
                       std::u16string_view editText) {
  if (!ValidGroupNumber(group)) return false;
  // Must come before selectedGroup changes, or the edited text would name the newly chosen group.
  RenameGroup(buttons, state.selectedGroup, editText);
  state.selectedGroup = group;
  SwitchWorkingGroup(dialog, buttons, group);
  return true;
}

void ConfirmGroupSelect(const GroupSelectState& state, DynamicButtons& buttons, std::u16string_view editText) {
  // Only the name is left to store, as ChooseListedGroup has already switched the group.
  RenameGroup(buttons, state.selectedGroup, editText);
}

void CancelGroupSelect(const GroupSelectState& state, DynamicButtons& buttons) {
  // Slot assignments are not restored here; the group dialog's own Cancel does that.
  buttons.currentGroup = state.keptGroup;
  for (int32_t g = 0; g < kGroupCount; ++g)
    std::copy(std::begin(state.keptNames[g]), std::end(state.keptNames[g]), buttons.groupNames[g]);
}

}  // namespace abacine
