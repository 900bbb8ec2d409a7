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

// Null until Init stores the state passed with WM_INITDIALOG, unless another picker is already
// open.
PickerState* gPicker = nullptr;

std::uint16_t& PageStart() {
  return Editor().pickerPageStart;
}

// The extra pixel lets neighbours share a border line: with cells of 20 pixels, column 0 covers
// offsets 0 to 20 and column 1 starts at 20.
RECT CellRect(std::int32_t row, std::int32_t column) {
  const PickerLayout& l = gPicker->layout;
  const int left = l.grid.left + column * l.cell;
  const int top = l.grid.top + row * l.cell;
  return RECT{left, top, left + l.cell + 1, top + l.cell + 1};
}

// Inverting twice restores the pixels, so the same call sets and clears a mark. The inset spares
// the borders: in a cell of 20 pixels, offsets 1 to 19 are inverted.
void InvertCell(HDC dc, std::int32_t row, std::int32_t column) {
  if (row == kNoCell) return;
  const RECT r = CellRect(row, column);
  BitBlt(dc, r.left + 1, r.top + 1, r.right - r.left - 2, r.bottom - r.top - 2, nullptr, 0, 0, DSTINVERT);
}

void PaintGrid(HDC dc) {
  const PickerLayout& l = gPicker->layout;
  HGDIOBJ oldFont = SelectObject(dc, Editor().slidesFont);
  HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(WHITE_BRUSH));
  HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
  SetBkMode(dc, TRANSPARENT);
  for (std::int32_t row = 0; row < l.rows; ++row) {
    for (std::int32_t column = 0; column < l.columns; ++column) {
      RECT r = CellRect(row, column);
      Rectangle(dc, r.left, r.top, r.right, r.bottom);
      const wchar_t c = static_cast<wchar_t>(CharacterAt(l, PageStart(), row, column));
      // Without DT_NOPREFIX an ampersand would be taken as an underline prefix and its cell would
      // stay blank.
      DrawTextW(dc, &c, 1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
  }
  SelectObject(dc, oldPen);
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldFont);
  // A paint draws fresh cells, which wipes the old mark, so the state goes back to the first cell
  // along with the picture.
  gPicker->current = PageStart();
  gPicker->markedRow = 0;
  gPicker->markedColumn = 0;
  InvertCell(dc, 0, 0);
}

void ShowNumber(HWND dialog, std::uint16_t value) {
  // The field sends EN_CHANGE while SetDlgItemInt is still running; the flag makes OnNumberChanged
  // ignore it, so only typed numbers are handled as input.
  gPicker->settingNumber = true;
  SetDlgItemInt(dialog, IDC_PICK_NUMBER, value, FALSE);
  SendDlgItemMessageW(dialog, IDC_PICK_ARROWS, UDM_SETPOS32, 0, value);
  gPicker->settingNumber = false;
}

void Repaint(HWND dialog, std::uint16_t pageStart) {
  PageStart() = pageStart;
  const PickerLayout& l = gPicker->layout;
  RECT grid{l.grid.left, l.grid.top, l.grid.left + l.grid.width, l.grid.top + l.grid.height};
  InvalidateRect(dialog, &grid, TRUE);
}

// Whether the slides font maps a character, from its cmap table read now.
GlyphTest FontGlyphTest(HWND dialog, std::string* cmap) {
  HDC dc = GetDC(dialog);
  HGDIOBJ old = SelectObject(dc, Editor().slidesFont);
  // With no buffer the call only returns the table's size, or GDI_ERROR if the font has no such
  // table; the string then stays empty.
  const DWORD size = GetFontData(dc, kCmapTag, 0, nullptr, 0);
  if (size != GDI_ERROR && size > 0) {
    cmap->resize(size);
    if (GetFontData(dc, kCmapTag, 0, cmap->data(), size) != size) cmap->clear();
  }
  SelectObject(dc, old);
  ReleaseDC(dialog, dc);
  // The test holds a pointer to the string, not a copy, so the string must live as long as the
  // test; OnArrows keeps both in one scope.
  return [cmap](std::uint16_t c) { return CmapHasGlyph(*cmap, c); };
}

