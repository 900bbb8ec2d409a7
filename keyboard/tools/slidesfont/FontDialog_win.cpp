// The "Choose Font" dialog procedure: it fills the lists, translates the choices into
// the font rules, and remakes the preview font after each one.
#include "keyboard/tools/slidesfont/FontDialog_win.h"

#include <algorithm>
#include <string>

#include "keyboard/common/KeyboardFonts_win.h"
#include "keyboard/tools/slidesfont/SlidesFontIds.h"
#include "platform/WideText.h"
#include "platform/shell/MessageBox_win.h"
#include "platform/sip/InputPanel_win.h"

namespace zendra {
namespace {

// Runs the font dialog around one FontDialogApp, whose address WM_INITDIALOG puts in the dialog's
// user slot; the other handlers fetch it from there, so it must outlive the dialog. Initialization
// fills the boxes, loads the stored choice, shows it and fits the dialog to the visible area.
// After that each control notification goes through Choose to the font rules, and a true result
// makes ShowPreview build a new font. FinishFontDialog comes after closing, as it deletes the font
// the preview was using.
FontDialogApp& DialogApp(HWND dialog) {
  return *reinterpret_cast<FontDialogApp*>(GetWindowLongPtrW(dialog, DWLP_USER));
}

int CALLBACK AddFamily(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM box) {
  const std::u16string name =
      wide::fromWide(std::wstring_view(font->lfFaceName, wide::boundedLength(font->lfFaceName, LF_FACESIZE)));
  if (!ListedFontFamily(name)) return 1;
  HWND list = reinterpret_cast<HWND>(box);
  // The enumeration can report a name more than once, so a name already in the list is not added
  // again.
  if (SendMessageW(list, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(font->lfFaceName)) ==
      CB_ERR) {
    SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(font->lfFaceName));
  }
  // Nonzero continues the enumeration; the skipped families return 1 too for that reason.
  return 1;
}

void FillFaces(HWND dialog) {
  HDC screen = GetDC(nullptr);
  // With no family name given, the callback gets one font of each family rather than every style.
  EnumFontFamiliesW(screen, nullptr, AddFamily, reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDC_FACE)));
  ReleaseDC(nullptr, screen);
}

void FillSizes(HWND dialog) {
  HWND box = GetDlgItem(dialog, IDC_POINTS);
  for (std::uint32_t points : kSlidesFontSizes) {
    // Added in the order of kSlidesFontSizes. Choose later passes the selected index, not the
    // text, to ChooseSize, so the order in the box matters.
    const LRESULT index =
        SendMessageW(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide::toWide(SizeText(points)).c_str()));
    if (index >= 0) SendMessageW(box, CB_SETITEMDATA, static_cast<WPARAM>(index), points);
  }
}

