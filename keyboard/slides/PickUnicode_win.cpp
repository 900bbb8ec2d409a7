// Pick Unicode: a grid of characters of the slides font, a number field with arrows
// that page over the characters the font maps, and a result field the taps fill.
#include <windows.h>

#include <commctrl.h>

#include <string>

#include "keyboard/slides/SlidesEditor_win.h"
#include "keyboard/slides/SlidesResources.h"
#include "keyboard/slides/SpecialsMenu.h"
#include "keyboard/slides/UnicodePicker.h"
#include "platform/WideText.h"
#include "platform/shell/HandheldShell_win.h"
#include "platform/sip/InputPanel_win.h"

namespace zendra {
namespace {

// Runs a dialog that shows a page of the slides font's characters as cells and collects the tapped
// ones in a text field. The handlers reach the open dialog's PickerState through gPicker, while
// the first character of the page lives in Editor() and so outlasts the dialog. Arrows and typed
// numbers move the page by way of Repaint, which only stores the new start and invalidates the
// grid; the next WM_PAINT draws it. The result reaches the caller only through OK.
constexpr DWORD kCmapTag = 0x70616D63;  // "cmap" as GetFontData takes it
constexpr std::int32_t kNoCell = -1;

// The marked cell is the one drawn inverted; it stays kNoCell until the first paint. The arrows
// page from current, which taps, typed numbers and paints set.
struct PickerState {
  std::u16string* result = nullptr;
  PickerLayout layout;
  std::uint16_t current = 0;
  std::int32_t markedRow = kNoCell;
  std::int32_t markedColumn = kNoCell;
  bool settingNumber = false;  // the field is being set by the window itself
  SHACTIVATEINFO activation = ActivationRecord();
};

// What the window's functions work on: its state and the editor.
struct PickerContext {
  PickerState& state;
  SlidesEditor& editor;
};

// The state a window was opened with: RunPickUnicode owns it and outlives the window,
// which holds it from WM_INITDIALOG to WM_NCDESTROY; null outside that span.
PickerState* StateOf(HWND dialog) {
  return reinterpret_cast<PickerState*>(GetWindowLongPtrW(dialog, DWLP_USER));
}

std::uint16_t& PageStart(const PickerContext& c) {
  return c.editor.pickerPageStart;
}

RECT CellRect(const PickerContext& c, std::int32_t row, std::int32_t column) {
  const PickerLayout& l = c.state.layout;
  const int left = l.grid.left + column * l.cell;
  const int top = l.grid.top + row * l.cell;
  return RECT{left, top, left + l.cell + 1, top + l.cell + 1};
}

void InvertCell(const PickerContext& c, HDC dc, std::int32_t row, std::int32_t column) {
  if (row == kNoCell) return;
  const RECT r = CellRect(c, row, column);
  BitBlt(dc, r.left + 1, r.top + 1, r.right - r.left - 2, r.bottom - r.top - 2, nullptr, 0, 0, DSTINVERT);
}

void PaintGrid(const PickerContext& c, HDC dc) {
  const PickerLayout& l = c.state.layout;
  HGDIOBJ oldFont = SelectObject(dc, c.editor.slidesFont);
  HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(WHITE_BRUSH));
  HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
  SetBkMode(dc, TRANSPARENT);
  for (std::int32_t row = 0; row < l.rows; ++row) {
    for (std::int32_t column = 0; column < l.columns; ++column) {
      RECT r = CellRect(c, row, column);
      Rectangle(dc, r.left, r.top, r.right, r.bottom);
      const wchar_t character = static_cast<wchar_t>(CharacterAt(l, PageStart(c), row, column));
      DrawTextW(dc, &character, 1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
  }
  SelectObject(dc, oldPen);
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldFont);
  c.state.current = PageStart(c);
  c.state.markedRow = 0;
  c.state.markedColumn = 0;
  InvertCell(c, dc, 0, 0);
}

void ShowNumber(const PickerContext& c, HWND dialog, std::uint16_t value) {
  c.state.settingNumber = true;
  SetDlgItemInt(dialog, IDC_PICK_NUMBER, value, FALSE);
  SendDlgItemMessageW(dialog, IDC_PICK_ARROWS, UDM_SETPOS32, 0, value);
  c.state.settingNumber = false;
}

void Repaint(const PickerContext& c, HWND dialog, std::uint16_t pageStart) {
  PageStart(c) = pageStart;
  const PickerLayout& l = c.state.layout;
  RECT grid{l.grid.left, l.grid.top, l.grid.left + l.grid.width, l.grid.top + l.grid.height};
  InvalidateRect(dialog, &grid, TRUE);
}

// Whether the slides font maps a character, from its cmap table read now.
GlyphTest FontGlyphTest(const PickerContext& c, HWND dialog, std::string* cmap) {
  HDC dc = GetDC(dialog);
  HGDIOBJ old = SelectObject(dc, c.editor.slidesFont);
  const DWORD size = GetFontData(dc, kCmapTag, 0, nullptr, 0);
  if (size != GDI_ERROR && size > 0) {
    cmap->resize(size);
    if (GetFontData(dc, kCmapTag, 0, cmap->data(), size) != size) cmap->clear();
  }
  SelectObject(dc, old);
  ReleaseDC(dialog, dc);
  return [cmap](std::uint16_t character) { return CmapHasGlyph(*cmap, character); };
}

void OnArrows(const PickerContext& c, HWND dialog, const NMUPDOWN& change) {
  std::string cmap;
  const GlyphTest test = FontGlyphTest(c, dialog, &cmap);
  const std::uint16_t start = change.iDelta < 0 ? PageForward(c.state.layout, c.state.current, test)
                                                : PageBack(c.state.layout, c.state.current, test);
  Repaint(c, dialog, start);
  ShowNumber(c, dialog, start);
}

void OnNumberChanged(const PickerContext& c, HWND dialog) {
  if (c.state.settingNumber) return;
  BOOL ok = FALSE;
  const UINT value = GetDlgItemInt(dialog, IDC_PICK_NUMBER, &ok, FALSE);
  if (!ok || value >= kCharacterCount) return;
  c.state.current = static_cast<std::uint16_t>(value);
  if (!OnPage(c.state.layout, PageStart(c), value)) Repaint(c, dialog, static_cast<std::uint16_t>(value));
}

void OnTap(const PickerContext& c, HWND dialog, int x, int y) {
  std::int32_t row = 0;
  std::int32_t column = 0;
  if (!CellAtPoint(c.state.layout, x, y, &row, &column)) return;
  HDC dc = GetDC(dialog);
  InvertCell(c, dc, c.state.markedRow, c.state.markedColumn);
  InvertCell(c, dc, row, column);
  ReleaseDC(dialog, dc);
  c.state.markedRow = row;
  c.state.markedColumn = column;
  const std::uint16_t character = CharacterAt(c.state.layout, PageStart(c), row, column);
  c.state.current = character;
  ShowNumber(c, dialog, character);
  const wchar_t text[2] = {static_cast<wchar_t>(character), 0};
  SendDlgItemMessageW(dialog, IDC_PICK_RESULT, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text));
}

void LayOut(const PickerContext& c, HWND dialog) {
  PlaceWindow(dialog);
  RECT client;
  GetClientRect(dialog, &client);
  HFONT font = c.editor.tahoma9Bold;
  const SIZE label = TextSize(dialog, font, L"Unicode character:");
  const SIZE digits = TextSize(dialog, font, L"000000");
  const int border = GetSystemMetrics(SM_CXEDGE);
  const int numberHeight = digits.cy + 2 * border + digits.cy / 4;
  const int textHeight = TextSize(dialog, c.editor.slidesFont, L"W").cy;
  c.state.layout =
      LayoutPicker(client.right, client.bottom, textHeight, label.cx, label.cy, digits.cx + 2 * border, numberHeight);
  const PickerLayout& l = c.state.layout;
  auto place = [dialog](int id, const PickerRect& r) {
    MoveWindow(GetDlgItem(dialog, id), r.left, r.top, r.width, r.height, TRUE);
  };
  place(IDC_PICK_LABEL, l.label);
  place(IDC_PICK_NUMBER, l.number);
  place(IDC_PICK_ARROWS, l.arrows);
  place(IDC_PICK_RESULT, l.result);
  InvalidateRect(dialog, nullptr, TRUE);
}

BOOL Init(const PickerContext& c, HWND dialog) {
  StoreEditorWindow(dialog);
  SetUpDialog(dialog, 0, L"Pick Unicode");
  SHSipPreference(dialog, SIP_UP);
  for (int id : {IDC_PICK_LABEL, IDC_PICK_NUMBER})
    SendDlgItemMessageW(dialog, id, WM_SETFONT, reinterpret_cast<WPARAM>(c.editor.tahoma9Bold), FALSE);
  SendDlgItemMessageW(dialog, IDC_PICK_RESULT, WM_SETFONT, reinterpret_cast<WPARAM>(c.editor.slidesFont), FALSE);
  SendDlgItemMessageW(dialog, IDC_PICK_NUMBER, EM_LIMITTEXT, kPickerNumberDigits, 0);
  SendDlgItemMessageW(dialog, IDC_PICK_RESULT, EM_LIMITTEXT, kPickerResultLength, 0);
  HWND arrows = GetDlgItem(dialog, IDC_PICK_ARROWS);
  SendMessageW(arrows, UDM_SETBUDDY, reinterpret_cast<WPARAM>(GetDlgItem(dialog, IDC_PICK_NUMBER)), 0);
  SendMessageW(arrows, UDM_SETRANGE32, 0, kCharacterCount - 1);
  LayOut(c, dialog);
  c.state.current = PageStart(c);
  ShowNumber(c, dialog, PageStart(c));
  return TRUE;
}

void OnOk(const PickerContext& c, HWND dialog) {
  wchar_t text[kPickUnicodeBuffer] = {};
  GetDlgItemTextW(dialog, IDC_PICK_RESULT, text, static_cast<int>(kPickUnicodeBuffer));
  *c.state.result = wide::fromWide(std::wstring_view(text, wide::boundedLength(text, kPickUnicodeBuffer)));
  EndDialog(dialog, IDOK);
}

INT_PTR CALLBACK PickProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) SetWindowLongPtrW(dialog, DWLP_USER, lParam);
  PickerState* state = StateOf(dialog);
  if (state == nullptr) return FALSE;  // before WM_INITDIALOG
  const PickerContext c{*state, Editor()};
  switch (message) {
    case WM_NCDESTROY:
      SetWindowLongPtrW(dialog, DWLP_USER, 0);
      return FALSE;
    case WM_INITDIALOG:
      return Init(c, dialog);
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(dialog, &paint);
      PaintGrid(c, dc);
      EndPaint(dialog, &paint);
      return TRUE;
    }
    case WM_LBUTTONDOWN:
      OnTap(c, dialog, static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
      return TRUE;
    case WM_NOTIFY: {
      auto* header = reinterpret_cast<NMHDR*>(lParam);
      if (header->idFrom == IDC_PICK_ARROWS && header->code == UDN_DELTAPOS) {
        OnArrows(c, dialog, *reinterpret_cast<NMUPDOWN*>(lParam));
        SetWindowLongPtrW(dialog, DWLP_MSGRESULT, TRUE);  // the window sets the position itself
      }
      return TRUE;
    }
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK) OnOk(c, dialog);
      if (LOWORD(wParam) == IDCANCEL) EndDialog(dialog, IDCANCEL);
      if (LOWORD(wParam) == IDC_PICK_NUMBER && HIWORD(wParam) == EN_CHANGE) OnNumberChanged(c, dialog);
      return TRUE;
    case WM_SIZE:
      LayOut(c, dialog);
      return FALSE;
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

bool RunPickUnicode(HWND owner, std::u16string* result) {
  PickerState state;
  state.result = result;
  // The modal window is gone before this returns, so the state outlives it.
  const INT_PTR answer = RunDialog(IDD_PICK_UNICODE, owner, PickProc, reinterpret_cast<LPARAM>(&state));
  return answer == IDOK;
}

}  // namespace zendra