void OnArrows(HWND dialog, const NMUPDOWN& change) {
  std::string cmap;
  const GlyphTest test = FontGlyphTest(dialog, &cmap);
  // The range runs upwards from 0, so the down arrow gives a negative iDelta, and that pages
  // forward.
  const std::uint16_t start = change.iDelta < 0 ? PageForward(gPicker->layout, gPicker->current, test)
                                                : PageBack(gPicker->layout, gPicker->current, test);
  Repaint(dialog, start);
  ShowNumber(dialog, start);
}

void OnNumberChanged(HWND dialog) {
  if (gPicker->settingNumber) return;
  BOOL ok = FALSE;
  const UINT value = GetDlgItemInt(dialog, IDC_PICK_NUMBER, &ok, FALSE);
  // An empty field or a number past the last character changes nothing, so the page stays while
  // the user is still typing.
  if (!ok || value >= kCharacterCount) return;
  gPicker->current = static_cast<std::uint16_t>(value);
  // A number outside the page becomes the start of a new one, and so lands in the top left cell
  // that PaintGrid marks.
  if (!OnPage(gPicker->layout, PageStart(), value)) Repaint(dialog, static_cast<std::uint16_t>(value));
}

void OnTap(HWND dialog, int x, int y) {
  std::int32_t row = 0;
  std::int32_t column = 0;
  if (!CellAtPoint(gPicker->layout, x, y, &row, &column)) return;
  HDC dc = GetDC(dialog);
  // Clearing the old mark comes first; a tap on the marked cell inverts it twice and leaves it
  // marked.
  InvertCell(dc, gPicker->markedRow, gPicker->markedColumn);
  InvertCell(dc, row, column);
  ReleaseDC(dialog, dc);
  gPicker->markedRow = row;
  gPicker->markedColumn = column;
  const std::uint16_t c = CharacterAt(gPicker->layout, PageStart(), row, column);
  gPicker->current = c;
  ShowNumber(dialog, c);
  const wchar_t text[2] = {static_cast<wchar_t>(c), 0};
  // This replaces the field's selection or inserts at its caret, so successive taps build up a
  // text; TRUE makes the insertion undoable.
  SendDlgItemMessageW(dialog, IDC_PICK_RESULT, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text));
}

void LayOut(HWND dialog) {
  PlaceWindow(dialog);
  RECT client;
  GetClientRect(dialog, &client);
  HFONT font = Editor().tahoma9Bold;
  const SIZE label = TextSize(dialog, font, L"Unicode character:");
  const SIZE digits = TextSize(dialog, font, L"000000");
  const int border = GetSystemMetrics(SM_CXEDGE);
  // Text height, an edge above and below, and a quarter of the height as air: 16 pixels of text
  // with edges of 2 give 16 + 4 + 4 = 24.
  const int numberHeight = digits.cy + 2 * border + digits.cy / 4;
  const int textHeight = TextSize(dialog, Editor().slidesFont, L"W").cy;
  gPicker->layout =
      LayoutPicker(client.right, client.bottom, textHeight, label.cx, label.cy, digits.cx + 2 * border, numberHeight);
  const PickerLayout& l = gPicker->layout;
  auto place = [dialog](int id, const PickerRect& r) {
    MoveWindow(GetDlgItem(dialog, id), r.left, r.top, r.width, r.height, TRUE);
  };
  place(IDC_PICK_LABEL, l.label);
  place(IDC_PICK_NUMBER, l.number);
  place(IDC_PICK_ARROWS, l.arrows);
  place(IDC_PICK_RESULT, l.result);
  InvalidateRect(dialog, nullptr, TRUE);
}

