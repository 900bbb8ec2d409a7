// The "Assign of group buttons" dialog (IDD_ASSIGN_BUTTONS): the picture drawn on a surface
// of the screen's size, the category and function lists, taps on the slots and on the drawn
// buttons.
#include "calc/shell/GroupDialog_win.h"

#include <windows.h>

#include <string>

#include "calc/keypad/DisplayFont_win.h"
#include "calc/keypad/DynaSkinFile.h"
#include "calc/keypad/Rect_win.h"
#include "calc/shell/CalculatorState_win.h"
#include "calc/shell/DataFiles_win.h"
#include "calc/shell/GroupSelect_win.h"
#include "calc/shell/MainWindow_win.h"
#include "platform/WideText.h"
#include "platform/shell/HandheldScreen_win.h"
#include "platform/shell/MessageBox_win.h"
#include "resources/abacine/AbacineResources.h"

namespace abacine {
namespace {

constexpr UINT_PTR kEndTimer = 1;     // ends the dialog
constexpr UINT_PTR kRedrawTimer = 2;  // redraws the main window
constexpr UINT kTimerPeriodMs = 10;
// Room for a list item's text, terminator included.
constexpr int kListTextChars = 64;
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// The window's state, stored with it at WM_INITDIALOG.
GroupDialogWindow& Of(HWND dialog) {
  // Valid only after Init has stored the pointer; every helper that calls this depends on that.
  return *reinterpret_cast<GroupDialogWindow*>(GetWindowLongPtrW(dialog, DWLP_USER));
}

// Makes a new font on each call; the caller has to delete it once it is no longer selected.
HFONT MakeTextFont(CalculatorState& c, int weight) {
  return CreateScaledFont(kSmallTextFont, weight, c.layout.screenHeight);
}

void Text(HDC dc, const Rect& r, std::u16string_view text, UINT align) {
  RECT area = ToRect(r);
  std::wstring w = wide::toWide(text);
  // DT_VCENTER works only together with DT_SINGLELINE. DT_NOPREFIX keeps an ampersand in a group
  // name from being drawn as an underline.
  DrawTextW(dc, w.c_str(), static_cast<int>(w.size()), &area, align | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

void Fill(HDC dc, const Rect& r, COLORREF colour) {
  RECT area = ToRect(r);
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &area, brush);
  DeleteObject(brush);
}

// The skin's function label picture of function into the cell.
void DrawSlot(CalculatorState& c, HDC dc, const Rect& cell, int32_t function) {
  // An index outside the sprite table is drawn as the empty label instead of reading past the
  // table.
  if (function < 0 || function >= kFunctionLabelCount) function = kFunctionEmpty;
  const Rect& label = c.layout.FunctionLabelSprites[function];
  // The size comes from the cell, which Init makes as large as the empty label, so source and
  // target match without stretching.
  BitBlt(dc, cell.left, cell.top, cell.right - cell.left, cell.bottom - cell.top, c.drawing.skin.dc, label.left,
         label.top, SRCCOPY);
}

// A drawn button: white under the skin's texture ANDed, or black under it ORed in the
// dark style, and its text.
void DrawStripButton(CalculatorState& c, const GroupDialogWindow& w, HDC dc, int32_t button) {
  const Rect& r = w.layout.stripButtons[button];
  const bool dark = c.skin.dialogDarkStyle == 1;
  // The fill has to come first, since the raster operation below combines the texture with what is
  // already there. White AND a texture pixel, or black OR one, gives that pixel: 0xFFFFFF &
  // 0x336699 is 0x336699.
  Fill(dc, r, dark ? kBlack : kWhite);
  const Rect& texture = c.layout.FunctionLabelSprites[kFunctionEmpty];
  BitBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, c.drawing.skin.dc, texture.left, texture.top,
         dark ? SRCPAINT : SRCAND);
  // Uses the font, text colour and transparent background that DrawTexts has set in dc.
  Text(dc, r, kStripButtonTexts[button], DT_CENTER);
}

void DrawTexts(CalculatorState& c, const GroupDialogWindow& w, HDC dc) {
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, static_cast<COLORREF>(c.skin.dialogTextColour));
  HFONT bold = MakeTextFont(c, FW_BOLD);
  // The font that was in dc is kept so that it can go back in before the last font made here is
  // deleted.
  HGDIOBJ oldFont = SelectObject(dc, bold);
  Text(dc, w.layout.title, kGroupDialogTitle, DT_CENTER);
  HFONT normal = MakeTextFont(c, FW_NORMAL);
  // Selecting the normal font releases the bold one, which may be deleted only when no device
  // context holds it.
  SelectObject(dc, normal);
  DeleteObject(bold);
  Text(dc, w.layout.nameLabel, kGroupNameLabel, DT_LEFT);
  Text(dc, w.layout.name, GroupName(c.dynamic, c.dynamic.currentGroup), DT_LEFT);
  Text(dc, w.layout.mainTitle, kMainTitle, DT_LEFT);
  Text(dc, w.layout.alternativeTitle, kAlternativeTitle, DT_LEFT);
  for (int32_t b = 0; b < kStripButtonCount; ++b) DrawStripButton(c, w, dc, b);
  SelectObject(dc, oldFont);
  DeleteObject(normal);
}

void DrawPicture(CalculatorState& c, const GroupDialogWindow& w) {
  HDC dc = w.picture.dc;
  // Without a surface or a loaded skin nothing is drawn and the picture keeps its former content.
  if (!dc || !c.drawing.skin.dc) return;
  // Background first, then slots, then texts and buttons, as each step paints over the one before.
  Fill(dc, Rect{0, 0, w.picture.width, w.picture.height}, c.drawing.dialogBackground);
  for (int32_t s = 0; s < kSlotsPerGroup; ++s) DrawSlot(c, dc, w.layout.slots[s], w.state.working[s]);
  DrawTexts(c, w, dc);
}

// Copies the finished picture straight to the window, without waiting for a WM_PAINT.
void ShowPicture(HWND dialog) {
  const GroupDialogWindow& w = Of(dialog);
  HDC dc = GetDC(dialog);
  BitBlt(dc, 0, 0, w.picture.width, w.picture.height, w.picture.dc, 0, 0, SRCCOPY);
  ReleaseDC(dialog, dc);
}

void Redraw(CalculatorState& c, HWND dialog) {
  DrawPicture(c, Of(dialog));
  ShowPicture(dialog);
}

void InvertOnScreen(HWND dialog, const Rect& r) {
  HDC dc = GetDC(dialog);
  // Inverts only the screen, not the stored picture, so the next ShowPicture removes the
  // highlight.
  PatBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, DSTINVERT);
  ReleaseDC(dialog, dc);
}

