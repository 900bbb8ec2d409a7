// The rate table dialog: the table drawn on a surface of its own, the editing field moved
// over the current cell, scrolling, the base choice and its highlight.
#include <windows.h>

#include <string>

#include "calc/engine/NumberFormat.h"
#include "calc/keypad/DisplayFont_win.h"
#include "calc/keypad/Rect_win.h"
#include "calc/keypad/TextFit.h"
#include "calc/units/RateEditor.h"
#include "calc/units/UnitConversion.h"
#include "calc/units/UnitsWindow_win.h"
#include "platform/WideText.h"
#include "platform/shell/HandheldScreen_win.h"
#include "platform/shell/HandheldShell_win.h"
#include "platform/sip/InputPanel_win.h"
#include "resources/abacine/AbacineResources.h"

namespace abacine {
namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kLabelGrey = RGB(0xC8, 0xC8, 0xC8);
constexpr COLORREF kHighlight = RGB(0xFF, 0xFF, 0x00);
constexpr COLORREF kArrowGrey = RGB(0xA0, 0xA0, 0xA0);
constexpr int kArrowInset = 2;
constexpr int kFieldChars = 90;  // 89 characters and the terminator
// Init puts this into the engine's format while the dialog is open; RestoreFormats has the format
// worked out afresh at the end.
constexpr int kRateDialogWorkingPrecision = 14;
// Labels 5 to 7, the column headings, are grey; those before them are white.
constexpr int kFirstGreyLabel = 5;
constexpr int kCellMargin = 2;  // between a text and its cell's outline
constexpr int kOutline = 1;     // a cell's frame

// The frame goes on after the fill, which would cover it. Only the created brush is deleted; the
// black one is a stock object.
void Box(HDC dc, const Rect& r, COLORREF fill) {
  RECT area = ToRect(r);
  HBRUSH brush = CreateSolidBrush(fill);
  FillRect(dc, &area, brush);
  DeleteObject(brush);
  FrameRect(dc, &area, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
}

// The width left for text: a cell 40 pixels wide gives 40 - 2 * 2 = 36.
int Room(const Rect& r) {
  return r.right - r.left - 2 * kCellMargin;
}

// Centred inside r's outline; a text too wide for it in a smaller font, down to a legible
// size, then cut with "…". The letters (not the font's whole line) are centred, so that a
// row as low as they are keeps them clear of its outline.
void CentredText(HDC dc, const Rect& r, const std::u16string& text, COLORREF back, int screenHeight,
                 std::vector<DrawnText>* log) {
  // The opaque fill of ExtTextOutW covers all of this rectangle, so it is shrunk by the outline to
  // spare the frame Box has drawn.
  RECT inside = ToRect(r);
  InflateRect(&inside, -kOutline, -kOutline);
  SetBkColor(dc, back);
  SetTextColor(dc, kBlack);
  FittedFont fitted =
      CreateFittedFont(dc, text, Room(r), inside.bottom - inside.top, kSmallTextFont, FW_NORMAL, screenHeight);
  HGDIOBJ old = SelectObject(dc, fitted.font);
  const std::wstring& w = fitted.text;
  NoteText(log, dc, w, ToRect(r));
  TEXTMETRICW m{};
  GetTextMetricsW(dc, &m);
  const int em = m.tmHeight - m.tmInternalLeading;
  const int x = (inside.left + inside.right - TextWidth(dc, w)) / 2;
  // With tmHeight 16 and 3 of internal leading, em is 13. In a space 14 high from 57, y = 57 + (14
  // - 13) / 2 - 3 = 54: the leading falls above the space and is clipped, and the letters begin at
  // 57.
  const int y = inside.top + (inside.bottom - inside.top - em) / 2 - m.tmInternalLeading;
  ExtTextOutW(dc, x, y, ETO_CLIPPED | ETO_OPAQUE, &inside, w.c_str(), static_cast<UINT>(w.size()), nullptr);
  // A font must leave the DC before it is deleted. The caller's font comes back, which FittedRate
  // needs for measuring the next rate.
  SelectObject(dc, old);
  DeleteObject(fitted.font);
}

// A rate as long as its cell takes: fewer digits rather than a smaller font.
std::u16string FittedRate(HDC dc, const Rect& r, std::u16string_view plain, const FormatSettings& settings) {
  // Widths are measured in the font the DC holds, so the caller selects the table's font first.
  // Each pass formats the plain text again with one character less and the first that fits wins.
  // If none fits, the one-character result is returned; an empty text skips the loop.
  std::u16string text = FormatForDisplay(plain, settings);
  for (int chars = static_cast<int>(text.size()); chars > 0; --chars) {
    text = FitRateText(plain, chars, settings);
    if (TextWidth(dc, wide::toWide(text)) <= Room(r)) break;
  }
  return text;
}

// The format must hold exactly one %ls, which takes the name as a wide string.
std::u16string WithName(const wchar_t* format, const std::u16string& name) {
  wchar_t text[128];
  swprintf(text, 128, format, wide::toWide(name).c_str());
  return wide::fromWide(text);
}

std::u16string LabelText(const UnitsState& units, int label) {
  const UnitCategory& r = units.record;
  switch (label) {
    case 0:
      return WithName(L"Rate( %ls / Base)", CurrentCategoryName(units.list));
    case 1:
      return WithName(L"Base %ls", CurrentCategoryName(units.list));
    case 2:
      // A base unit outside 0..kMaxUnits - 1 gives an empty label instead of an index outside the
      // names.
      return r.baseUnit >= 0 && r.baseUnit < kMaxUnits ? std::u16string(r.unitNames[r.baseUnit]) : u"";
    case 3:
      return u"Change";
    case 5:
      return CurrentCategoryName(units.list);
    case 6:
      return u"Rate";
    case 7:
      return u"Date";
    default:
      return u"";
  }
}

// Cells are numbered column by column: names, then rates, then dates. With 20 units, cell 25 is
// the rate of unit 5 and cell 45 its date. The editing field is loaded from here too, so a rate is
// not cut to its cell's width: what the field holds is committed to the record later.
std::u16string CellText(const UnitsDialogContext& c, int cell) {
  const UnitCategory& r = c.units.record;
  const int unit = cell % kMaxUnits;
  if (cell < kMaxUnits) return std::u16string(r.unitNames[unit]);
  if (cell < 2 * kMaxUnits) return FormatForDisplay(c.engine, std::u16string(r.valueTexts[unit]));
  return std::u16string(r.dateTexts[unit]);
}

void Arrow(HDC dc, const Rect& r, bool up) {
  Box(dc, r, kArrowGrey);
  const int mid = (r.left + r.right) / 2;
  POINT points[3];
  // The tip sits at mid and the base on the opposite side. For the up arrow at 225,56,240,72 the
  // points are (232,58), (227,70) and (238,70).
  if (up)
    points[0] = {mid, r.top + kArrowInset}, points[1] = {r.left + kArrowInset, r.bottom - kArrowInset},
    points[2] = {r.right - kArrowInset, r.bottom - kArrowInset};
  else
    points[0] = {mid, r.bottom - kArrowInset}, points[1] = {r.left + kArrowInset, r.top + kArrowInset},
    points[2] = {r.right - kArrowInset, r.top + kArrowInset};
  HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(BLACK_BRUSH));
  Polygon(dc, points, 3);
  SelectObject(dc, oldBrush);
}

// Redraws the whole table into its own surface and leaves the screen alone; ShowTable or WM_PAINT
// copies it there.
void DrawRateTable(const UnitsDialogContext& c) {
  const RateEditor& editor = c.rateTable.editor;
  const Surface& table = c.rateTable.table;
  HDC dc = table.dc;
  if (!dc) return;
  RECT all{0, 0, table.width, table.height};
  HBRUSH back = CreateSolidBrush(c.background);
  FillRect(dc, &all, back);
  DeleteObject(back);
  // Selected for FittedRate, which measures with it; CentredText chooses a font of its own for
  // each text.
  HFONT font = CreateScaledFont(kSmallTextFont, FW_NORMAL, c.layout.screenHeight);
  HGDIOBJ oldFont = SelectObject(dc, font);
  SetBkMode(dc, OPAQUE);
  // Counts down, so where two labels overlap the one with the lower number ends on top.
  for (int label = kRateLabelCount - 1; label >= 0; --label) {
    COLORREF fill = label >= kFirstGreyLabel ? kLabelGrey : kWhite;
    Rect r = ScaledRateRect(editor, kRateLabelRects[label]);
    Box(dc, r, fill);
    CentredText(dc, r, LabelText(c.units, label), fill, c.layout.screenHeight, c.rateTable.textLog);
  }
  Arrow(dc, ScaledRateRect(editor, kUpArrowRect), true);
  Arrow(dc, ScaledRateRect(editor, kDownArrowRect), false);
  for (int cell = 0; cell < kRateCellCount; ++cell) {
    std::optional<Rect> r = RateCellRect(editor, cell);
    // The cell is scrolled out: only 14 of the 20 rows show at a time.
    if (!r) continue;
    COLORREF fill = CellHighlighted(editor, cell) ? kHighlight : kWhite;
    Box(dc, *r, fill);
    const bool rate = cell >= kMaxUnits && cell < kTappableCells;
    const char16_t* plainRate = c.units.record.valueTexts[cell % kMaxUnits];
    // A rate loses digits to fit its cell, while names and dates go to CentredText whole and get a
    // smaller font there.
    CentredText(dc, *r, rate ? FittedRate(dc, *r, plainRate, c.engine.format) : CellText(c, cell), fill,
                c.layout.screenHeight, c.rateTable.textLog);
  }
  SelectObject(dc, oldFont);
  DeleteObject(font);
}

// Paints at once, without waiting for WM_PAINT. The full copy also removes the inverted area
// PenDownAt left on the screen.
void ShowTable(HWND dialog, const Surface& table) {
  HDC dc = GetDC(dialog);
  BitBlt(dc, 0, 0, table.width, table.height, table.dc, 0, 0, SRCCOPY);
  ReleaseDC(dialog, dc);
}

void MoveControl(HWND dialog, const RateEditor& editor, int id, const Rect& design) {
  Rect r = ScaledRateRect(editor, design);
  SetWindowPos(GetDlgItem(dialog, id), HWND_TOP, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_SHOWWINDOW);
}

// A field over a row lower than its font's line grows about the row's middle, so that
// what is typed shows whole.
void TallEnoughForItsFont(HWND field) {
  HDC dc = GetDC(field);
  // A DC from GetDC does not start with the control's font, so the metrics would be those of
  // another font without this.
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(field, WM_GETFONT, 0, 0)));
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, old);
  ReleaseDC(field, dc);
  RECT text{};
  // The edit control's text area, which can be smaller than its window because of the border.
  SendMessageW(field, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&text));
  const int missing = metrics.tmHeight - (text.bottom - text.top);
  if (missing <= 0) return;
  RECT place{};
  GetWindowRect(field, &place);
  // GetWindowRect answers in screen coordinates, but SetWindowPos takes a child's place in its
  // parent's.
  MapWindowPoints(nullptr, GetParent(field), reinterpret_cast<POINT*>(&place), 2);
  SetWindowPos(field, nullptr, place.left, place.top - missing / 2, place.right - place.left,
               place.bottom - place.top + missing, SWP_NOZORDER | SWP_NOACTIVATE);
}