// The preview shows the face name in a font made anew; the old one goes once replaced.
void ShowPreview(HWND dialog, FontDialogApp& app) {
  const SlidesFontChoice& c = app.choice;
  HFONT font = MakeFont(wide::toWide(c.face).c_str(), c.points, c.bold, c.italic);
  HWND preview = GetDlgItem(dialog, IDC_PREVIEW);
  // No redraw is asked for here, because setting the text next repaints the control.
  SendMessageW(preview, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  SetWindowTextW(preview, wide::toWide(PreviewText(c)).c_str());
  // Deleted only now that the control holds the new font; a font still in use must not be deleted.
  // The control does not own its font, so the app has to.
  if (app.preview) DeleteObject(app.preview);
  app.preview = font;
}

// Setting texts and check marks from code sends no CBN_SELCHANGE or BN_CLICKED, so showing the
// choice does not write it again.
void ShowChoice(HWND dialog, FontDialogApp& app) {
  SetDlgItemTextW(dialog, IDC_FACE, wide::toWide(app.choice.face).c_str());
  SetDlgItemTextW(dialog, IDC_POINTS, wide::toWide(SizeText(app.choice.points)).c_str());
  CheckDlgButton(dialog, IDC_BOLD, app.choice.bold ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(dialog, IDC_ITALIC, app.choice.italic ? BST_CHECKED : BST_UNCHECKED);
  ShowPreview(dialog, app);
}

RECT RectIn(HWND dialog, HWND control) {
  RECT r;
  GetWindowRect(control, &r);
  // A null source window means screen coordinates; the two points are the rectangle's corners.
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

// Ends a control at right and bottom when it reaches further; the top left stays.
void EndControlAt(HWND control, const RECT& box, LONG right, LONG bottom) {
  // The minimum means a control is only ever shortened. A box from 10 to 200 with right at 180
  // becomes 170 wide; with right at 220 it stays as it is.
  right = std::min(right, box.right);
  bottom = std::min(bottom, box.bottom);
  // Also leaves the control alone when nothing would remain of it.
  if ((right == box.right && bottom == box.bottom) || right <= box.left || bottom <= box.top) return;
  SetWindowPos(control, nullptr, 0, 0, right - box.left, bottom - box.top, SWP_NOMOVE | SWP_NOZORDER);
}

constexpr LONG kShortGap = 2;  // pixels between the rows of a short dialog

void MoveControl(HWND control, LONG left, LONG top) {
  SetWindowPos(control, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

// The face box reaches to the Done button, the margin of the preview's left edge
// before it: a long face name shows whole where there is room.
void FitFaceBox(HWND dialog, LONG margin) {
  HWND face = GetDlgItem(dialog, IDC_FACE);
  HWND done = GetDlgItem(dialog, kDoneButtonId);
  if (!face || !done) return;
  const RECT f = RectIn(dialog, face);
  const RECT d = RectIn(dialog, done);
  if (d.top >= f.bottom || d.left - margin <= f.left) return;
  SetWindowPos(face, nullptr, 0, 0, d.left - margin - f.left, f.bottom - f.top, SWP_NOMOVE | SWP_NOZORDER);
}

// A dialog too short for its preview has "Italic" beside "Bold" and the preview close
// under them. Returns whether it is such a dialog.
bool FitShortDialog(HWND dialog, const RECT& client, LONG margin) {
  HWND bold = GetDlgItem(dialog, IDC_BOLD);
  HWND italic = GetDlgItem(dialog, IDC_ITALIC);
  HWND preview = GetDlgItem(dialog, IDC_PREVIEW);
  if (!bold || !italic || !preview) return false;
  const RECT b = RectIn(dialog, bold);
  const RECT p = RectIn(dialog, preview);
  if (p.bottom + margin <= client.bottom) return false;
  MoveControl(italic, b.right + margin, b.top);
  MoveControl(preview, p.left, b.bottom + kShortGap);
  return true;
}

// In a dialog smaller than its template the controls stay where they are: the face box
// ends before the Done button, the preview inside the dialog with the margin it has on
// the left, above the raised keyboard.
void KeepControlsInside(HWND dialog) {
  RECT client;
  GetClientRect(dialog, &client);
  HWND preview = GetDlgItem(dialog, IDC_PREVIEW);
  const LONG margin = RectIn(dialog, preview).left;
  FitFaceBox(dialog, margin);
  const LONG bottomMargin = FitShortDialog(dialog, client, margin) ? kShortGap : margin;
  const RECT p = RectIn(dialog, preview);
  EndControlAt(preview, p, client.right - margin, client.bottom - bottomMargin);
}

void PlaceDialog(HWND dialog) {
  const RECT area = FitVisibleArea();
  MoveWindow(dialog, area.left, area.top, area.right - area.left, area.bottom - area.top, TRUE);
  // After the move, because it measures the new client area.
  KeepControlsInside(dialog);
}

// A tap on a box's text opens its list, as a tap on its arrow does: once the pen is
// up, so that the list stays open.
LRESULT CALLBACK OpenListFromText(HWND field, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
  // Posted, so that the list opens after the field has finished with this button message.
  if (message == WM_LBUTTONUP) PostMessageW(GetParent(field), CB_SHOWDROPDOWN, TRUE, 0);
  // A subclass has to be removed before its window is gone.
  if (message == WM_NCDESTROY) RemoveWindowSubclass(field, OpenListFromText, 0);
  return DefSubclassProc(field, message, wParam, lParam);
}

void OpenListsFromText(HWND dialog) {
  for (int id : {IDC_FACE, IDC_POINTS}) {
    // The text field is the box's child window; a box without one is skipped.
    if (HWND field = GetWindow(GetDlgItem(dialog, id), GW_CHILD)) SetWindowSubclass(field, OpenListFromText, 0, 0);
  }
}

void InitializeDialog(HWND dialog, FontDialogApp& app) {
  SHINITDLGINFO init{SHIDIM_FLAGS, dialog, SHIDIF_DONEBUTTON};
  // A failure is reported but does not stop the dialog; the same holds for the menu bar below.
  if (!SHInitDialog(&init)) HandheldMessageBox(dialog, kFontInitDialogFailed, kFontDialogCaption, MB_OKCANCEL);
  SHMENUBARINFO bar{};
  bar.cbSize = sizeof bar;
  bar.hwndParent = dialog;
  bar.dwFlags = SHCMBF_EMPTYBAR;
  if (!SHFindMenuBar(dialog) && !SHCreateMenuBar(&bar)) {
    HandheldMessageBox(dialog, kFontMenuBarFailed, kFontDialogCaption, MB_OKCANCEL);
  }
  SHSipPreference(dialog, SIP_UP);
  ScreenPixelsPerInch();
  FillFaces(dialog);
  FillSizes(dialog);
  OpenListsFromText(dialog);
  // The size must be set before the shell functions get the structure on WM_ACTIVATE and
  // WM_SETTINGCHANGE.
  app.activation.cbSize = sizeof app.activation;
  app.choice = LoadSlidesFontChoice(app.store, app.settings);
  ShowChoice(dialog, app);
  // Last, once the Done button that the face box must avoid has been asked for.
  PlaceDialog(dialog);
}

// The text of the chosen item of a box; empty when none is chosen.
std::u16string ChosenText(HWND dialog, int control) {
  // Read from the list and not from the box's text, which can still be the old one during
  // CBN_SELCHANGE.
  HWND box = GetDlgItem(dialog, control);
  const LRESULT index = SendMessageW(box, CB_GETCURSEL, 0, 0);
  const LRESULT length = index < 0 ? CB_ERR : SendMessageW(box, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
  if (length < 0) return u"";
  // One more than the length, for the terminator that CB_GETLBTEXT writes; the return below cuts
  // it off again.
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  SendMessageW(box, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
  return wide::fromWide(std::wstring_view(text.c_str(), wide::boundedLength(text.c_str(), text.size())));
}

void Close(HWND dialog, FontDialogApp& app) {
  // EndDialog is only for modal dialogs; a modeless one has to be destroyed.
  if (app.modeless) {
    DestroyWindow(dialog);
  } else {
    EndDialog(dialog, IDOK);
  }
}

// One choice; true when the preview is to be made again.
bool Choose(HWND dialog, int control, int code, FontDialogApp& app) {
  // For face and size the rules decide whether the preview changes; bold and italic always ask for
  // a new one. Other notifications fall through to false.
  if (control == IDC_FACE && code == CBN_SELCHANGE)
    return ChooseFace(app.store, app.settings, app.choice, ChosenText(dialog, IDC_FACE));
  if (control == IDC_POINTS && code == CBN_SELCHANGE) {
    const int index = static_cast<int>(SendDlgItemMessageW(dialog, IDC_POINTS, CB_GETCURSEL, 0, 0));
    return ChooseSize(app.store, app.settings, app.choice, index);
  }
  const bool ticked = IsDlgButtonChecked(dialog, control) == BST_CHECKED;
  if (control == IDC_BOLD && code == BN_CLICKED) {
    ChooseBold(app.store, app.settings, app.choice, ticked);
    return true;
  }
  if (control == IDC_ITALIC && code == BN_CLICKED) {
    ChooseItalic(app.store, app.settings, app.choice, ticked);
    return true;
  }
  return false;
}

INT_PTR CALLBACK FontDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      // Must come before the first DialogApp call, which reads this slot.
      SetWindowLongPtrW(dialog, DWLP_USER, lParam);
      InitializeDialog(dialog, DialogApp(dialog));
      return TRUE;
    case WM_COMMAND:
      // Cancel closes just as OK does: the choices are already written and nothing is taken back.
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
        Close(dialog, DialogApp(dialog));
      } else if (Choose(dialog, LOWORD(wParam), HIWORD(wParam), DialogApp(dialog))) {
        ShowPreview(dialog, DialogApp(dialog));
      }
      return TRUE;
    case WM_ACTIVATE:
      SHHandleWMActivate(dialog, wParam, lParam, &DialogApp(dialog).activation, 0);
      return FALSE;
    case WM_SETTINGCHANGE:
      SHHandleWMSettingChange(dialog, wParam, lParam, &DialogApp(dialog).activation);
      // The visible area may have changed, as when the input panel goes up or down, so the dialog
      // is fitted again.
      if (wParam == kSettingSipInfo || wParam == kSettingChangeReset) PlaceDialog(dialog);
      return FALSE;
  }
  return FALSE;
}

}  // namespace

INT_PTR RunFontDialog(FontDialogApp& app, bool modeless) {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  HRSRC found = FindResourceW(instance, MAKEINTRESOURCEW(IDD_CHOOSE_FONT), RT_DIALOG);
  HGLOBAL loaded = found ? LoadResource(instance, found) : nullptr;
  const auto* dialogTemplate = static_cast<const DLGTEMPLATE*>(loaded ? LockResource(loaded) : nullptr);
  // The same -1 that a modal dialog returns when it can't be created. A modeless one gives 0 in
  // that case.
  if (!dialogTemplate) return -1;
  // Set before the dialog exists, since Close reads it to choose how to end.
  app.modeless = modeless;
  const LPARAM param = reinterpret_cast<LPARAM>(&app);
  if (modeless) {
    return reinterpret_cast<INT_PTR>(
        CreateDialogIndirectParamW(instance, dialogTemplate, nullptr, FontDialogProc, param));
  }
  return DialogBoxIndirectParamW(instance, dialogTemplate, nullptr, FontDialogProc, param);
}

void FinishFontDialog(FontDialogApp& app) {
  PostToClient(kRendezvousClientFontMsg);
  if (app.preview) DeleteObject(app.preview);
  // Cleared so that a later call does not delete the font twice.
  app.preview = nullptr;
}

}  // namespace zendra
