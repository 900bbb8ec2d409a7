// The two dialogs of the function button groups: "Assign of group buttons" and the group
// selection it opens with "Set Group".
#pragma once

#include <windows.h>

#include "calc/keypad/GroupDialog.h"

namespace abacine {

// Dialog 129 (command 40006 and the tools list's "Assign buttons").
INT_PTR CALLBACK GroupDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Dialog 179, opened by dialog 129's "Set Group".
INT_PTR CALLBACK GroupSelectDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The open group dialog's working copy, which the group selection switches.
GroupDialogState& GroupDialogWorking();
// Draws the group dialog's picture again and shows it (after a group switch).
void RedrawGroupDialog();
// The group dialog's picture, at shut-down.
void ReleaseGroupDialogSurface();

}  // namespace abacine