// Replaces the field's text with the cell's, so whatever was typed must be committed before this
// is called.
void PlaceEditField(HWND dialog, UnitsDialogContext& c) {
  // PlaceEditCell may change currentCell to one in the shown rows. It counts from 1, RateCellRect
  // and CellText from 0.
  int32_t cell = PlaceEditCell(c.rateTable.editor) - 1;
  std::optional<Rect> r = RateCellRect(c.rateTable.editor, cell);
  HWND field = GetDlgItem(dialog, IDC_RATE_FIELD);
  if (!r) {
    ShowWindow(field, SW_HIDE);
    return;
  }
  // Starts again from the cell's own rectangle, so the growth added on the next line does not pile
  // up from call to call.
  SetWindowPos(field, HWND_TOP, r->left, r->top, r->right - r->left, r->bottom - r->top, SWP_SHOWWINDOW);
  TallEnoughForItsFont(field);
  SetWindowTextW(field, wide::toWide(CellText(c, cell)).c_str());
  // The cell's text selected, so that what is typed replaces it.
  SetFocus(field);
  SendMessageW(field, EM_SETSEL, 0, -1);
}

// At most chars characters are read, plus the terminator, so chars must not exceed kFieldChars - 1
// = 89.
std::u16string FieldText(HWND dialog, int chars) {
  wchar_t text[kFieldChars] = {};
  GetDlgItemTextW(dialog, IDC_RATE_FIELD, text, chars + 1);
  return wide::fromWide(text);
}