void MoveControl(HWND dialog, int id, const Rect& r) {
  SetWindowPos(GetDlgItem(dialog, id), HWND_TOP, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_SHOWWINDOW);
}

void AddListText(HWND list, std::u16string_view text) {
  std::wstring w = wide::toWide(text);
  SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(w.c_str()));
}

// List 1002 with the current category's names, the first selected.
void FillFunctionList(HWND dialog) {
  GroupDialogWindow& w = Of(dialog);
  HWND list = GetDlgItem(dialog, IDC_GROUP_FUNCTIONS);
  SendMessageW(list, LB_RESETCONTENT, 0, 0);
  // Reads the category from the state, so SelectCategory or OpenGroupDialog must have run before.
  for (int32_t n = 0; n < CategoryNameCount(w.state.category); ++n)
    AddListText(list, FunctionName(CategoryFunction(w.state.category, n)));
  // LB_SETCURSEL sends no LBN_SELCHANGE, so the state does not learn of this choice from the list.
  // It matches because SelectCategory also picks the first function.
  SendMessageW(list, LB_SETCURSEL, 0, 0);
}

void FillCategoryList(HWND dialog) {
  HWND list = GetDlgItem(dialog, IDC_GROUP_CATEGORIES);
  SendMessageW(list, LB_RESETCONTENT, 0, 0);
  // ReadListSelections uses the item's position as the category number, so the items must stand in
  // table order.
  for (const FunctionCategory& category : kFunctionCategories) AddListText(list, category.name);
  SendMessageW(list, LB_SETCURSEL, 0, 0);
}

// The selections of both lists into the state.
void ReadListSelections(HWND dialog) {
  GroupDialogWindow& w = Of(dialog);
  const LRESULT category = SendDlgItemMessageW(dialog, IDC_GROUP_CATEGORIES, LB_GETCURSEL, 0, 0);
  // The function list is refilled only when the category really changed. Otherwise each tap on a
  // function would refill the list and throw the choice back to the first name.
  if (category != LB_ERR && category != w.state.category) {
    SelectCategory(w.state, static_cast<int32_t>(category));
    FillFunctionList(dialog);
  }
  HWND functions = GetDlgItem(dialog, IDC_GROUP_FUNCTIONS);
  const LRESULT item = SendMessageW(functions, LB_GETCURSEL, 0, 0);
  // LB_GETTEXTLEN does not count the terminator, so at most 63 characters fit the buffer; a longer
  // text is skipped and the earlier function stays selected.
  if (item == LB_ERR || SendMessageW(functions, LB_GETTEXTLEN, item, 0) >= kListTextChars) return;
  wchar_t text[kListTextChars] = {};
  SendMessageW(functions, LB_GETTEXT, item, reinterpret_cast<LPARAM>(text));
  // The function is found by its text, so this does not depend on the order of the list's items.
  SelectFunctionByName(w.state, wide::fromWide(text));
}