BOOL Init(HWND dialog, PickerState* state) {
  // This must come first, because LayOut and ShowNumber below work on gPicker.
  gPicker = state;
  StoreEditorWindow(dialog);
  SetUpDialog(dialog, 0, L"Pick Unicode");
  SHSipPreference(dialog, SIP_UP);
  for (int id : {IDC_PICK_LABEL, IDC_PICK_NUMBER})
    SendDlgItemMessageW(dialog, id, WM_SETFONT, reinterpret_cast<WPARAM>(Editor().tahoma9Bold), FALSE);
  SendDlgItemMessageW(dialog, IDC_PICK_RESULT, WM_SETFONT, reinterpret_cast<WPARAM>(Editor().slidesFont), FALSE);
  SendDlgItemMessageW(dialog, IDC_PICK_NUMBER, EM_LIMITTEXT, kPickerNumberDigits, 0);
  SendDlgItemMessageW(dialog, IDC_PICK_RESULT, EM_LIMITTEXT, kPickerResultLength, 0);
  HWND arrows = GetDlgItem(dialog, IDC_PICK_ARROWS);
  SendMessageW(arrows, UDM_SETBUDDY, reinterpret_cast<WPARAM>(GetDlgItem(dialog, IDC_PICK_NUMBER)), 0);
  SendMessageW(arrows, UDM_SETRANGE32, 0, kCharacterCount - 1);
  LayOut(dialog);
  gPicker->current = PageStart();
  ShowNumber(dialog, PageStart());
  return TRUE;
}

void OnOk(HWND dialog) {
  wchar_t text[kPickUnicodeBuffer] = {};
  // This is the one place that writes the caller's string, so Cancel leaves it as it was.
  GetDlgItemTextW(dialog, IDC_PICK_RESULT, text, static_cast<int>(kPickUnicodeBuffer));
  *gPicker->result = wide::fromWide(std::wstring_view(text, wide::boundedLength(text, kPickUnicodeBuffer)));
  EndDialog(dialog, IDOK);
}

INT_PTR CALLBACK PickProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      return Init(dialog, reinterpret_cast<PickerState*>(lParam));
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(dialog, &paint);
      PaintGrid(dc);
      EndPaint(dialog, &paint);
      return TRUE;
    }
    case WM_LBUTTONDOWN:
      // The casts keep negative coordinates negative; LOWORD alone would turn -1 into 65535.
      OnTap(dialog, static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
      return TRUE;
    case WM_NOTIFY: {
      auto* header = reinterpret_cast<NMHDR*>(lParam);
      if (header->idFrom == IDC_PICK_ARROWS && header->code == UDN_DELTAPOS) {
        OnArrows(dialog, *reinterpret_cast<NMUPDOWN*>(lParam));
        // The procedure's return value only says that the message was handled; the answer to
        // UDN_DELTAPOS goes through DWLP_MSGRESULT, where nonzero cancels the control's own step.
        SetWindowLongPtrW(dialog, DWLP_MSGRESULT, TRUE);  // the window sets the position itself
      }
      return TRUE;
    }
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK) OnOk(dialog);
      if (LOWORD(wParam) == IDCANCEL) EndDialog(dialog, IDCANCEL);
      if (LOWORD(wParam) == IDC_PICK_NUMBER && HIWORD(wParam) == EN_CHANGE) OnNumberChanged(dialog);
      return TRUE;
    case WM_SIZE:
      // A size message can arrive while the dialog is being created, before Init has set the state
      // that LayOut needs.
      if (gPicker != nullptr) LayOut(dialog);
      return FALSE;
    case WM_ACTIVATE:
      SHHandleWMActivate(dialog, wParam, lParam, &gPicker->activation, 0);
      return FALSE;
    case WM_SETTINGCHANGE:
      if (wParam == kSettingSipInfo || wParam == kSettingChangeReset) LayOut(dialog);
      SHHandleWMSettingChange(dialog, wParam, lParam, &gPicker->activation);
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace

bool RunPickUnicode(HWND owner, std::u16string* result) {
  PickerState state;
  state.result = result;
  PickerState* outer = gPicker;
  const INT_PTR answer = RunDialog(IDD_PICK_UNICODE, owner, PickProc, reinterpret_cast<LPARAM>(&state));
  // The state ends with this function, so the pointer must not keep its address; putting back the
  // earlier value also lets one picker run inside another.
  gPicker = outer;
  return answer == IDOK;
}

}  // namespace zendra