CalendarDate Today() {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  return CalendarDate{now.wYear, now.wMonth, now.wDay};
}

// Undoes the format changes made by Init. The format is computed again from the engine's settings,
// not put back from a saved copy.
void RestoreFormats(EngineState& e) {
  UpdateWorkingFormat(e.format, e.unitsMode != 0);
}

// Does not close the dialog itself: the timer fires after 10 ms and its WM_TIMER branch calls
// EndDialog.
void EndSoon(HWND dialog, RateEditor& editor) {
  // The dialog procedure sets the input panel from this flag at every message, so the timer's
  // message would raise the panel again if it stayed true.
  editor.keyboardUp = false;
  SHSipPreference(dialog, SIP_FORCEDOWN);
  SetTimer(dialog, kRateEndTimer, kRateEndPeriodMs, nullptr);
}

void Init(HWND dialog, UnitsDialogContext& c) {
  RateEditor& editor = c.rateTable.editor;
  Surface& table = c.rateTable.table;
  SHINITDLGINFO init{SHIDIM_FLAGS, dialog, SHIDIF_FULLSCREENNOMENUBAR};
  SHInitDialog(&init);
  const KeypadLayout& l = c.layout;
  // The surface outlives the dialog and is used again at the next opening, until ReleaseRateTable.
  if (!table.dc) {
    HDC screen = GetDC(dialog);
    CreateSurface(table, screen, l.screenWidth, l.screenHeight);
    ReleaseDC(dialog, screen);
  }
  // The table is copied over the dialog at every change; its controls stay on top.
  SetWindowLongPtrW(dialog, GWL_STYLE, GetWindowLongPtrW(dialog, GWL_STYLE) | WS_CLIPCHILDREN);
  // Comes before the drawing and the placing of controls, which take their scale from the editor's
  // screenHeight.
  OpenRateEditor(editor, c.units.record, l.screenHeight);
  // Set before the first drawing, since the rates are formatted with these settings.
  c.engine.format.scientificNow = 0;
  c.engine.format.workingPrecision = kRateDialogWorkingPrecision;
  HandheldMoveWindow(dialog, 0, 0, l.screenWidth, l.screenHeight, TRUE);
  ShowWindow(GetDlgItem(dialog, IDC_RATE_SCROLL), SW_HIDE);
  DrawRateTable(c);
  MoveControl(dialog, editor, IDC_SHOW_KEYBOARD, kShowKeyboardRect);
  MoveControl(dialog, editor, IDOK, kRateOkRect);
  MoveControl(dialog, editor, IDCANCEL, kRateCancelRect);
  PlaceEditField(dialog, c);
}