void Init(CalculatorState& c, HWND dialog, GroupDialogWindow& w) {
  // Must come first: the list helpers below reach the state through Of.
  SetWindowLongPtrW(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(&w));
  w.dialog = dialog;
  w.result = IDCANCEL;
  SHINITDLGINFO info{SHIDIM_FLAGS, dialog, SHIDIF_FULLSCREENNOMENUBAR};
  SHInitDialog(&info);
  const KeypadLayout& l = c.layout;
  // The picture outlives the dialog, so the surface is made only at the first opening.
  if (!w.picture.dc) {
    HDC screen = GetDC(dialog);
    CreateSurface(w.picture, c.drawing.backBuffer.dc ? c.drawing.backBuffer.dc : screen, l.screenWidth, l.screenHeight);
    ReleaseDC(dialog, screen);
  }
  // Clears what an earlier opening left, as DrawPicture draws nothing while no skin is loaded.
  PatBlt(w.picture.dc, 0, 0, w.picture.width, w.picture.height, BLACKNESS);
  // Sets the category and working copy that FillFunctionList and DrawPicture read below.
  OpenGroupDialog(w.state, c.dynamic);
  // The empty label's size serves as the cell size for all slots.
  const Rect& label = l.FunctionLabelSprites[kFunctionEmpty];
  w.layout = ComputeGroupDialogLayout(l.screenHeight, label.right - label.left, label.bottom - label.top);
  FillCategoryList(dialog);
  FillFunctionList(dialog);
  DrawPicture(c, w);
  MoveControl(dialog, IDC_SET_GROUP, w.layout.setGroup);
  MoveControl(dialog, IDC_GROUP_CATEGORIES, w.layout.categoryList);
  MoveControl(dialog, IDC_GROUP_FUNCTIONS, w.layout.functionList);
  HandheldMoveWindow(dialog, 0, 0, l.screenWidth, l.screenHeight, TRUE);
  ReadListSelections(dialog);
}

void EndSoon(HWND dialog, INT_PTR result) {
  GroupDialogWindow& w = Of(dialog);
  w.result = result;
  // The dialog is not ended here but in OnTimer, about 10 ms later, so that the handler now
  // running, such as PenUp with its last Redraw, can finish with the window still open.
  SetTimer(dialog, kEndTimer, kTimerPeriodMs, nullptr);
}

bool Confirmed(HWND dialog, const char16_t* question) {
  // Both temporary strings live until the whole expression is done, so the views stay valid while
  // the message box is open.
  return HandheldMessageBox(dialog, wide::wideView(std::u16string(question)),
                            wide::wideView(std::u16string(kWarningCaption)), MB_YESNO) == IDYES;
}

void Ok(CalculatorState& c, HWND dialog) {
  GroupDialogWindow& w = Of(dialog);
  // The working copy has to be stored before saving, since the file is written from c.dynamic and
  // not from the working copy.
  ConfirmGroupDialog(w.state, c.dynamic);
  SaveDynamicButtons(DataFile(kDynaSkinFileName), c.dynamic, c.engine.angleUnit);
  EndSoon(dialog, IDOK);
}

void Cancel(CalculatorState& c, HWND dialog) {
  GroupDialogWindow& w = Of(dialog);
  // Also undoes what group switches stored meanwhile; the file is not written.
  CancelGroupDialog(w.state, c.dynamic);
  EndSoon(dialog, IDCANCEL);
}

// Clear and Reset change only the working copy, and only after a Yes; PenUp redraws afterwards.
void StripAction(CalculatorState& c, HWND dialog, StripButton button) {
  GroupDialogWindow& w = Of(dialog);
  switch (button) {
    case kStripClear:
      if (Confirmed(dialog, kClearQuestion)) ClearWorking(w.state);
      break;
    case kStripReset:
      if (Confirmed(dialog, kResetQuestion)) ResetWorking(w.state, c.dynamic);
      break;
    case kStripOk:
      Ok(c, dialog);
      break;
    case kStripCancel:
      Cancel(c, dialog);
      break;
    case kStripNone:
      break;
  }
}

void PenDown(HWND dialog, int x, int y) {
  GroupDialogWindow& w = Of(dialog);
  w.state.pressedButton = HitStripButton(w.layout, x, y);
  // A slot is looked up only when no strip button was hit, so at most one of the two is pressed.
  w.state.pressedSlot = w.state.pressedButton == kStripNone ? HitSlot(w.layout, x, y) : -1;
  if (w.state.pressedButton != kStripNone) InvertOnScreen(dialog, w.layout.stripButtons[w.state.pressedButton]);
  if (w.state.pressedSlot >= 0) InvertOnScreen(dialog, w.layout.slots[w.state.pressedSlot]);
}

