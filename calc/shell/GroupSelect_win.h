// The "Select group and edit group name" dialog (IDD_SELECT_GROUP), opened by the group
// dialog's "Set Group": its window state and procedure.
#pragma once

#include <windows.h>

#include "calc/shell/GroupDialog_win.h"
#include "calc/shell/GroupSelect.h"

namespace abacine {

// The dialog's state, with the group dialog it switches.
struct GroupSelectWindow {
  GroupSelectState select;
  bool panelUp;
  bool filling;  // the program writes the edit field; no panel for that
  INT_PTR result;
  GroupDialogWindow* group;
};

// The procedure of IDD_SELECT_GROUP; lParam is its GroupSelectWindow.
INT_PTR CALLBACK GroupSelectDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace abacine
