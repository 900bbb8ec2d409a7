// The definition dialog: direction list, key field and expansion text; the Specials
// menu; the checks on OK and the changes to the store and the open list.
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cwchar>

#include <string>

#include "keyboard/common/ActionCode.h"
#include "keyboard/slides/SlideDefinition.h"
#include "keyboard/slides/SlidesEditor_win.h"
#include "keyboard/slides/SlidesResources.h"
#include "keyboard/slides/SpecialsMenu.h"
#include "platform/WideText.h"
#include "platform/shell/HandheldShell_win.h"
#include "platform/shell/MessageBox_win.h"
#include "platform/sip/InputPanel_win.h"

namespace zendra {
namespace {

constexpr int kMargin = 7;
constexpr int kFromGap = 12;
constexpr int kKeyGap = 5;
// Taken off the room below the direction list before LayOut counts text lines. With an edge of 2
// pixels the text field then keeps at least 5 pixels free above and below, as long as one line
// fits.
constexpr int kTextRoomLess = 14;
// Stands for a letter slide whose letter is still to be entered. SetUpKey opens the key field on
// this value, and OnOk hands it to CheckDefinition when the field is empty.
constexpr std::uint16_t kNoLetter = 255;

// The dialog's working copy of the key being defined. It lives on the stack of
// RunDefinitionDialog, so Cancel drops it and leaves the store as it was.
struct DefinitionState {
  // Borrowed from the caller and used until the dialog closes, so it must outlive the dialog.
  DefinitionRequest* request = nullptr;
  std::uint32_t direction = 0;
  std::uint16_t code = 0;
  std::uint16_t parameter = kNoLetter;
  std::u16string keyText;  // the key column of a new row
  // True just for a letter slide that came without its letter. It is also what lets OnKeyChanged
  // react to the key field.
  bool keyChoosable = false;
  SHACTIVATEINFO activation = ActivationRecord();
};

// What the dialog's functions work on: its state and the editor.
struct DefinitionContext {
  DefinitionState& state;
  SlidesEditor& editor;
};

// The state a dialog was opened with: RunDefinitionDialog owns it and outlives the
// window, which holds it from WM_INITDIALOG to WM_NCDESTROY; null outside that span.
DefinitionState* StateOf(HWND dialog) {
  return reinterpret_cast<DefinitionState*>(GetWindowLongPtrW(dialog, DWLP_USER));
}

// The reported length leaves out the terminating zero, so the buffer is one longer and is cut back
// afterwards. An empty field gives a buffer of one and an empty result.
std::u16string FieldText(HWND field) {
  const int length = GetWindowTextLengthW(field);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  GetWindowTextW(field, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(length));
  return wide::fromWide(text);
}

void ChooseDirection(const DefinitionContext& c, std::uint32_t direction) {
  c.state.direction = direction;
  if (c.state.request->directionChoosable) c.state.keyText = std::u16string(DirectionShortName(direction));
}

void SetUpDirection(const DefinitionContext& c, HWND dialog) {
  HWND combo = GetDlgItem(dialog, IDC_DEF_DIRECTION);
  for (const DirectionName& d : kDirectionNames) {
    const LRESULT item =
        SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide::toWide(d.longName).c_str()));
    SendMessageW(combo, CB_SETITEMDATA, static_cast<WPARAM>(item), d.code);
  }
  if (c.state.direction != 0) {
    SendMessageW(combo, CB_SETCURSEL, c.state.direction - 1, 0);
    if (!c.state.request->directionChoosable) EnableWindow(combo, FALSE);
    ChooseDirection(c, c.state.direction);
  } else {
    SendMessageW(combo, CB_SETCURSEL, 0, 0);
    ChooseDirection(c, kDirectionNorth);
    SetFocus(combo);
  }
}