// A tap takes effect where the pen went down and came up on the same slot or button.
void PenUp(CalculatorState& c, HWND dialog, int x, int y) {
  GroupDialogWindow& w = Of(dialog);
  const int32_t slot = w.state.pressedSlot;
  const StripButton button = w.state.pressedButton;
  // Cleared before any action runs, so one press is used once even if the action opens a message
  // box.
  w.state.pressedSlot = -1;
  w.state.pressedButton = kStripNone;
  // The pen did not go down on a slot or button, so there is no highlight to remove.
  if (slot < 0 && button == kStripNone) return;
  if (slot >= 0 && HitSlot(w.layout, x, y) == slot) AssignSlot(w.state, slot);
  // Removes the inversion before a question can appear, also when the pen was lifted elsewhere and
  // nothing takes effect.
  Redraw(c, dialog);
  if (button != kStripNone && HitStripButton(w.layout, x, y) == button) StripAction(c, dialog, button);
  // Shows what the strip action changed, such as the slots emptied by Clear.
  Redraw(c, dialog);
}

INT_PTR ControlCommand(CalculatorState& c, HWND dialog, int id, int code) {
  switch (id) {
    case IDC_GROUP_CATEGORIES:
    case IDC_GROUP_FUNCTIONS:
      // Other notifications of the lists, such as focus changes, are accepted without effect.
      if (code == LBN_SELCHANGE) ReadListSelections(dialog);
      return TRUE;
    case IDC_SET_GROUP: {
      GroupDialogWindow& w = Of(dialog);
      GroupSelectWindow select{};
      select.group = &w;
      RunDialog(c, IDD_SELECT_GROUP, dialog, GroupSelectDialogProc, reinterpret_cast<LPARAM>(&select));
      // Cancel in the selection dialog may have put the current group back, leaving the working
      // copy on another group; edits of an unchanged group survive.
      FollowCurrentGroup(w.state, c.dynamic);
      Redraw(c, dialog);
      // The main window is redrawn from the timer, after this command has returned.
      SetTimer(dialog, kRedrawTimer, kTimerPeriodMs, nullptr);
      return TRUE;
    }
    case IDCANCEL:  // the Escape key
      Cancel(c, dialog);
      return TRUE;
    default:
      return FALSE;
  }
}

bool OnTimer(CalculatorState& c, HWND dialog, UINT_PTR id) {
  GroupDialogWindow& w = Of(dialog);
  // Windows timers repeat until killed; both timers here are meant to fire once.
  KillTimer(dialog, id);
  if (id == kEndTimer) {
    // From here on RedrawGroupDialog sees no open dialog and does nothing.
    w.dialog = nullptr;
    EndDialog(dialog, w.result);
    ApplyFullScreen(c, c.window.mainWindow);
    return true;
  }
  if (id == kRedrawTimer) {
    SendMessageW(c.window.mainWindow, WM_CALC_REDRAW, 0, 0);
    return true;
  }
  return false;
}

}  // namespace

INT_PTR CALLBACK GroupDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  CalculatorState& c = Calculator();
  switch (message) {
    case WM_INITDIALOG:
      Init(c, dialog, *reinterpret_cast<GroupDialogWindow*>(lParam));
      return TRUE;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(dialog, &paint);
      const Surface& picture = Of(dialog).picture;
      // Repaints from the stored picture, so no slot or text is drawn again; a missing surface
      // leaves the window as it is.
      if (picture.dc) BitBlt(dc, 0, 0, picture.width, picture.height, picture.dc, 0, 0, SRCCOPY);
      EndPaint(dialog, &paint);
      return TRUE;
    }
    case WM_ERASEBKGND:
      // The background need not be erased, as WM_PAINT covers it with the picture; erasing it
      // first would flicker.
      return TRUE;
    case WM_LBUTTONDOWN:
      // The casts to short keep the sign: a coordinate of 0xFFFF is -1, not 65535.
      PenDown(dialog, static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
      return TRUE;
    case WM_LBUTTONUP:
      PenUp(c, dialog, static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
      return TRUE;
    case WM_COMMAND:
      return ControlCommand(c, dialog, LOWORD(wParam), HIWORD(wParam));
    case WM_TIMER:
      return OnTimer(c, dialog, wParam) ? TRUE : FALSE;
    default:
      return FALSE;
  }
}

void RedrawGroupDialog(CalculatorState& c, const GroupDialogWindow& w) {
  // Does nothing while the dialog is closed, when w.dialog is null.
  if (w.dialog) Redraw(c, w.dialog);
}

void ReleaseGroupDialogSurface(GroupDialogWindow& w) {
  ReleaseSurface(w.picture);
}

}  // namespace abacine
