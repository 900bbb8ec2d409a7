// Units on the calculator's window: the units display and the "Unit Item Edit" dialog.
#include "calc/units/UnitsWindow_win.h"

#include <algorithm>
#include <string>

#include "calc/engine/NumberFormat.h"
#include "calc/keypad/DialogSpread_win.h"
#include "calc/keypad/TextFit.h"
#include "platform/WideText.h"
#include "platform/shell/HandheldScreen_win.h"
#include "platform/shell/HandheldShell_win.h"
#include "platform/shell/MessageBox_win.h"
#include "platform/sip/InputPanel_win.h"
#include "resources/abacine/AbacineResources.h"

namespace abacine {
namespace {

constexpr int kNameFontWidth = 10;
constexpr int kNameFontHeight = 24;
constexpr int kNameMargin = 4;     // between a name and its box's frame
constexpr int kDropMarkWidth = 8;  // the drop-down mark at the right of a name box picture
constexpr int kDisplayBackColour = 0;
constexpr int kDisplayTextColour = 2;
constexpr UINT_PTR kDialogEndTimer = 1;
constexpr UINT kDialogEndPeriodMs = 10;

COLORREF SkinRecordColour(const SkinRecord& skin, int index) {
  return static_cast<COLORREF>(skin.colours[index]);
}

RECT OffsetBy(RECT r, int dx, int dy) {
  OffsetRect(&r, dx, dy);
  return r;
}

// A unit name centred in a name box: drawn on the line surface, copied into the box, then
// the box picture ANDed over it. The display's own colours keep the name readable on
// every skin (the display's picture is ANDed over the whole display afterwards).
void DrawNameBox(const UnitsCanvas& canvas, const KeypadLayout& layout, const SkinRecord& skin, const Rect& box,
                 const std::u16string& name) {
  if (!canvas.line || !canvas.skin) return;
  const int w = Width(box), h = Height(box);
  RECT area{0, 0, w, h};
  HBRUSH back = CreateSolidBrush(SkinRecordColour(skin, kDisplayBackColour));
  FillRect(canvas.line, &area, back);
  DeleteObject(back);
  // The name keeps clear of the box picture's drop-down mark at its right.
  const int mark = ScaleX(kDropMarkWidth, layout.screenHeight);
  RECT room{kNameMargin, 0, w - kNameMargin - mark, h};
  FittedFont fitted = CreateFittedFont(canvas.line, name, room.right - room.left, h,
                                       FontCell{kNameFontWidth, kNameFontHeight}, FW_NORMAL, layout.screenHeight);
  const std::wstring& text = fitted.text;
  HGDIOBJ old = SelectObject(canvas.line, fitted.font);
  SetTextColor(canvas.line, SkinRecordColour(skin, kDisplayTextColour));
  SetBkColor(canvas.line, SkinRecordColour(skin, kDisplayBackColour));
  DrawTextW(canvas.line, text.c_str(), static_cast<int>(text.size()), &room,
            DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  NoteText(canvas.textLog, canvas.line, text, OffsetBy(room, box.left, box.top));
  SelectObject(canvas.line, old);
  DeleteObject(fitted.font);
  BitBlt(canvas.backBuffer, box.left, box.top, w, h, canvas.line, 0, 0, SRCCOPY);
  const Rect& sprite = layout.UnitBoxSprites[2];
  BitBlt(canvas.backBuffer, box.left, box.top, w, h, canvas.skin, sprite.left, sprite.top, SRCAND);
}

std::u16string UnitName(const UnitsState& units, int32_t unit) {
  // An index outside the table gives an empty name, and the box is then drawn blank.
  if (unit < 0 || unit >= kMaxUnits) return {};
  return std::u16string(units.record.unitNames[unit]);
}

}  // namespace

void DrawUnitsFrame(const UnitsCanvas& canvas, const KeypadLayout& l, const SkinRecord& skin, const UnitsState& units) {
  if (!canvas.backBuffer || !canvas.skin) return;
  for (int box = kUpperValueBox; box <= kLowerValueBox; ++box) {
    const Rect& r = l.UnitBoxRects[box];
    const Rect& sprite = l.UnitBoxSprites[box];
    // Only the sprite's top left corner is used; the size comes from the box, because BitBlt
    // copies without stretching.
    BitBlt(canvas.backBuffer, r.left, r.top, Width(r), Height(r), canvas.skin, sprite.left, sprite.top, SRCCOPY);
  }
  DrawNameBox(canvas, l, skin, l.UnitBoxRects[kFromNameBox], UnitName(units, units.record.fromUnit));
  DrawNameBox(canvas, l, skin, l.UnitBoxRects[kToNameBox], UnitName(units, units.record.toUnit));
}

namespace {

// The display's picture is ANDed over the back buffer; white there leaves the name boxes
// as DrawUnitsFrame drew them.
void KeepNameBoxes(HDC display, const KeypadLayout& l) {
  for (int box = kFromNameBox; box <= kToNameBox; ++box) {
    const Rect& r = l.UnitBoxRects[box];
    RECT area{r.left, r.top, r.right, r.bottom};
    FillRect(display, &area, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  }
}

}  // namespace

void DrawConvertedValue(const UnitsCanvas& canvas, const KeypadLayout& layout, const SkinRecord& skin,
                        UnitsState& units, EngineState& engine) {
  HDC dc = canvas.display;
  if (!dc) return;
  KeepNameBoxes(dc, layout);
  const std::u16string fixed = FormatForDisplay(engine, UpdateConvertedText(units, engine));
  const std::u16string scientific = FormatForDisplay(engine, ScientificConvertedText(units, engine));
  const Rect& r = layout.ResultRect;
  // A value too long for its box shows smaller, then in scientific form, never cut.
  FittedFont fitted =
      CreateFittedNumber(dc, fixed, scientific, Width(r), Height(r),
                         FontCell{layout.displayFontWidth, layout.displayFontHeight}, layout.screenHeight);
  HGDIOBJ old = SelectObject(dc, fitted.font);
  SetTextColor(dc, SkinRecordColour(skin, kDisplayTextColour));
  SetBkColor(dc, SkinRecordColour(skin, kDisplayBackColour));
  SetBkMode(dc, OPAQUE);
  RECT area{r.left, r.top, r.right, r.bottom};
  NoteText(canvas.textLog, dc, fitted.text, area, TextKind::Number);
  DrawTextW(dc, fitted.text.c_str(), static_cast<int>(fitted.text.size()), &area,
            DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(dc, old);
  DeleteObject(fitted.font);
}

UnitsDialogContext* DialogContext(HWND dialog, UINT message, LPARAM lParam) {
  // Only the pointer is stored, so the context has to outlive the dialog. Messages that come
  // before WM_INITDIALOG, such as WM_SETFONT, find zero here and the dialog procedure leaves them
  // to the default handling.
  if (message == WM_INITDIALOG) SetWindowLongPtrW(dialog, DWLP_USER, lParam);
  return reinterpret_cast<UnitsDialogContext*>(GetWindowLongPtrW(dialog, DWLP_USER));
}

// ---- "Unit Item Edit" ----

namespace {

void EndDialogSoon(HWND dialog) {
  // The input panel is sent down first and the dialog ends at the next timer tick, not inside the
  // button's own command.
  SHSipPreference(dialog, SIP_FORCEDOWN);
  SetTimer(dialog, kDialogEndTimer, kDialogEndPeriodMs, nullptr);
}

void AddItem(HWND dialog, UnitsDialogContext& c) {
  UnitsState& units = c.units;
  wchar_t typed[kAddedNameChars + 1] = {};
  // The length passed includes the closing null, so at most kAddedNameChars characters are read.
  GetDlgItemTextW(dialog, IDC_UNIT_CATEGORY, typed, kAddedNameChars + 1);
  std::u16string name = wide::fromWide(typed);
  // A successful AddCategory makes the new entry current, so the old index has to be read before
  // the call.
  const int32_t previous = units.list.current;
  AddCategoryResult result = AddCategory(units.list, name);
  // An empty name is ignored without a message; a duplicate, a separator or a full list is
  // reported.
  if (result == AddCategoryResult::Empty) return;
  if (result != AddCategoryResult::Added) {
    HandheldMessageBox(dialog, L"Invalid input", L"Info", MB_OK);
    return;
  }
  SendDlgItemMessageW(dialog, IDC_UNIT_CATEGORY, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(typed));
  const int32_t added = units.list.current;
  // The record still holds the previous category, so its index is put back for the first save;
  // otherwise the old units would be saved under the new name. With Length current at 0 and Speed
  // added at 2: current 0, save Length, current 2, build Speed, save Speed.
  units.list.current = previous;
  SaveCurrentCategory(units, c.files);
  units.list.current = added;
  units.categoryName = CurrentCategoryName(units.list);
  // This overwrites the record, which is why the previous category is saved first.
  NewUnitCategory(units.record, units.categoryName);
  SaveUnitList(c.files(kUnitListFileName), units.list);
  SaveCurrentCategory(units, c.files);
}

void InitUnitItemDialog(HWND dialog, UnitsDialogContext& c) {
  UnitsState& units = c.units;
  SHINITDLGINFO init{SHIDIM_FLAGS, dialog, SHIDIF_FULLSCREENNOMENUBAR};
  SHInitDialog(&init);
  SpreadOverFace(dialog, c.layout.screenHeight);
  const Rect& r = c.layout.windowRect;
  ShowWindow(dialog, SW_SHOW);
  HandheldMoveWindow(dialog, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
  const int32_t current = units.list.current;
  LoadUnitList(c.files(kUnitListFileName), units.list);
  units.list.current = current < units.list.count ? current : 0;
  for (int32_t i = 0; i < units.list.count; ++i) {
    std::wstring name = wide::toWide(std::u16string(units.list.names[i]));
    SendDlgItemMessageW(dialog, IDC_UNIT_CATEGORY, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
  }
  SendDlgItemMessageW(dialog, IDC_UNIT_CATEGORY, CB_LIMITTEXT, kAddedNameChars, 0);
}

}  // namespace

INT_PTR CALLBACK UnitItemEditDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  SHInputDialog(dialog, message, wParam);
  UnitsDialogContext* context = DialogContext(dialog, message, lParam);
  if (!context) return FALSE;
  switch (message) {
    case WM_INITDIALOG:
      InitUnitItemDialog(dialog, *context);
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_UNIT_ADD:
          AddItem(dialog, *context);
          return TRUE;
        case IDC_UNIT_CHANGE:
          return TRUE;
        case IDOK:
        case IDCANCEL:
          EndDialogSoon(dialog);
          return TRUE;
        default:
          return FALSE;
      }
    case WM_TIMER:
      if (wParam != kDialogEndTimer) return FALSE;
      // A window timer repeats until it is killed, so it is stopped at its first tick. The result
      // is 1 for both OK and Cancel.
      KillTimer(dialog, kDialogEndTimer);
      EndDialog(dialog, 1);
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace abacine