void SetUpKey(const DefinitionContext& c, HWND dialog) {
  HWND field = GetDlgItem(dialog, IDC_DEF_KEY);
  SendMessageW(field, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
  if (c.state.code != kActionChar) {
    SetWindowTextW(field, wide::toWide(KeyNameText(c.state.code, c.state.parameter)).c_str());
    SendMessageW(field, EM_SETREADONLY, TRUE, 0);
    return;
  }
  if (c.state.parameter == kNoLetter) {
    c.state.keyChoosable = true;
    SendMessageW(field, EM_LIMITTEXT, 1, 0);
    SetFocus(field);
    return;
  }
  const wchar_t text[2] = {static_cast<wchar_t>(c.state.parameter), 0};
  SetWindowTextW(field, text);
  SendMessageW(field, EM_SETREADONLY, TRUE, 0);
  if (!c.state.request->directionChoosable) c.state.keyText.assign(1, static_cast<char16_t>(c.state.parameter));
}

void SetUpText(const DefinitionContext& c, HWND dialog) {
  HWND text = GetDlgItem(dialog, IDC_DEF_TEXT);
  SendMessageW(text, WM_SETFONT, reinterpret_cast<WPARAM>(c.editor.slidesFont), FALSE);
  SendMessageW(text, EM_LIMITTEXT, kMaxExpansionText, 0);
  if (!c.state.request->add) {
    const Slide* s = GetSlide(c.editor.slides.store, c.state.request->index);
    if (s != nullptr) SetWindowTextW(text, wide::toWide(TextForField(s->text)).c_str());
  }
}

// The top row: the direction list, "from" and the key field, bottom-aligned. Where the
// key field would reach the Done button, "from" and the field go on a line of their
// own under the list. Returns the bottom of the row.
int LayOutKeyRow(const DefinitionContext& c, HWND dialog, const RECT& client) {
  HFONT font = c.editor.tahoma9Bold;
  const int border = GetSystemMetrics(SM_CXEDGE);
  HWND combo = GetDlgItem(dialog, IDC_DEF_DIRECTION);
  const int comboWidth = GetSystemMetrics(SM_CXVSCROLL) + 2 * border + TextSize(dialog, font, L"South_westx").cx;
  MoveWindow(combo, kMargin, kMargin, comboWidth, 200, TRUE);
  RECT comboRect;
  GetWindowRect(combo, &comboRect);
  const int listBottom = kMargin + (comboRect.bottom - comboRect.top);
  const SIZE from = TextSize(dialog, font, L"from");
  const SIZE letter = TextSize(dialog, font, L"W");
  const int keyHeight = letter.cy + 2 * border + letter.cy / 4;
  const int keyWidth = c.state.code == kActionChar ? WidestCharacter(dialog, font) + 2 * border
                                                   : TextSize(dialog, font, L"<wideright>x").cx + 2 * border;
  int fromLeft = kMargin + comboWidth + kFromGap;
  int rowBottom = listBottom;
  const RECT done = DoneButtonRect(dialog);
  const int limit = IsRectEmpty(&done) ? client.right : done.left;
  if (fromLeft + from.cx + kKeyGap + keyWidth + kMargin > limit) {
    fromLeft = kMargin;
    rowBottom = listBottom + kKeyGap + keyHeight;
  }
  MoveWindow(GetDlgItem(dialog, IDC_DEF_FROM), fromLeft, rowBottom - from.cy, from.cx, from.cy, TRUE);
  MoveWindow(GetDlgItem(dialog, IDC_DEF_KEY), fromLeft + from.cx + kKeyGap, rowBottom - keyHeight, keyWidth, keyHeight,
             TRUE);
  return rowBottom;
}

void LayOut(const DefinitionContext& c, HWND dialog) {
  PlaceWindow(dialog);
  RECT client;
  GetClientRect(dialog, &client);
  const int border = GetSystemMetrics(SM_CXEDGE);
  const int rowBottom = LayOutKeyRow(c, dialog, client);
  // A whole number of lines of the slides font, centred in the room below the row.
  const int line = std::max<int>(1, TextSize(dialog, c.editor.slidesFont, L"W").cy);
  const int room = client.bottom - rowBottom;
  const int lines = std::max(1, (room - kTextRoomLess) / line);
  const int height = lines * line + 2 * border;
  MoveWindow(GetDlgItem(dialog, IDC_DEF_TEXT), kMargin, rowBottom + (room - height) / 2, client.right - 2 * kMargin,
             height, TRUE);
}

// ---- Specials menu ------------------------------------------------------------------

HMENU BuildSpecialsMenu() {
  HMENU menu = CreatePopupMenu();
  for (std::size_t m = 0; m < kSpecialSubmenuCount; ++m) {
    HMENU sub = CreatePopupMenu();
    const SpecialSubmenu& submenu = kSpecialSubmenus[m];
    for (std::size_t i = 0; i < submenu.count; ++i) {
      const SpecialItem& item = submenu.items[i];
      if (item.kind == SpecialKind::Separator) {
        AppendMenuW(sub, MF_SEPARATOR, 0, nullptr);
      } else {
        // The command is made from the submenu and item positions, separators counted too, so that
        // SpecialItemOf can find the item again. Both must use the same table order.
        AppendMenuW(sub, MF_STRING, SpecialCommandOf(m, i), reinterpret_cast<const wchar_t*>(item.text));
      }
    }
    // An attached submenu belongs to the parent menu, so the single DestroyMenu in SpecialsMenu
    // frees them all.
    AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(sub), reinterpret_cast<const wchar_t*>(submenu.text));
  }
  return menu;
}

