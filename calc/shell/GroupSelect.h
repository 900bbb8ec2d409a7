// The "Select group and edit group name" dialog without its window: the group list, the
// renaming within the 40-byte name places, and Cancel's copies.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "calc/keypad/DynamicFunctions.h"
#include "calc/keypad/Geometry.h"
#include "calc/shell/GroupDialog.h"

namespace abacine {

constexpr int32_t kGroupNameMaxChars = kGroupNameChars - 1;  // 19 characters and the terminator
constexpr uint32_t kGroupSelectHeaderColour = 0xDAAAA4;      // 0x00BBGGRR

// Screen pixels on the small screens; the large ones enlarge them (ScaleUpRect).
constexpr Rect kGroupListRect{20, 15, 120, 75};
constexpr Rect kGroupNameEditRect{20, 90, 120, 110};
constexpr Rect kGroupSelectOkRect{150, 20, 220, 40};
constexpr Rect kGroupSelectCancelRect{150, 50, 220, 70};
constexpr Rect kGroupSelectKeyboardRect{150, 80, 220, 100};
constexpr Rect kGroupSelectHeaderRect{0, 0, 240, 120};
constexpr Rect kGroupSelectTitleRect{0, 0, 240, 15};
constexpr Rect kGroupSelectNameLabelRect{20, 75, 120, 90};

constexpr char16_t kGroupSelectTitle[] = u"Select group and edit group name";

struct GroupSelectState {
  int32_t keptGroup;                                 // for Cancel
  char16_t keptNames[kGroupCount][kGroupNameChars];  // for Cancel
  int32_t selectedGroup;                             // selected in the list
};

// The list item text of a group: "group 0" .. "group 4".
std::u16string GroupListText(int32_t group);

void OpenGroupSelect(GroupSelectState& state, const DynamicButtons& buttons);
// The edit's text as the group's name, cut to 19 characters. False for a bad group.
bool RenameGroup(DynamicButtons& buttons, int32_t group, std::u16string_view text);
// A new choice in the list: the edit's text names the group selected before, the group
// dialog's working copy goes into the old current group and the new group becomes current
// with its slots as the working copy. False (nothing changes) for a group outside 0..4.
bool ChooseListedGroup(GroupSelectState& state, GroupDialogState& dialog, DynamicButtons& buttons, int32_t group,
                       std::u16string_view editText);
// OK: the edit's text names the selected group.
void ConfirmGroupSelect(const GroupSelectState& state, DynamicButtons& buttons, std::u16string_view editText);
// Cancel: the current group and the five names as they were at opening.
void CancelGroupSelect(const GroupSelectState& state, DynamicButtons& buttons);

}  // namespace abacine
