// Activation and setting-change handling for shell windows and input dialogs.
#include "platform/shell/HandheldShell_win.h"
#include "platform/sip/InputPanel_win.h"

#include <algorithm>
#include <vector>

namespace {

struct InputDialogRecord {
  HWND dialog;
  SHACTIVATEINFO activation;
};

// Activation records of the input dialogs of this process; dead windows are dropped.
std::vector<InputDialogRecord>& InputDialogs() {
  static std::vector<InputDialogRecord> records;
  return records;
}

void DropDeadDialogs() {
  auto& records = InputDialogs();
  records.erase(
      std::remove_if(records.begin(), records.end(), [](const InputDialogRecord& r) { return !IsWindow(r.dialog); }),
      records.end());
}

SHACTIVATEINFO& RecordFor(HWND dialog) {
  DropDeadDialogs();
  auto& records = InputDialogs();
  for (auto& r : records)
    if (r.dialog == dialog) return r.activation;
  InputDialogRecord added{dialog, {}};
  added.activation.cbSize = sizeof(SHACTIVATEINFO);
  records.push_back(added);
  return records.back().activation;
}

void ForgetDialog(HWND dialog) {
  auto& records = InputDialogs();
  records.erase(std::remove_if(records.begin(), records.end(),
                               [dialog](const InputDialogRecord& r) { return r.dialog == dialog; }),
                records.end());
}

bool PanelIsUp() {
  SIPINFO info{};
  info.cbSize = sizeof info;
  return SipGetInfo(&info) && (info.fdwFlags & SIPF_ON);
}

bool IsWithin(HWND window, HWND other) {
  return other && (other == window || IsChild(window, other));
}

void Deactivated(HWND window, SHACTIVATEINFO& info) {
  HWND focus = GetFocus();
  if (focus && IsChild(window, focus)) info.hwndLastFocus = focus;
  info.fSipUp = PanelIsUp() ? 1 : 0;
  info.fSipOnDeactivation = info.fSipUp;
  info.fActive = 0;
}

// The focus goes back to the control that had it, or at least into the window;
// an input dialog gets back the panel it had up when it lost the activation.
void Activated(HWND window, SHACTIVATEINFO& info, bool minimized, bool inputDialog) {
  info.fActive = 1;
  if (minimized) return;
  if (inputDialog && info.fSipOnDeactivation && !PanelIsUp()) SipShowIM(SIPF_ON);
  HWND last = info.hwndLastFocus;
  if (last && IsWindow(last) && IsChild(window, last) && IsWindowEnabled(last)) {
    SetFocus(last);
    return;
  }
  info.hwndLastFocus = nullptr;
  if (!IsWithin(window, GetFocus())) SetFocus(window);
}

bool HasClass(HWND window, const wchar_t* name) {
  wchar_t found[16] = {};
  return window && GetClassNameW(window, found, 16) && lstrcmpiW(found, name) == 0;
}

// A window the user types into: an edit control, or the edit part of a combo box.
bool IsTextField(HWND window) {
  return HasClass(window, L"Edit");
}

// What a control's focus notification means for the input panel: +1 it took the
// focus, -1 it lost it, 0 neither (or not a text field).
int TextFieldFocus(HWND control, WORD code) {
  if (HasClass(control, L"Edit")) return code == EN_SETFOCUS ? 1 : code == EN_KILLFOCUS ? -1 : 0;
  if (!HasClass(control, L"ComboBox")) return 0;
  // Only a combo box with an edit part takes typing; a drop-down list does not.
  const LONG kind = GetWindowLongW(control, GWL_STYLE) & 3;
  if (kind != CBS_SIMPLE && kind != CBS_DROPDOWN) return 0;
  return code == CBN_SETFOCUS ? 1 : code == CBN_KILLFOCUS ? -1 : 0;
}

// The panel comes up while a text field of the dialog has the focus and goes down
// when the focus leaves the dialog's text fields.
void FollowTextFocus(HWND dialog, WPARAM wParam) {
  const int change = TextFieldFocus(GetDlgItem(dialog, LOWORD(wParam)), HIWORD(wParam));
  if (change > 0 && !PanelIsUp()) SipShowIM(SIPF_ON);
  if (change >= 0) return;
  HWND focus = GetFocus();
  // Focus moving on to another text field of the same dialog keeps the panel up.
  if (focus && IsChild(dialog, focus) && IsTextField(focus)) return;
  if (PanelIsUp()) SipShowIM(SIPF_OFF);
}

}  // namespace

BOOL SHHandleWMActivate(HWND window, WPARAM wParam, LPARAM, SHACTIVATEINFO* info, DWORD flags) {
  if (!info || !IsWindow(window)) return FALSE;
  if (LOWORD(wParam) == WA_INACTIVE)
    Deactivated(window, *info);
  else
    Activated(window, *info, HIWORD(wParam) != 0, (flags & SHA_INPUTDIALOG) != 0);
  return TRUE;
}

BOOL SHHandleWMSettingChange(HWND window, WPARAM wParam, LPARAM, SHACTIVATEINFO* info) {
  if (!info || !IsWindow(window)) return FALSE;
  if (wParam != kSettingSipInfo && wParam != kSettingChangeReset) return FALSE;
  info->fSipUp = PanelIsUp() ? 1 : 0;
  return TRUE;
}

void SHInputDialog(HWND dialog, UINT message, WPARAM wParam) {
  if (message == WM_DESTROY || message == WM_NCDESTROY) {
    ForgetDialog(dialog);
    return;
  }
  if (!IsWindow(dialog)) return;
  if (message == WM_COMMAND) {
    FollowTextFocus(dialog, wParam);
    return;
  }
  if (message != WM_ACTIVATE) return;
  SHHandleWMActivate(dialog, wParam, 0, &RecordFor(dialog), SHA_INPUTDIALOG);
}