// The text the chosen item inserts, or empty.
std::u16string SpecialsMenu(HWND dialog) {
  HMENU menu = BuildSpecialsMenu();
  RECT bar{};
  HWND menuBar = SHFindMenuBar(dialog);
  if (menuBar != nullptr) {
    GetWindowRect(menuBar, &bar);
  } else {
    GetWindowRect(dialog, &bar);
    // Without a menu bar the menu opens upwards from the bottom edge of the dialog, as the menu is
    // aligned by its bottom.
    bar.top = bar.bottom;
  }
  // TPM_RETURNCMD makes the call wait and return the chosen command, or 0 when the menu is closed
  // without a choice. No WM_COMMAND is sent for these items.
  const UINT command = static_cast<UINT>(
      TrackPopupMenu(menu, TPM_RETURNCMD | TPM_BOTTOMALIGN | TPM_LEFTALIGN, bar.left, bar.top, 0, dialog, nullptr));
  DestroyMenu(menu);
  const SpecialItem* item = SpecialItemOf(command);
  if (item == nullptr) return std::u16string();
  switch (item->kind) {
    case SpecialKind::Token:
      return item->token;
    case SpecialKind::Unicode: {
      std::u16string picked;
      return RunPickUnicode(dialog, &picked) ? picked : std::u16string();
    }
    case SpecialKind::Launch:
      return LaunchToken(ChooseFile());
    case SpecialKind::Separator:
      break;
  }
  return std::u16string();
}

