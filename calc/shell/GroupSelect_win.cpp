// The "Select group and edit group name" dialog (IDD_SELECT_GROUP): the group list, the
// name's edit field, the input panel while the name is edited, and the header drawn over
// the top.
#include "calc/shell/GroupSelect_win.h"

#include <windows.h>

#include <string>

#include "calc/keypad/DisplayFont_win.h"
#include "calc/keypad/Rect_win.h"
#include "calc/shell/CalculatorState_win.h"
#include "platform/WideText.h"
#include "platform/shell/HandheldScreen_win.h"
#include "platform/sip/InputPanel_win.h"
#include "resources/abacine/AbacineResources.h"

namespace abacine {
namespace {

// Runs a modal dialog that lists the groups, lets the name of the chosen one be edited, and
// redraws the group dialog behind it on a new choice. GroupSelectDialogProc stores the caller's
// GroupSelectWindow at WM_INITDIALOG, and the handlers reach it through Of. Opening and closing
// each take two steps joined by a one-shot timer: Init hides the dialog and FillAndShow fills it
// later, while EndSoon records the result and the procedure ends the dialog afterwards. Edits go
// to the shared button state in c.dynamic through the group-select functions.
constexpr UINT_PTR kEndTimer = 1;   // ends the dialog
constexpr UINT_PTR kShowTimer = 2;  // fills and shows the dialog
constexpr UINT kTimerPeriodMs = 10;
constexpr int kEditTextChars = 40;  // what is read of the edit field: 39 characters and the terminator
constexpr INT_PTR kResultOk = 1;
constexpr INT_PTR kResultCancel = 2;

struct PlacedControl {
  int id;
  Rect place;  // screen pixels, enlarged on the large screens
};
constexpr PlacedControl kControls[] = {
    {IDC_GROUP_LIST, kGroupListRect},   {IDC_GROUP_NAME, kGroupNameEditRect},           {IDOK, kGroupSelectOkRect},
    {IDCANCEL, kGroupSelectCancelRect}, {IDC_GROUP_KEYBOARD, kGroupSelectKeyboardRect},
};

// The window's state, stored with it at WM_INITDIALOG; null before.
GroupSelectWindow* Of(HWND dialog) {
  return reinterpret_cast<GroupSelectWindow*>(GetWindowLongPtrW(dialog, DWLP_USER));
}

std::u16string EditText(HWND dialog) {
  wchar_t text[kEditTextChars] = {};
  // An empty field leaves the zeroed buffer as an empty string, and longer text is cut to fit with
  // its terminator.
  GetDlgItemTextW(dialog, IDC_GROUP_NAME, text, kEditTextChars);
  return wide::fromWide(text);
}

// SetDlgItemTextW sends EN_CHANGE before it returns. The flag is up for just that time, so
// OnCommand does not take the program's own text for typing and raise the input panel.
void ShowName(CalculatorState& c, HWND dialog, int32_t group) {
  GroupSelectWindow& w = *Of(dialog);
  w.filling = true;
  SetDlgItemTextW(dialog, IDC_GROUP_NAME, wide::toWide(GroupName(c.dynamic, group)).c_str());
  w.filling = false;
}

// Records the wanted state as well as requesting it, because the dialog procedure repeats the
// request from panelUp on each message it receives.
void SetPanel(HWND dialog, bool up) {
  GroupSelectWindow& w = *Of(dialog);
  w.panelUp = up;
  SHSipPreference(dialog, up ? SIP_UP : SIP_FORCEDOWN);
}

void ShowControls(HWND dialog, int show) {
  for (const PlacedControl& control : kControls) ShowWindow(GetDlgItem(dialog, control.id), show);
}

void Init(CalculatorState& c, HWND dialog, GroupSelectWindow& w) {
  const KeypadLayout& l = c.layout;
  // Stored before anything else: SetPanel below finds the state through Of and would dereference
  // null without it.
  SetWindowLongPtrW(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(&w));
  w.result = kResultCancel;
  ShowWindow(dialog, SW_HIDE);
  ShowControls(dialog, SW_HIDE);
  SHINITDLGINFO info{SHIDIM_FLAGS, dialog, SHIDIF_SIZEDLGFULLSCREEN};
  SHInitDialog(&info);
  SetPanel(dialog, false);
  HandheldMoveWindow(dialog, 0, 0, l.screenWidth, l.screenHeight, FALSE);
  // This limits what the user can type, not what SetDlgItemTextW writes.
  SendDlgItemMessageW(dialog, IDC_GROUP_NAME, EM_LIMITTEXT, kGroupNameMaxChars, 0);
  SetTimer(dialog, kShowTimer, kTimerPeriodMs, nullptr);
}

// Runs once from the show timer, while the window is still hidden, so the controls are filled and
// placed before they are seen.
void FillAndShow(CalculatorState& c, HWND dialog) {
  GroupSelectWindow& w = *Of(dialog);
  const DynamicButtons& buttons = c.dynamic;
  OpenGroupSelect(w.select, buttons);
  HWND list = GetDlgItem(dialog, IDC_GROUP_LIST);
  SendMessageW(list, LB_RESETCONTENT, 0, 0);
  // Strings are added in group order and the list index is used as the group number, both here and
  // in ListChoice, so the list must not sort its entries.
  for (int32_t g = 0; g < kGroupCount; ++g)
    SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide::toWide(GroupListText(g)).c_str()));
  SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(w.select.selectedGroup), 0);
  ShowName(c, dialog, w.select.selectedGroup);
  const int32_t screenHeight = c.layout.screenHeight;
  for (const PlacedControl& control : kControls) {
    // The table holds unscaled places. Each control goes to the top in turn, so a later entry lies
    // above an earlier one where they overlap.
    const Rect r = ScaleUpRect(control.place, screenHeight);
    SetWindowPos(GetDlgItem(dialog, control.id), HWND_TOP, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_NOACTIVATE);
  }
  ShowWindow(dialog, SW_SHOW);
  ShowControls(dialog, SW_SHOW);
  InvalidateRect(dialog, nullptr, TRUE);
}

