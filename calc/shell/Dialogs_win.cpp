// The settings, text and picture dialogs.
#include "calc/shell/Dialogs_win.h"

#include <algorithm>
#include <cwchar>

#include "calc/engine/NumberFormat.h"
#include "calc/keypad/DialogColours_win.h"
#include "calc/keypad/DialogSpread_win.h"
#include "calc/shell/CalculatorState_win.h"
#include "calc/shell/DataFiles_win.h"
#include "platform/shell/HandheldScreen_win.h"
#include "resources/abacine/AbacineResources.h"

namespace abacine {
namespace {

constexpr int kArrowBoxWidth = 17;  // the pressable box at the top-left of an arrow picture
constexpr int kArrowBoxHeight = 11;
constexpr wchar_t kProductText[] =
    L"\r\n\tAbacine 1.1"
    L"\r\n\twww.tarvine.example"
    L"\r\n\tBy the Tarvine developers";

// The arrow pictures in the order they are tested: control, which value, step.
struct ArrowPicture {
  int control;
  bool currency;
  int step;
};
constexpr ArrowPicture kArrows[] = {
    {IDC_CALC_UP, false, +1},
    {IDC_CALC_DOWN, false, -1},
    {IDC_CURRENCY_UP, true, +1},
    {IDC_CURRENCY_DOWN, true, -1},
};

// Full screen, without moving a dialog that is already in place (a move would paint again).
void KeepFullScreen(CalculatorState& c, HWND dialog) {
  SHFullScreen(dialog, SHFS_HIDETASKBAR);
  SHFullScreen(dialog, SHFS_HIDESIPBUTTON);
  SHFullScreen(dialog, SHFS_HIDESTARTICON);
  const Rect& r = c.layout.windowRect;
  const RECT place = HandheldWindowRect(dialog, RECT{r.left, r.top, r.right, r.bottom});
  RECT now{};
  GetWindowRect(dialog, &now);
  if (!EqualRect(&now, &place))
    MoveWindow(dialog, place.left, place.top, place.right - place.left, place.bottom - place.top, TRUE);
}

void InitFullScreenDialog(CalculatorState& c, HWND dialog) {
  SHINITDLGINFO info{SHIDIM_FLAGS, dialog, SHIDIF_FULLSCREENNOMENUBAR};
  SHInitDialog(&info);
  SpreadOverFace(dialog, c.layout.screenHeight);
}

// The skin's colours for the dialog's texts and buttons; 0 for other messages.
INT_PTR SkinColours(CalculatorState& c, UINT message, WPARAM wParam) {
  return DialogControlColours(message, wParam, static_cast<COLORREF>(c.skin.dialogTextColour),
                              c.drawing.dialogBackground);
}

// The main window back on top at its place after a dialog.
void MainWindowOnTop(CalculatorState& c) {
  const Rect& r = c.layout.windowRect;
  const RECT place = HandheldWindowRect(c.window.mainWindow, RECT{r.left, r.top, r.right, r.bottom});
  SetWindowPos(c.window.mainWindow, HandheldTopLayer(), place.left, place.top, 0, 0, SWP_NOSIZE);
}

// OK and Cancel end the dialog and put the main window back on top. Other commands (the
// notifications of the dialog's own controls) leave both alone: raising the main window
// then would hide the dialog behind it.
INT_PTR EndOnOkOrCancel(CalculatorState& c, HWND dialog, int id) {
  if (id != IDOK && id != IDCANCEL) return FALSE;
  EndDialog(dialog, id);
  MainWindowOnTop(c);
  return TRUE;
}

void WriteNumber(HWND dialog, int control, int value) {
  wchar_t text[16];
  swprintf(text, 16, L"%d", value);
  SetDlgItemTextW(dialog, control, text);
}

void WritePrecisions(CalculatorState& c, HWND dialog) {
  const FormatSettings& f = c.engine.format;
  WriteNumber(dialog, IDC_CALC_PRECISION, f.calculationPrecision);
  WriteNumber(dialog, IDC_CURRENCY_PRECISION, f.currencyPrecision);
}

// The pressable box at the top-left of an arrow picture, scaled as the face (as designed
// on a screen of no known class).
SIZE ArrowBox(CalculatorState& c) {
  const int h = c.layout.screenHeight;
  return SIZE{std::max(ScaleX(kArrowBoxWidth, h), kArrowBoxWidth),
              std::max(ScaleY(kArrowBoxHeight, h), kArrowBoxHeight)};
}

// The arrow whose pressable box holds the dialog point; null for none.
const ArrowPicture* ArrowAt(CalculatorState& c, HWND dialog, LPARAM lParam) {
  POINT p{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
  ClientToScreen(dialog, &p);
  const SIZE size = ArrowBox(c);
  for (const ArrowPicture& arrow : kArrows) {
    RECT r{};
    GetWindowRect(GetDlgItem(dialog, arrow.control), &r);
    RECT box{r.left, r.top, r.left + size.cx, r.top + size.cy};
    if (PtInRect(&box, p)) return &arrow;
  }
  return nullptr;
}

void FlashArrow(CalculatorState& c, HWND dialog, const ArrowPicture& arrow) {
  HWND picture = GetDlgItem(dialog, arrow.control);
  HDC dc = GetDC(picture);
  const SIZE size = ArrowBox(c);
  PatBlt(dc, 0, 0, size.cx, size.cy, DSTINVERT);
  ReleaseDC(picture, dc);
}

void OnArrow(CalculatorState& c, HWND dialog, LPARAM lParam, bool up) {
  const ArrowPicture* arrow = ArrowAt(c, dialog, lParam);
  if (!arrow) return;
  FlashArrow(c, dialog, *arrow);
  if (!up) return;
  FormatSettings& f = c.engine.format;
  int32_t& value = arrow->currency ? f.currencyPrecision : f.calculationPrecision;
  value = std::clamp(value + arrow->step, 0, kMaxPrecision);
  WritePrecisions(c, dialog);
}

void ApplyActiveFormat(CalculatorState& c) {
  EngineState& e = c.engine;
  UpdateWorkingFormat(e.format, e.unitsMode != 0);
  ReformatResult(e);
}

// kept: where the dialog keeps the settings as it found them, for Cancel.
void InitSettings(CalculatorState& c, HWND dialog, FormatSettings& kept) {
  SetWindowLongPtrW(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(&kept));
  InitFullScreenDialog(c, dialog);
  const FormatSettings& f = c.engine.format;
  kept = f;
  CheckRadioButton(dialog, IDC_DECIMAL, IDC_SCIENTIFIC, f.scientificSetting ? IDC_SCIENTIFIC : IDC_DECIMAL);
  CheckRadioButton(dialog, IDC_COMMA, IDC_POINT, f.decimalComma ? IDC_COMMA : IDC_POINT);
  SendDlgItemMessageW(dialog, IDC_GROUPING, BM_SETCHECK, f.groupingSetting ? BST_CHECKED : BST_UNCHECKED, 0);
  WritePrecisions(c, dialog);
}

void PaintSettings(CalculatorState& c, HWND dialog) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(dialog, &paint);
  RECT all{};
  GetClientRect(dialog, &all);
  HBRUSH brush = CreateSolidBrush(c.drawing.dialogBackground);
  FillRect(dc, &all, brush);
  DeleteObject(brush);
  EndPaint(dialog, &paint);
  KeepFullScreen(c, dialog);
}

// The arrow pictures' controls loaded their bitmaps from the template; they do not delete
// them, so the dialog takes them back and deletes them as it goes.
void ReleaseArrowPictures(HWND dialog) {
  for (const ArrowPicture& arrow : kArrows) {
    auto picture = reinterpret_cast<HGDIOBJ>(SendDlgItemMessageW(dialog, arrow.control, STM_SETIMAGE, IMAGE_BITMAP, 0));
    if (picture) DeleteObject(picture);
  }
}

void CloseSettings(CalculatorState& c, HWND dialog, bool confirmed) {
  FormatSettings& f = c.engine.format;
  if (confirmed) {
    f.groupingSetting = SendDlgItemMessageW(dialog, IDC_GROUPING, BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0;
    SaveSettingsFile(c);
  } else {
    const FormatSettings& kept = *reinterpret_cast<const FormatSettings*>(GetWindowLongPtrW(dialog, DWLP_USER));
    f.calculationPrecision = kept.calculationPrecision;
    f.currencyPrecision = kept.currencyPrecision;
    f.scientificSetting = kept.scientificSetting;
    f.decimalComma = kept.decimalComma;
  }
  ApplyActiveFormat(c);
  EndDialog(dialog, confirmed ? IDOK : IDCANCEL);
  MainWindowOnTop(c);
}

INT_PTR SettingsCommand(CalculatorState& c, HWND dialog, int id) {
  FormatSettings& f = c.engine.format;
  switch (id) {
    case IDC_DECIMAL:
      f.scientificSetting = 0;
      return TRUE;
    case IDC_SCIENTIFIC:
      f.scientificSetting = 1;
      return TRUE;
    case IDC_COMMA:
      f.decimalComma = 1;
      return TRUE;
    case IDC_POINT:
      f.decimalComma = 0;
      return TRUE;
    case IDOK:
    case IDCANCEL:
      CloseSettings(c, dialog, id == IDOK);
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace

INT_PTR CALLBACK SettingsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  CalculatorState& c = Calculator();
  switch (message) {
    case WM_INITDIALOG:
      InitSettings(c, dialog, *reinterpret_cast<FormatSettings*>(lParam));
      return TRUE;
    case WM_PAINT:
      PaintSettings(c, dialog);
      return TRUE;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:  // the second of two quick taps goes down as this
    case WM_LBUTTONUP:
      OnArrow(c, dialog, lParam, message == WM_LBUTTONUP);
      return TRUE;
    case WM_COMMAND:
      return SettingsCommand(c, dialog, LOWORD(wParam));
    case WM_DESTROY:
      ReleaseArrowPictures(dialog);
      return FALSE;
    default:
      return SkinColours(c, message, wParam);
  }
}

INT_PTR CALLBACK TextDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  CalculatorState& c = Calculator();
  switch (message) {
    case WM_INITDIALOG: {
      InitFullScreenDialog(c, dialog);
      wchar_t text[sizeof kProductText / sizeof kProductText[0]];
      swprintf(text, sizeof text / sizeof text[0], L"%ls", kProductText);
      SetDlgItemTextW(dialog, IDC_ABOUT_TEXT, text);
      SetFocus(GetDlgItem(dialog, IDOK));  // the text is read, not selected
      return FALSE;
    }
    case WM_PAINT:
      KeepFullScreen(c, dialog);
      return FALSE;
    case WM_COMMAND:
      return EndOnOkOrCancel(c, dialog, LOWORD(wParam));
    default:
      return SkinColours(c, message, wParam);
  }
}

INT_PTR CALLBACK PictureDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  CalculatorState& c = Calculator();
  switch (message) {
    case WM_INITDIALOG:
      InitFullScreenDialog(c, dialog);
      return TRUE;
    case WM_CTLCOLORDLG:  // white under the picture, so the AND shows it as it is
      return reinterpret_cast<INT_PTR>(GetStockObject(WHITE_BRUSH));
    case WM_PAINT: {
      KeepFullScreen(c, dialog);
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(dialog, &paint);
      const Rect& r = c.layout.windowRect;
      if (c.drawing.about.dc)
        BitBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, c.drawing.about.dc, 0, 0, SRCAND);
      EndPaint(dialog, &paint);
      return TRUE;
    }
    case WM_COMMAND:
      return EndOnOkOrCancel(c, dialog, LOWORD(wParam));
    default:
      return FALSE;
  }
}

}  // namespace abacine
