// The "Assign of group buttons" dialog (IDD_ASSIGN_BUTTONS): its window state, procedure
// and picture.
#pragma once

#include <windows.h>

#include "calc/keypad/Surface_win.h"
#include "calc/shell/GroupDialog.h"

namespace abacine {

struct CalculatorState;

// The dialog's state: the working copy, the layout, the picture (kept until shut-down)
// and the dialog while it is open.
struct GroupDialogWindow {
  GroupDialogState state;
  GroupDialogLayout layout;
  Surface picture;
  HWND dialog;
  INT_PTR result;
};

// The procedure of IDD_ASSIGN_BUTTONS (IDM_ASSIGN_BUTTONS and the tools list's "Assign
// buttons"); lParam is its GroupDialogWindow.
INT_PTR CALLBACK GroupDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Draws the group dialog's picture again and shows it (after a group switch).
void RedrawGroupDialog(CalculatorState& c, const GroupDialogWindow& w);
// The group dialog's picture, at shut-down.
void ReleaseGroupDialogSurface(GroupDialogWindow& w);

}  // namespace abacine