// Uses the font, colour and background mode already selected into dc by Paint. DT_NOPREFIX draws
// an ampersand as itself instead of underlining the next letter.
void Text(CalculatorState& c, HDC dc, const Rect& r, std::u16string_view text) {
  RECT area = ToRect(ScaleUpRect(r, c.layout.screenHeight));
  std::wstring w = wide::toWide(text);
  DrawTextW(dc, w.c_str(), static_cast<int>(w.size()), &area, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

// The skin's dialog background, the header band and its two texts.
void Paint(CalculatorState& c, HWND dialog) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(dialog, &paint);
  RECT all{};
  GetClientRect(dialog, &all);
  HBRUSH back = CreateSolidBrush(c.drawing.dialogBackground);
  FillRect(dc, &all, back);
  DeleteObject(back);
  RECT header = ToRect(ScaleUpRect(kGroupSelectHeaderRect, c.layout.screenHeight));
  HBRUSH band = CreateSolidBrush(static_cast<COLORREF>(kGroupSelectHeaderColour));
  FillRect(dc, &header, band);
  DeleteObject(band);
  // Laid out in screen pixels, enlarged with its text on the large screens.
  HFONT font = CreateScaledFont(kSmallTextFont, FW_NORMAL, c.layout.screenHeight);
  HGDIOBJ oldFont = SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, static_cast<COLORREF>(c.skin.dialogTextColour));
  Text(c, dc, kGroupSelectTitleRect, kGroupSelectTitle);
  Text(c, dc, kGroupSelectNameLabelRect, kGroupNameLabel);
  // The old font goes back first, since a font must not be deleted while it is selected into a
  // device context.
  SelectObject(dc, oldFont);
  DeleteObject(font);
  EndPaint(dialog, &paint);
}

void ListChoice(CalculatorState& c, HWND dialog) {
  GroupSelectWindow& w = *Of(dialog);
  const LRESULT chosen = SendDlgItemMessageW(dialog, IDC_GROUP_LIST, LB_GETCURSEL, 0, 0);
  // LB_ERR means that no row is selected, so there is no group to switch to.
  if (chosen == LB_ERR) return;
  // The edit text is read here, before ShowName overwrites it with the new group's name. When the
  // choice is refused, neither dialog is redrawn.
  if (!ChooseListedGroup(w.select, w.group->state, c.dynamic, static_cast<int32_t>(chosen), EditText(dialog))) return;
  ShowName(c, dialog, w.select.selectedGroup);
  RedrawGroupDialog(c, *w.group);
  InvalidateRect(dialog, nullptr, TRUE);
}

// Ends the dialog from a timer message, not from inside the command, after asking for the panel to
// go down. The result waits in the state until then.
void EndSoon(HWND dialog, INT_PTR result) {
  GroupSelectWindow& w = *Of(dialog);
  w.result = result;
  SetPanel(dialog, false);
  SetTimer(dialog, kEndTimer, kTimerPeriodMs, nullptr);
}

INT_PTR OnCommand(CalculatorState& c, HWND dialog, int id, int code) {
  GroupSelectWindow& w = *Of(dialog);
  switch (id) {
    case IDC_GROUP_LIST:
      if (code == LBN_SELCHANGE) ListChoice(c, dialog);
      return TRUE;
    case IDC_GROUP_NAME:
      // Typing raises the panel once. Text set by ShowName and typing with the panel already up
      // change nothing.
      if (code == EN_CHANGE && !w.filling && !w.panelUp) SetPanel(dialog, true);
      return TRUE;
    case IDC_GROUP_KEYBOARD:
      SetPanel(dialog, !w.panelUp);
      return TRUE;
    case IDOK:
      ConfirmGroupSelect(w.select, c.dynamic, EditText(dialog));
      EndSoon(dialog, kResultOk);
      return TRUE;
    case IDCANCEL:
      CancelGroupSelect(w.select, c.dynamic);
      EndSoon(dialog, kResultCancel);
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace

INT_PTR CALLBACK GroupSelectDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  CalculatorState& c = Calculator();
  SHInputDialog(dialog, message, wParam);
  // Read before WM_INITDIALOG is handled, so it is null for that message and for those that come
  // earlier. The panel is then forced down.
  const GroupSelectWindow* w = Of(dialog);
  // Follows SHInputDialog, which may bring up the panel for a focused edit control, so the state
  // in panelUp has the last word.
  SHSipPreference(dialog, w && w->panelUp ? SIP_UP : SIP_FORCEDOWN);
  switch (message) {
    case WM_INITDIALOG:
      Init(c, dialog, *reinterpret_cast<GroupSelectWindow*>(lParam));
      return FALSE;
    default:
      break;
  }
  if (!w) return FALSE;
  switch (message) {
    case WM_PAINT:
      Paint(c, dialog);
      return TRUE;
    case WM_ERASEBKGND:
      // Paint fills the whole client area itself, so a separate erase would only add flicker.
      return TRUE;
    case WM_COMMAND:
      return OnCommand(c, dialog, LOWORD(wParam), HIWORD(wParam));
    case WM_TIMER:
      // Timers repeat until killed. Killing this one first makes it fire once, so the list is not
      // refilled and the dialog is not ended twice.
      KillTimer(dialog, wParam);
      if (wParam == kShowTimer) FillAndShow(c, dialog);
      if (wParam == kEndTimer) EndDialog(dialog, w->result);
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace abacine
