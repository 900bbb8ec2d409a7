// The two dialogs of the function button groups: "Assign of group buttons" and the group
// selection it opens with "Set Group".
#pragma once

#include <windows.h>

#include "calc/keypad/GroupDialog.h"
#include "calc/keypad/GroupSelect.h"
#include "calc/keypad/Surface_win.h"

namespace abacine {

struct CalculatorState;

// Dialog 129's state: the working copy, the layout, the picture (kept until shut-down)
// and the dialog while it is open.
struct GroupDialogWindow {
  GroupDialogState state;
  GroupDialogLayout layout;
  Surface picture;
  HWND dialog;
  INT_PTR result;
};

// Dialog 179's state, with the group dialog it switches.
struct GroupSelectWindow {
  GroupSelectState select;
  bool panelUp;
  bool filling;  // the program writes the edit field; no panel for that
  INT_PTR result;
  GroupDialogWindow* group;
};

// Dialog 129 (command 40006 and the tools list's "Assign buttons"); lParam is its
// GroupDialogWindow.
INT_PTR CALLBACK GroupDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Dialog 179, opened by dialog 129's "Set Group"; lParam is its GroupSelectWindow.
INT_PTR CALLBACK GroupSelectDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Draws the group dialog's picture again and shows it (after a group switch).
void RedrawGroupDialog(CalculatorState& c, const GroupDialogWindow& w);
// The group dialog's picture, at shut-down.
void ReleaseGroupDialogSurface(GroupDialogWindow& w);

}  // namespace abacine
