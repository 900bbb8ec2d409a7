// The slide list window: a header field that chooses the direction, letter or special
// key, and the list of the matching slides (a virtual list view over the rows kept in
// SlideListState) with the commands Edit, Add, Del, Move up and Move down.
#include <windows.h>

#include <commctrl.h>

#include <algorithm>

#include "keyboard/common/ActionCode.h"
#include "keyboard/common/RendezvousBlock.h"
#include "keyboard/common/Rendezvous_win.h"
#include "keyboard/slides/SlideDefinition.h"
#include "keyboard/slides/SlidesEditor_win.h"
#include "keyboard/slides/SlidesResources.h"
#include "platform/WideText.h"
#include "platform/shell/HandheldShell_win.h"
#include "platform/shell/MessageBox_win.h"
#include "platform/sip/InputPanel_win.h"

namespace zendra {
namespace {

// Runs the modal window that lists the slides matching one filter and carries out the commands on
// them. RunSlideList keeps the state in its own frame, and Init publishes it through gList for the
// window procedures. A change in the header field replaces the filter and rebuilds the rows; a
// command works on the selected row, changes the store and then the rows. The list view holds no
// texts but asks OnListNotify for each cell, which reads gList->rows and the store. Whoever
// changes the rows must therefore call ShowListRows, which brings the item count, selection and
// picture back in step.
constexpr int kLabelLeft = 3;
constexpr int kDirectionFieldTop = 12;
constexpr int kKeyFieldTop = 10;
constexpr int kDirectionFieldGap = 15;
constexpr int kKeyFieldGap = 13;
constexpr int kMoveImageSize = 16;
constexpr UINT_PTR kFieldSubclassId = 1;

constexpr wchar_t kNoSlideSelected[] = L"No slide is selected";

SHACTIVATEINFO gActivation = ActivationRecord();

// What the window's functions work on: its list and the editor.
struct ListContext {
  SlideListState& list;
  SlidesEditor& editor;
};

// The list a window was opened with: RunSlideList owns it and outlives the window,
// which holds it from WM_INITDIALOG to WM_NCDESTROY; null outside that span.
SlideListState* ListOf(HWND dialog) {
  return reinterpret_cast<SlideListState*>(GetWindowLongPtrW(dialog, DWLP_USER));
}

std::ptrdiff_t SelectedRow(const ListContext& c) {
  return ListView_GetNextItem(c.list.list, -1, LVNI_SELECTED);
}

void SetColumnWidths(const ListContext& c) {
  RECT r;
  GetClientRect(c.list.list, &r);
  const int width = r.right - r.left;
  ListView_SetColumnWidth(c.list.list, 0, width / 4);
  ListView_SetColumnWidth(c.list.list, 1, width - width / 4);
}

void Refill(const ListContext& c) {
  c.list.rows = BuildListRows(c.editor.slides.store, c.list.mode, c.list.filter);
  ShowListRows(c.list, -1);
}

// ---- header fields ----------------------------------------------------------------

void SelectAll(HWND field) {
  // With the whole text selected, the next typed character replaces it.
  SendMessageW(field, EM_SETSEL, 0, -1);
}

void OnLetterChanged(const ListContext& c, HWND field) {
  wchar_t text[4] = {};
  GetWindowTextW(field, text, 4);
  if (text[0] == 0) return;
  c.list.filter = KeyFilter(kActionChar, static_cast<std::uint16_t>(text[0]));
  c.editor.rememberedLetter = static_cast<std::uint16_t>(text[0]);
  Refill(c);
}

// A key tapped on the keyboard while the special field has the focus.
void OnListenedKey(const ListContext& c, HWND field, WPARAM code, LPARAM parameter) {
  const std::u16string name = KeyNameText(static_cast<std::uint16_t>(code), static_cast<std::uint16_t>(parameter));
  if (name.empty()) return;
  c.list.filter = KeyFilter(static_cast<std::uint16_t>(code), static_cast<std::uint16_t>(parameter));
  c.editor.rememberedSpecialCode = static_cast<std::uint16_t>(code);
  c.editor.rememberedSpecialParameter = static_cast<std::uint16_t>(parameter);
  SetWindowTextW(field, wide::toWide(name).c_str());
  SelectAll(field);
  Refill(c);
}

// The header field's procedure; `list` is the open list, set when the field was subclassed.
LRESULT CALLBACK FieldProc(HWND field, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR list) {
  const bool letter = GetDlgCtrlID(field) == IDC_LIST_LETTER;
  switch (message) {
    case WM_KEYDOWN:
      if (letter && wParam == VK_DELETE) return 0;
      break;
    case WM_CHAR:
      if (letter && wParam == VK_BACK) return 0;
      if (letter && !IsLetterKey(static_cast<char16_t>(wParam))) {
        if (wParam == L' ')
          HandheldMessageBox(GetParent(field), reinterpret_cast<const wchar_t*>(kSpaceKeyText), L"Set Letter", MB_OK);
        return 0;
      }
      break;
    case WM_KEYUP:
    case WM_LBUTTONUP: {
      const LRESULT result = DefSubclassProc(field, message, wParam, lParam);
      SelectAll(field);
      return result;
    }
    case WM_SETFOCUS:
      SHSipPreference(GetParent(field), SIP_UP);
      if (!letter) {
        SetRendezvousWord(kRendezvousKeyListenerWindow, WordFromWindow(field));
        SetRendezvousWord(kRendezvousKeyListenerMsg, kKeyListenerMsg);
      }
      break;
    case WM_KILLFOCUS:
      if (letter) SHSipPreference(GetParent(field), SIP_DOWN);
      if (!letter) {
        SetRendezvousWord(kRendezvousKeyListenerWindow, 0);
        SetRendezvousWord(kRendezvousKeyListenerMsg, 0);
      }
      break;
    case kKeyListenerMsg:
      if (!letter)
        OnListenedKey(ListContext{*reinterpret_cast<SlideListState*>(list), Editor()}, field, wParam, lParam);
      return 0;
    case WM_NCDESTROY:
      RemoveWindowSubclass(field, FieldProc, id);
      break;
    default:
      break;
  }
  return DefSubclassProc(field, message, wParam, lParam);
}

void SetUpHeader(const ListContext& c, HWND dialog) {
  HWND combo = GetDlgItem(dialog, IDC_LIST_DIRECTION);
  HWND letter = GetDlgItem(dialog, IDC_LIST_LETTER);
  HWND special = GetDlgItem(dialog, IDC_LIST_SPECIAL);
  ShowWindow(combo, c.list.mode == kByDirection ? SW_SHOW : SW_HIDE);
  ShowWindow(letter, c.list.mode == kByLetter ? SW_SHOW : SW_HIDE);
  ShowWindow(special, c.list.mode == kBySpecial ? SW_SHOW : SW_HIDE);
  const wchar_t* label = c.list.mode == kByDirection ? L"Set\u00A0Direction:"
                         : c.list.mode == kByLetter  ? L"Set\u00A0Letter:"
                                                     : L"Set\u00A0Special:";
  SetDlgItemTextW(dialog, IDC_LIST_LABEL, label);
  for (HWND w : {GetDlgItem(dialog, IDC_LIST_LABEL), combo, letter, special})
    SendMessageW(w, WM_SETFONT, reinterpret_cast<WPARAM>(c.editor.tahoma10Bold), FALSE);
  if (c.list.mode == kByDirection) {
    for (const DirectionName& d : kDirectionNames) {
      const LRESULT item =
          SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide::toWide(d.longName).c_str()));
      SendMessageW(combo, CB_SETITEMDATA, static_cast<WPARAM>(item), d.code);
    }
    SendMessageW(combo, CB_SETCURSEL, c.list.filter.direction - 1, 0);
    return;
  }
  HWND field = c.list.mode == kByLetter ? letter : special;
  SendMessageW(field, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
  SetWindowSubclass(field, FieldProc, kFieldSubclassId, reinterpret_cast<DWORD_PTR>(&c.list));
  if (c.list.mode == kByLetter) {
    SendMessageW(field, EM_LIMITTEXT, 1, 0);
    if (c.list.filter.parameter != kAnyParameter) {
      const wchar_t text[2] = {static_cast<wchar_t>(c.list.filter.parameter), 0};
      SetWindowTextW(field, text);
    }
  } else {
    SetWindowTextW(field, wide::toWide(KeyNameText(c.list.filter.code, c.list.filter.parameter)).c_str());
  }
  SelectAll(field);
  SetFocus(field);
}

void SetUpList(const ListContext& c, HWND dialog) {
  c.list.list = GetDlgItem(dialog, IDC_SLIDES);
  ListView_SetExtendedListViewStyle(c.list.list, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  SendMessageW(c.list.list, WM_SETFONT, reinterpret_cast<WPARAM>(c.editor.slidesFont), FALSE);
  LVCOLUMNW column{};
  column.mask = LVCF_WIDTH;
  column.cx = 40;
  ListView_InsertColumn(c.list.list, 0, &column);
  ListView_InsertColumn(c.list.list, 1, &column);
}

// The two arrow buttons after a separator on the menu bar, with their tips.
void AddMoveButtons(const ListContext& c, HWND bar) {
  if (bar == nullptr) return;
  // Narrow text buttons, so that the arrows fit beside them on a small screen.
  SendMessageW(bar, TB_SETPADDING, 0, MAKELPARAM(2, 6));
  const int image = CommandBar_AddBitmap(bar, c.editor.instance, IDB_MOVE_ARROWS, 2, kMoveImageSize, kMoveImageSize);
  TBBUTTON buttons[3] = {};
  buttons[0].fsStyle = BTNS_SEP;
  // As wide as their pictures, not as the widest text button.
  buttons[1] = TBBUTTON{image, IDC_CMD_MOVE_UP, TBSTATE_ENABLED, BTNS_BUTTON | BTNS_AUTOSIZE, {}, 0, -1};
  buttons[2] = TBBUTTON{image + 1, IDC_CMD_MOVE_DOWN, TBSTATE_ENABLED, BTNS_BUTTON | BTNS_AUTOSIZE, {}, 0, -1};
  SendMessageW(bar, TB_ADDBUTTONSW, 3, reinterpret_cast<LPARAM>(buttons));
  const wchar_t* tips[] = {L"", L"", L"", L"Move up", L"Move down"};
  SendMessageW(bar, TB_AUTOSIZE, 0, 0);
  FitMenuBar(bar);
  SendMessageW(bar, TB_SETTOOLTIPS, 5, reinterpret_cast<LPARAM>(tips));
}

void LayOut(const ListContext& c, HWND dialog) {
  PlaceWindow(dialog);
  RECT client;
  GetClientRect(dialog, &client);
  HFONT font = c.editor.tahoma10Bold;
  wchar_t label[40] = {};
  GetDlgItemTextW(dialog, IDC_LIST_LABEL, label, 40);
  const SIZE labelSize = TextSize(dialog, font, label);
  const int border = GetSystemMetrics(SM_CXEDGE);
  const SIZE text = TextSize(dialog, font, L"W");
  const int fieldHeight = text.cy + 2 * border + text.cy / 4;
  int fieldTop = kKeyFieldTop;
  int fieldBottom = 0;
  if (c.list.mode == kByDirection) {
    fieldTop = kDirectionFieldTop;
    const int width = GetSystemMetrics(SM_CXVSCROLL) + 2 * border + TextSize(dialog, font, L"South_west").cx;
    HWND combo = GetDlgItem(dialog, IDC_LIST_DIRECTION);
    // A header that would reach the Done button goes below it.
    const RECT done = DoneButtonRect(dialog);
    if (!IsRectEmpty(&done) && labelSize.cx + kDirectionFieldGap + width > done.left) fieldTop += done.bottom;
    MoveWindow(combo, labelSize.cx + kDirectionFieldGap, fieldTop, width, 200, TRUE);
    RECT r;
    GetWindowRect(combo, &r);
    fieldBottom = fieldTop + (r.bottom - r.top);
  } else {
    const int id = c.list.mode == kByLetter ? IDC_LIST_LETTER : IDC_LIST_SPECIAL;
    const int width = c.list.mode == kByLetter ? WidestCharacter(dialog, font) + 2 * border
                                               : TextSize(dialog, font, L"<wideright>x").cx + 2 * border;
    MoveWindow(GetDlgItem(dialog, id), labelSize.cx + kKeyFieldGap, fieldTop, width, fieldHeight, TRUE);
    fieldBottom = fieldTop + fieldHeight;
  }
  MoveWindow(GetDlgItem(dialog, IDC_LIST_LABEL), kLabelLeft, fieldBottom - labelSize.cy, labelSize.cx, labelSize.cy,
             TRUE);
  const int listTop = fieldBottom + (c.list.mode == kByDirection ? kDirectionFieldTop : kKeyFieldTop);
  MoveWindow(c.list.list, 0, listTop, client.right, client.bottom - listTop, TRUE);
  SetColumnWidths(c);
}

// ---- commands ---------------------------------------------------------------------

void Define(const ListContext& c, HWND dialog, bool add) {
  DefinitionRequest request;
  request.add = add;
  request.directionChoosable = c.list.mode != kByDirection;
  request.direction = c.list.filter.direction;
  request.code = c.list.filter.code;
  request.parameter = c.list.filter.parameter;
  request.list = &c.list;
  if (!add) {
    request.row = SelectedRow(c);
    if (request.row < 0) {
      HandheldMessageBox(dialog, kNoSlideSelected, L"Cannot edit", MB_OK);
      return;
    }
    request.index = c.list.rows[static_cast<std::size_t>(request.row)].index;
    const Slide* s = GetSlide(c.editor.slides.store, request.index);
    request.direction = s->direction;
    request.code = s->code;
    request.parameter = s->parameter;
  }
  RunDefinitionDialog(dialog, request);
  StoreEditorWindow(dialog);
  SetFocus(c.list.list);
}

void Delete(const ListContext& c, HWND dialog) {
  const std::ptrdiff_t row = SelectedRow(c);
  if (row < 0) {
    HandheldMessageBox(dialog, kNoSlideSelected, L"Cannot delete", MB_OK);
    return;
  }
  if (HandheldMessageBox(dialog, L"Are you sure you want to delete the selected slide definition?", L"Confirm delete",
                         MB_YESNO) != IDYES) {
    return;
  }
  RemoveSlide(c.editor.slides.store, c.list.rows[static_cast<std::size_t>(row)].index);
  c.list.rows.erase(c.list.rows.begin() + row);
  ShowListRows(c.list, -1);
  SetFocus(c.list.list);
}

void Move(const ListContext& c, HWND dialog, bool up) {
  const std::ptrdiff_t row = SelectedRow(c);
  std::u16string message;
  std::u16string caption;
  if (MoveRow(c.editor.slides.store, c.list.rows, row, up, &message, &caption) != MoveResult::Moved) {
    ShowBox(dialog, message, wide::toWide(caption).c_str());
    return;
  }
  ShowListRows(c.list, up ? row - 1 : row + 1);
}

void OnCommand(const ListContext& c, HWND dialog, int id, int notification) {
  switch (id) {
    case IDC_CMD_EDIT:
      return Define(c, dialog, false);
    case IDC_CMD_ADD:
      return Define(c, dialog, true);
    case IDC_CMD_DELETE:
      return Delete(c, dialog);
    case IDC_CMD_MOVE_UP:
      return Move(c, dialog, true);
    case IDC_CMD_MOVE_DOWN:
      return Move(c, dialog, false);
    case IDC_LIST_DIRECTION:
      if (notification == CBN_SELCHANGE) {
        const LRESULT item = SendDlgItemMessageW(dialog, id, CB_GETCURSEL, 0, 0);
        c.list.filter = DirectionFilter(
            static_cast<std::uint32_t>(SendDlgItemMessageW(dialog, id, CB_GETITEMDATA, static_cast<WPARAM>(item), 0)));
        Refill(c);
      }
      return;
    case IDC_LIST_LETTER:
      if (notification == EN_CHANGE) OnLetterChanged(c, GetDlgItem(dialog, id));
      return;
    case IDOK:
    case IDCANCEL:
      EndDialog(dialog, IDOK);
      return;
    default:
      return;
  }
}

void OnListNotify(const ListContext& c, HWND dialog, NMHDR* header) {
  if (header->code == LVN_GETDISPINFOW) {
    auto* info = reinterpret_cast<NMLVDISPINFOW*>(header);
    if (!(info->item.mask & LVIF_TEXT) || info->item.iItem < 0 ||
        static_cast<std::size_t>(info->item.iItem) >= c.list.rows.size()) {
      return;
    }
    const ListRow& row = c.list.rows[static_cast<std::size_t>(info->item.iItem)];
    const Slide* s = GetSlide(c.editor.slides.store, row.index);
    const std::u16string& text = info->item.iSubItem == 0 ? row.keyText : (s ? s->text : row.keyText);
    wide::copyBounded(info->item.pszText, static_cast<std::size_t>(info->item.cchTextMax), std::u16string_view(text));
  } else if (header->code == NM_DBLCLK) {
    if (SelectedRow(c) < 0) {
      ListView_SetItemState(c.list.list, -1, 0, LVIS_FOCUSED);
    } else {
      Define(c, dialog, false);
    }
  } else if (header->code == NM_CLICK && SelectedRow(c) < 0) {
    ListView_SetItemState(c.list.list, -1, 0, LVIS_FOCUSED);
  }
}

void Init(const ListContext& c, HWND dialog) {
  c.list.window = dialog;
  StoreEditorWindow(dialog);
  SetWindowTextW(dialog, L"Zendra Slides");
  AddMoveButtons(c, SetUpDialog(dialog, IDM_SLIDE_LIST, L"Zendra Slides"));
  SHSipPreference(dialog, SIP_UP);
  SetUpList(c, dialog);
  SetUpHeader(c, dialog);
  LayOut(c, dialog);
  // The field's text again at its final size, so that it shows from its start.
  if (c.list.mode != kByDirection) {
    HWND field = GetDlgItem(dialog, c.list.mode == kByLetter ? IDC_LIST_LETTER : IDC_LIST_SPECIAL);
    wchar_t text[32] = {};
    GetWindowTextW(field, text, 32);
    SetWindowTextW(field, text);
    SelectAll(field);
  }
  Refill(c);
}

INT_PTR CALLBACK ListProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) SetWindowLongPtrW(dialog, DWLP_USER, lParam);
  SlideListState* list = ListOf(dialog);
  if (list == nullptr) return FALSE;  // before WM_INITDIALOG
  const ListContext c{*list, Editor()};
  switch (message) {
    case WM_NCDESTROY:
      SetWindowLongPtrW(dialog, DWLP_USER, 0);
      return FALSE;
    case WM_INITDIALOG:
      Init(c, dialog);
      return c.list.mode == kByDirection ? TRUE : FALSE;
    case WM_COMMAND:
      OnCommand(c, dialog, LOWORD(wParam), HIWORD(wParam));
      return TRUE;
    case WM_NOTIFY: {
      auto* header = reinterpret_cast<NMHDR*>(lParam);
      if (header->idFrom == IDC_SLIDES) OnListNotify(c, dialog, header);
      return TRUE;
    }
    case WM_ACTIVATE:
      SHHandleWMActivate(dialog, wParam, lParam, &gActivation, 0);
      return FALSE;
    case WM_SETTINGCHANGE:
      if (wParam == kSettingSipInfo || wParam == kSettingChangeReset) LayOut(c, dialog);
      SHHandleWMSettingChange(dialog, wParam, lParam, &gActivation);
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace

// The item count is set before the selection, so that the row to select exists. The repaint is
// explicit because exchanging two rows leaves the count unchanged, and the widths are set again
// because a scroll bar may have come or gone.
void ShowListRows(SlideListState& list, std::ptrdiff_t select) {
  ListView_SetItemCountEx(list.list, static_cast<int>(list.rows.size()), 0);
  ListView_SetItemState(list.list, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
  if (select >= 0) {
    ListView_SetItemState(list.list, static_cast<int>(select), LVIS_SELECTED | LVIS_FOCUSED,
                          LVIS_SELECTED | LVIS_FOCUSED);
    ListView_EnsureVisible(list.list, static_cast<int>(select), FALSE);
  }
  InvalidateRect(list.list, nullptr, TRUE);
  RECT r;
  GetClientRect(list.list, &r);
  const int width = r.right - r.left;
  ListView_SetColumnWidth(list.list, 0, width / 4);
  ListView_SetColumnWidth(list.list, 1, width - width / 4);
}

void RunSlideList(HWND owner, SlideListMode mode, const ListFilter& filter) {
  // The modal window is gone before this returns, so the list outlives it.
  SlideListState list;
  list.mode = mode;
  list.filter = filter;
  RunDialog(IDD_SLIDE_LIST, owner, ListProc, reinterpret_cast<LPARAM>(&list));
}

}  // namespace zendra