// Inserts the text at the caret over the selection, as one undoable edit.
void InsertIntoText(HWND dialog, const std::u16string& token) {
  // Replacing the selection with nothing would delete it, so a cancelled choice has to stop here.
  if (token.empty()) return;
  HWND text = GetDlgItem(dialog, IDC_DEF_TEXT);
  DWORD start = 0;
  DWORD end = 0;
  SendMessageW(text, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  std::size_t caret = 0;
  const std::u16string current = FieldText(text);
  const std::u16string after = InsertAtCaret(current, start, end, token, kMaxExpansionText, &caret);
  // The caret position after the insertion shows how much of the token fits: a start of 4 and a
  // caret of 9 mean its first 5 characters. The start is held to the text length so that the
  // difference stays right.
  const std::size_t inserted = caret - std::min<std::size_t>(start, current.size());
  SendMessageW(text, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(wide::toWide(token.substr(0, inserted)).c_str()));
  SetFocus(text);
}

// ---- OK -------------------------------------------------------------------------

void ApplyToStore(const DefinitionContext& c, const std::u16string& text) {
  DefinitionRequest& r = *c.state.request;
  SlideStore& store = c.editor.slides.store;
  SlideListState& list = *r.list;
  if (!r.add) {
    const Slide* s = GetSlide(store, r.index);
    if (s != nullptr && s->direction == c.state.direction && s->code == c.state.code &&
        s->parameter == c.state.parameter) {
      ReplaceSlideText(store, r.index, text);
      ShowListRows(list, r.row);
      return;
    }
    RemoveSlide(store, r.index);
    if (r.row >= 0 && static_cast<std::size_t>(r.row) < list.rows.size()) list.rows.erase(list.rows.begin() + r.row);
  }
  const std::int32_t index = AddSlide(store, c.state.direction, c.state.code, c.state.parameter, text);
  const Slide& added = store.slides[static_cast<std::size_t>(index)];
  const bool matches = (list.filter.direction == kAnyDirection || list.filter.direction == added.direction) &&
                       (list.filter.code == kAnyCode || list.filter.code == added.code) &&
                       (list.filter.parameter == kAnyParameter || list.filter.parameter == added.parameter);
  if (!matches) return ShowListRows(list, -1);
  const std::size_t at = InsertRowPosition(store, list.rows, index);
  list.rows.insert(list.rows.begin() + static_cast<std::ptrdiff_t>(at), ListRow{index, c.state.keyText});
  ShowListRows(list, static_cast<std::ptrdiff_t>(at));
}

void OnOk(const DefinitionContext& c, HWND dialog) {
  DefinitionInput input;
  input.direction = c.state.direction;
  input.code = c.state.code;
  input.parameter = c.state.parameter;
  if (c.state.keyChoosable && FieldText(GetDlgItem(dialog, IDC_DEF_KEY)).empty()) input.parameter = kNoLetter;
  input.text = FieldText(GetDlgItem(dialog, IDC_DEF_TEXT));
  std::u16string stored;
  const DefinitionCheck check = CheckDefinition(input, &stored);
  if (check != DefinitionCheck::Ok) {
    HandheldMessageBox(dialog, reinterpret_cast<const wchar_t*>(DefinitionMessage(check)),
                       reinterpret_cast<const wchar_t*>(kCannotSaveCaption), MB_OK);
    return;
  }
  ApplyToStore(c, stored);
  SHSipPreference(dialog, SIP_DOWN);
  EndDialog(dialog, IDOK);
}

void OnKeyChanged(const DefinitionContext& c, HWND dialog) {
  if (!c.state.keyChoosable) return;
  const std::u16string text = FieldText(GetDlgItem(dialog, IDC_DEF_KEY));
  if (text.empty()) {
    c.state.parameter = kNoLetter;
    return;
  }
  if (!IsLetterKey(text[0])) {
    HandheldMessageBox(dialog, reinterpret_cast<const wchar_t*>(kSpaceKeyText),
                       reinterpret_cast<const wchar_t*>(kSetLetterCaption), MB_OK);
    SetDlgItemTextW(dialog, IDC_DEF_KEY, L"");
    return;
  }
  c.state.code = kActionChar;
  c.state.parameter = text[0];
  c.state.keyText = text.substr(0, 1);
  SetFocus(GetDlgItem(dialog, IDC_DEF_TEXT));
}

void OnCommand(const DefinitionContext& c, HWND dialog, int id, int notification) {
  switch (id) {
    case IDOK:
      return OnOk(c, dialog);
    case IDCANCEL:
      SHSipPreference(dialog, SIP_DOWN);
      EndDialog(dialog, IDCANCEL);
      return;
    case IDC_CMD_SPECIALS:
      return InsertIntoText(dialog, SpecialsMenu(dialog));
    case IDC_DEF_DIRECTION:
      if (notification == CBN_SETFOCUS) SHSipPreference(dialog, SIP_UP);
      if (notification == CBN_SELCHANGE && c.state.request->directionChoosable) {
        const LRESULT item = SendDlgItemMessageW(dialog, id, CB_GETCURSEL, 0, 0);
        ChooseDirection(c, static_cast<std::uint32_t>(
                               SendDlgItemMessageW(dialog, id, CB_GETITEMDATA, static_cast<WPARAM>(item), 0)));
        SetFocus(GetDlgItem(dialog, IDC_DEF_TEXT));
      }
      return;
    case IDC_DEF_KEY:
      if (notification == EN_CHANGE) OnKeyChanged(c, dialog);
      return;
    default:
      return;
  }
}

BOOL Init(const DefinitionContext& c, HWND dialog) {
  StoreEditorWindow(dialog);
  SetWindowTextW(dialog, L"");
  FitMenuBar(SetUpDialog(dialog, IDM_DEFINE_SLIDE, L"Zendra Slides"));
  SHSipPreference(dialog, SIP_UP);
  for (int id : {IDC_DEF_DIRECTION, IDC_DEF_FROM, IDC_DEF_KEY})
    SendDlgItemMessageW(dialog, id, WM_SETFONT, reinterpret_cast<WPARAM>(c.editor.tahoma9Bold), FALSE);
  SetUpText(c, dialog);
  LayOut(c, dialog);
  SetUpDirection(c, dialog);
  SetUpKey(c, dialog);
  const HWND focus = GetFocus();
  if (focus == nullptr || GetParent(focus) != dialog) SetFocus(GetDlgItem(dialog, IDC_DEF_TEXT));
  return FALSE;
}

INT_PTR CALLBACK DefinitionProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) SetWindowLongPtrW(dialog, DWLP_USER, lParam);
  DefinitionState* state = StateOf(dialog);
  if (state == nullptr) return FALSE;  // before WM_INITDIALOG
  const DefinitionContext c{*state, Editor()};
  switch (message) {
    case WM_NCDESTROY:
      SetWindowLongPtrW(dialog, DWLP_USER, 0);
      return FALSE;
    case WM_INITDIALOG:
      return Init(c, dialog);
    case WM_COMMAND:
      OnCommand(c, dialog, LOWORD(wParam), HIWORD(wParam));
      return TRUE;
    case WM_ACTIVATE:
      SHHandleWMActivate(dialog, wParam, lParam, &c.state.activation, 0);
      return FALSE;
    case WM_SETTINGCHANGE:
      if (wParam == kSettingSipInfo || wParam == kSettingChangeReset) LayOut(c, dialog);
      SHHandleWMSettingChange(dialog, wParam, lParam, &c.state.activation);
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace

bool RunDefinitionDialog(HWND owner, DefinitionRequest& request) {
  DefinitionState state;
  state.request = &request;
  state.direction = request.direction;
  state.code = request.code;
  state.parameter = request.parameter;
  // The modal window is gone before this returns, so the state outlives it.
  const INT_PTR result = RunDialog(IDD_DEFINE_SLIDE, owner, DefinitionProc, reinterpret_cast<LPARAM>(&state));
  return result == IDOK;
}

}  // namespace zendra