void PenDownAt(HWND dialog, UnitsDialogContext& c, int x, int y) {
  // Filled in by RateEditorPenDown with the area to invert. The press itself is kept in the
  // editor's pressCode for the pen-up.
  Rect pressed{};
  RateEditorPenDown(c.rateTable.editor, c.units.record, x, y, pressed);
  if (c.rateTable.editor.pressCode == kRatePressNone) return;
  HDC dc = GetDC(dialog);
  // Inverts the screen only, not the table's surface, so the next copy of the surface undoes it.
  PatBlt(dc, pressed.left, pressed.top, pressed.right - pressed.left, pressed.bottom - pressed.top, DSTINVERT);
  ReleaseDC(dialog, dc);
}

// Carries out what RateEditorPenUp decides. Whatever the action, the table is redrawn and copied
// at the end, which also clears the inversion.
void PenUpAt(HWND dialog, UnitsDialogContext& c) {
  RateEditor& editor = c.rateTable.editor;
  switch (RateEditorPenUp(editor, c.units.record)) {
    case RateAction::StartBlink:
      // Choosing the new base: every name cell can be tapped, the one under the field too.
      ShowWindow(GetDlgItem(dialog, IDC_RATE_FIELD), SW_HIDE);
      SetTimer(dialog, kRateBlinkTimer, kRateBlinkPeriodMs, nullptr);
      break;
    case RateAction::Rebased:
      // Brings back the field that StartBlink hid.
      PlaceEditField(dialog, c);
      break;
    case RateAction::CommitPrevious:
      // The pen-down has already moved currentCell to the tapped cell, so the typed text belongs
      // to previousCell. It is read before PlaceEditField loads the new cell's text over it.
      CommitCell(c.units.record, editor.previousCell, FieldText(dialog, kFieldChars - 1), true, Today(),
                 c.engine.format);
      PlaceEditField(dialog, c);
      break;
    case RateAction::Scrolled:
      // What was typed stays: the field is about to be loaded from the cell it lands on.
      CommitCell(c.units.record, editor.currentCell, FieldText(dialog, kFieldChars - 1), true, Today(),
                 c.engine.format);
      PlaceEditField(dialog, c);
      // With these flags the zeros are ignored: the button keeps its place and size, and is only
      // raised and shown.
      SetWindowPos(GetDlgItem(dialog, IDC_SHOW_KEYBOARD), HWND_TOP, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
      SetWindowPos(GetDlgItem(dialog, IDOK), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
      // Hidden only after loading, so the field still holds the text of currentCell, which the
      // next scroll or OK reads and commits.
      ShowWindow(GetDlgItem(dialog, IDC_RATE_FIELD), SW_HIDE);
      break;
    case RateAction::None:
      break;
  }
  // The press is used up; left set, it would still stand at a pen-up that had no pen-down here.
  editor.pressCode = kRatePressNone;
  DrawRateTable(c);
  ShowTable(dialog, c.rateTable.table);
}

bool OnCommand(HWND dialog, UnitsDialogContext& c, int id) {
  RateEditor& editor = c.rateTable.editor;
  switch (id) {
    case IDC_SHOW_KEYBOARD:
      // The flag has to change along with the panel, because the dialog procedure applies it again
      // at the next message.
      editor.keyboardUp = !editor.keyboardUp;
      SHSipPreference(dialog, editor.keyboardUp ? SIP_UP : SIP_FORCEDOWN);
      return true;
    case IDOK:
      // The cell being edited has not been committed yet, so this must come before the category is
      // saved. The text is read up to kUnitNameChars - 1 characters here.
      CommitCell(c.units.record, editor.currentCell, FieldText(dialog, kUnitNameChars - 1), false, Today(),
                 c.engine.format);
      SaveCurrentCategory(c.units, c.files);
      EndSoon(dialog, editor);
      return true;
    case IDCANCEL:
      // The field's text is dropped, and cells committed since the opening go back to the backup.
      CancelRateEditor(editor, c.units.record);
      EndSoon(dialog, editor);
      return true;
    default:
      return false;
  }
}

}  // namespace

INT_PTR CALLBACK RateEditorDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  UnitsDialogContext* context = DialogContext(dialog, message, lParam);
  // Runs for every message. Without a context the panel is forced down, and the null check comes
  // before the editor is looked at.
  SHSipPreference(dialog, context && context->rateTable.editor.keyboardUp ? SIP_UP : SIP_FORCEDOWN);
  SHInputDialog(dialog, message, wParam);
  if (!context) return FALSE;
  UnitsDialogContext& c = *context;
  switch (message) {
    case WM_INITDIALOG:
      Init(dialog, c);
      return TRUE;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(dialog, &paint);
      const Surface& table = c.rateTable.table;
      // Only copies the surface, which is kept up to date by DrawRateTable. BeginPaint and
      // EndPaint are still needed to validate the window, or WM_PAINT would keep coming.
      if (table.dc) BitBlt(dc, 0, 0, table.width, table.height, table.dc, 0, 0, SRCCOPY);
      EndPaint(dialog, &paint);
      return TRUE;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:  // the dialog class takes double clicks: a quick second tap
      PenDownAt(dialog, c, static_cast<int>(LOWORD(lParam)), static_cast<int>(HIWORD(lParam)));
      return TRUE;
    case WM_LBUTTONUP:
      PenUpAt(dialog, c);
      return TRUE;
    case WM_COMMAND:
      return OnCommand(dialog, c, LOWORD(wParam)) ? TRUE : FALSE;
    case WM_TIMER:
      if (wParam == kRateBlinkTimer) {
        // The table is redrawn after the last step as well, so the screen shows the state the
        // highlight ends in.
        if (RateBlinkStep(c.rateTable.editor)) KillTimer(dialog, kRateBlinkTimer);
        DrawRateTable(c);
        ShowTable(dialog, c.rateTable.table);
        return TRUE;
      }
      if (wParam == kRateEndTimer) {
        KillTimer(dialog, kRateEndTimer);
        // OK or Cancel can come while the highlight is still running, so its timer is stopped here
        // too.
        KillTimer(dialog, kRateBlinkTimer);
        // EndDialog only marks the dialog to close, so the next line still runs. The result is 1
        // after OK and Cancel alike, and the caller cannot tell them apart by it.
        EndDialog(dialog, 1);
        RestoreFormats(c.engine);
        return TRUE;
      }
      return FALSE;
    default:
      return FALSE;
  }
}

// Closing the dialog does not free the table's surface; this does.
void ReleaseRateTable(RateTable& rateTable) {
  ReleaseSurface(rateTable.table);
}

}  // namespace abacine
