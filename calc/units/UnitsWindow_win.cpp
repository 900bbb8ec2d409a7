// Units on the calculator's window: files, units mode taps and lists, the units display
// and the "Unit Item Edit" dialog.
#include "calc/units/UnitsWindow_win.h"

#include <algorithm>
#include <string>

#include "calc/engine/NumberFormat.h"
#include "calc/keypad/DynaSkinFile.h"
#include "calc/shell/CalculatorWindow_win.h"
#include "calc/shell/DataFiles_win.h"
#include "calc/shell/WindowEffects_win.h"
#include "calc/units/TextFit.h"
#include "calc/units/UnitsPen.h"
#include "platform/WideText.h"
#include "platform/sip/InputPanel.h"
#include "resources/abacine/AbacineResources.h"

namespace abacine {
namespace {

constexpr wchar_t kFontFace[] = L"Tahoma";
constexpr int kNameFontWidth = 10;
constexpr int kNameFontHeight = 24;
constexpr int kNameMargin = 4;   // between a name and its box's frame
constexpr int kFitAttempts = 4;  // rounding can leave a scaled font a little too wide
constexpr int kDisplayBackColour = 0;
constexpr int kDisplayTextColour = 2;
constexpr int kResultTextColour = 3;
constexpr UINT_PTR kDialogEndTimer = 1;
constexpr UINT kDialogEndPeriodMs = 10;

UnitsState gUnits;

std::filesystem::path DataFile(const std::u16string& name) {
  return std::filesystem::path(DataFilePath(name));
}

std::u16string CurrentCategoryName() {
  const UnitCategories& list = gUnits.list;
  if (list.current < 0 || list.current >= list.count) return {};
  return std::u16string(list.names[list.current]);
}

int Width(const Rect& r) {
  return r.right - r.left;
}
int Height(const Rect& r) {
  return r.bottom - r.top;
}

HFONT CreateTextFont(int width, int height) {
  LOGFONTW f{};
  f.lfHeight = -height;
  f.lfWidth = -width;
  f.lfWeight = FW_NORMAL;
  f.lfPitchAndFamily = FF_SWISS;
  wcscpy_s(f.lfFaceName, kFontFace);
  return CreateFontIndirectW(&f);
}

COLORREF SkinRecordColour(int index) {
  return static_cast<COLORREF>(Calculator().skin.colours[index]);
}

// A unit name centred in a name box: drawn on the line surface, copied into the box, then
// the box picture ANDed over it. The display's own colours keep the name readable on
// every skin (the display's picture is ANDed over the whole display afterwards).
void DrawNameBox(const Rect& box, const std::u16string& name) {
  CalculatorState& c = Calculator();
  DrawingState& d = c.drawing;
  if (!d.line.dc || !d.skin.dc) return;
  const int w = Width(box), h = Height(box);
  RECT area{0, 0, w, h};
  HBRUSH back = CreateSolidBrush(SkinRecordColour(kDisplayBackColour));
  FillRect(d.line.dc, &area, back);
  DeleteObject(back);
  std::wstring text = wide::toWide(name);
  HFONT font = CreateFittedFont(d.line.dc, text, w - 2 * kNameMargin, kNameFontWidth, kNameFontHeight);
  HGDIOBJ old = SelectObject(d.line.dc, font);
  SetTextColor(d.line.dc, SkinRecordColour(kDisplayTextColour));
  SetBkColor(d.line.dc, SkinRecordColour(kDisplayBackColour));
  DrawTextW(d.line.dc, text.c_str(), static_cast<int>(text.size()), &area,
            DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(d.line.dc, old);
  DeleteObject(font);
  BitBlt(d.backBuffer.dc, box.left, box.top, w, h, d.line.dc, 0, 0, SRCCOPY);
  const Rect& sprite = c.layout.UnitBoxSprites[2];
  BitBlt(d.backBuffer.dc, box.left, box.top, w, h, d.skin.dc, sprite.left, sprite.top, SRCAND);
}

std::u16string UnitName(int32_t unit) {
  if (unit < 0 || unit >= kMaxUnits) return {};
  return std::u16string(gUnits.record.unitNames[unit]);
}

void SetCategoryTabName() {
  Calculator().unitCategoryName = CurrentCategoryName();
}

}  // namespace

HFONT CreateFittedFont(HDC dc, const std::wstring& text, int available, int width, int height) {
  int w = width, h = height;
  HFONT font = CreateTextFont(w, h);
  for (int attempt = 0; attempt < kFitAttempts; ++attempt) {
    SIZE size{};
    HGDIOBJ old = SelectObject(dc, font);
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, old);
    if (size.cx <= available || w <= 1) break;
    const int fittedW = std::min(w - 1, FittedFontSize(w, size.cx, available));
    h = std::max(1, FittedFontSize(h, size.cx, available));
    w = std::max(1, fittedW);
    DeleteObject(font);
    font = CreateTextFont(w, h);
  }
  return font;
}

UnitsState& Units() {
  return gUnits;
}

void LoadCurrentCategory() {
  std::u16string name = CurrentCategoryName();
  if (name.empty())
    gUnits.record = UnitCategory{};
  else
    LoadUnitCategory(DataFile(CategoryFileName(name)), gUnits.record);
  if (name.empty())
    for (double& f : gUnits.record.factors) f = 1.0;
  SetCategoryTabName();
}

bool SaveCurrentCategory() {
  std::u16string name = CurrentCategoryName();
  return !name.empty() && SaveUnitCategory(DataFile(CategoryFileName(name)), gUnits.record);
}

void LoadUnitFiles() {
  CalculatorState& c = Calculator();
  LoadUnitList(DataFile(kUnitListFileName), gUnits.list);
  gUnits.list.current = 0;
  LoadCurrentCategory();
  LoadDynamicButtons(DataFile(kDynaSkinFileName), c.dynamic, c.engine.angleUnit);
}

void SaveUnitFiles() {
  CalculatorState& c = Calculator();
  SaveDynamicButtons(DataFile(kDynaSkinFileName), c.dynamic, c.engine.angleUnit);
  SaveCurrentCategory();
}

void DrawUnitsFrame() {
  CalculatorState& c = Calculator();
  DrawingState& d = c.drawing;
  const KeypadLayout& l = c.layout;
  if (!d.backBuffer.dc || !d.skin.dc) return;
  for (int box = kUpperValueBox; box <= kLowerValueBox; ++box) {
    const Rect& r = l.UnitBoxRects[box];
    const Rect& sprite = l.UnitBoxSprites[box];
    BitBlt(d.backBuffer.dc, r.left, r.top, Width(r), Height(r), d.skin.dc, sprite.left, sprite.top, SRCCOPY);
  }
  DrawNameBox(l.UnitBoxRects[kFromNameBox], UnitName(gUnits.record.fromUnit));
  DrawNameBox(l.UnitBoxRects[kToNameBox], UnitName(gUnits.record.toUnit));
}

namespace {

// The display's picture is ANDed over the back buffer; white there leaves the name boxes
// as DrawUnitsFrame drew them.
void KeepNameBoxes(HDC display) {
  const KeypadLayout& l = Calculator().layout;
  for (int box = kFromNameBox; box <= kToNameBox; ++box) {
    const Rect& r = l.UnitBoxRects[box];
    RECT area{r.left, r.top, r.right, r.bottom};
    FillRect(display, &area, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  }
}

}  // namespace

void DrawConvertedValue() {
  CalculatorState& c = Calculator();
  HDC dc = c.drawing.display.dc;
  if (!dc) return;
  KeepNameBoxes(dc);
  std::wstring text = wide::toWide(FormatForDisplay(c.engine, UpdateConvertedText(gUnits, c.engine)));
  SelectObject(dc, MakeDisplayFont(c.layout.displayFontWidth, c.layout.displayFontHeight, FW_NORMAL));
  SetTextColor(dc, SkinRecordColour(kResultTextColour));
  SetBkColor(dc, SkinRecordColour(kDisplayBackColour));
  SetBkMode(dc, OPAQUE);
  const Rect& r = c.layout.ResultRect;
  RECT area{r.left, r.top, r.right, r.bottom};
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &area,
            DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

// ---- the pen handling's units effects ----

void WindowEffects::ToggleUnitsMode() {
  CalculatorState& c = Calculator();
  SetUnitsMode(gUnits, c.layout, c.engine);
  c.pen.selectionState = kSelectionNone;
}

void WindowEffects::UnitsPenDown(int32_t x, int32_t y) {
  KeypadContext context = PenContext();
  abacine::UnitsPenDown(context, x, y);
}

void WindowEffects::UnitsPenUp(int32_t x, int32_t y) {
  KeypadContext context = PenContext();
  abacine::UnitsPenUp(gUnits, Calculator().layout, context, x, y);
}

void WindowEffects::FillUnitPopup(int32_t popupId, PopupItemBuffer& items) {
  const PopupMenuSpec* menu = FindPopupMenu(popupId);
  ClearPopupItems(items, menu ? menu->textWidth : 1);
  if (popupId == kPopupCategories) {
    for (int32_t i = 0; i < gUnits.list.count; ++i) AddPopupItem(items, gUnits.list.names[i]);
  } else {
    const int32_t count = NamedUnitCount(gUnits.record);
    for (int32_t u = 0; u < count; ++u) AddPopupItem(items, gUnits.record.unitNames[u]);
  }
}

void WindowEffects::UnitPopupChosen(int32_t popupId, int32_t item) {
  if (popupId == kPopupCategories) {
    if (item < 0 || item >= gUnits.list.count) return;
    SaveCurrentCategory();  // the unit choice of the category left stays with it
    gUnits.list.current = item;
    LoadCurrentCategory();
    if (gUnits.on) PlaceUnitBoxes(gUnits, Calculator().layout);
  } else {
    ChooseUnit(gUnits, popupId == kPopupUnitFrom, item);
  }
}

// ---- "Unit Item Edit" ----

namespace {

void EndDialogSoon(HWND dialog) {
  SHSipPreference(dialog, SIP_FORCEDOWN);
  SetTimer(dialog, kDialogEndTimer, kDialogEndPeriodMs, nullptr);
}

void AddItem(HWND dialog) {
  wchar_t typed[kAddedNameChars + 1] = {};
  GetDlgItemTextW(dialog, IDC_UNIT_CATEGORY, typed, kAddedNameChars + 1);
  std::u16string name = wide::fromWide(typed);
  const int32_t previous = gUnits.list.current;
  AddCategoryResult result = AddCategory(gUnits.list, name);
  if (result == AddCategoryResult::Empty) return;
  if (result != AddCategoryResult::Added) {
    MessageBoxW(dialog, L"Invalid input", L"Info", MB_OK);
    return;
  }
  SendDlgItemMessageW(dialog, IDC_UNIT_CATEGORY, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(typed));
  const int32_t added = gUnits.list.current;
  gUnits.list.current = previous;
  SaveCurrentCategory();
  gUnits.list.current = added;
  NewUnitCategory(gUnits.record, CurrentCategoryName());
  SaveUnitList(DataFile(kUnitListFileName), gUnits.list);
  SaveCurrentCategory();
  SetCategoryTabName();
}

void InitUnitItemDialog(HWND dialog) {
  SHINITDLGINFO init{SHIDIM_FLAGS, dialog, SHIDIF_FULLSCREENNOMENUBAR};
  SHInitDialog(&init);
  const Rect& r = Calculator().layout.windowRect;
  ShowWindow(dialog, SW_SHOW);
  MoveWindow(dialog, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
  const int32_t current = gUnits.list.current;
  LoadUnitList(DataFile(kUnitListFileName), gUnits.list);
  gUnits.list.current = current < gUnits.list.count ? current : 0;
  for (int32_t i = 0; i < gUnits.list.count; ++i) {
    std::wstring name = wide::toWide(std::u16string(gUnits.list.names[i]));
    SendDlgItemMessageW(dialog, IDC_UNIT_CATEGORY, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
  }
  SendDlgItemMessageW(dialog, IDC_UNIT_CATEGORY, CB_LIMITTEXT, kAddedNameChars, 0);
}

}  // namespace

INT_PTR CALLBACK UnitItemEditDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  SHInputDialog(dialog, message, wParam);
  switch (message) {
    case WM_INITDIALOG:
      InitUnitItemDialog(dialog);
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_UNIT_ADD:
          AddItem(dialog);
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
      KillTimer(dialog, kDialogEndTimer);
      EndDialog(dialog, 1);
      ApplyFullScreen(Calculator().window.mainWindow);
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace abacine
