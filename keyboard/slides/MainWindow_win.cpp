// The slides editor's process and main window: single-instance start, the compass of
// direction buttons and the two Define buttons, the shared dialog helpers, and the exit
// sequence that saves the slides and tells the keyboard to reload them.
#include "keyboard/slides/SlidesEditor_win.h"

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cwchar>
#include <vector>

#include "keyboard/common/ActionCode.h"
#include "keyboard/common/ErrorBox_win.h"
#include "keyboard/common/InputPanelReturn_win.h"
#include "keyboard/common/KeyboardFonts_win.h"
#include "keyboard/common/RegistrySettingsStore_win.h"
#include "keyboard/common/Rendezvous_win.h"
#include "keyboard/slides/SlidesResources.h"
#include "platform/WideText.h"
#include "platform/shell/HandheldScreen_win.h"
#include "platform/shell/HandheldShell_win.h"
#include "platform/shell/MessageBox_win.h"
#include "platform/shell/TemplateDialog_win.h"
#include "platform/sip/InputPanel_win.h"

namespace zendra {
namespace {

// Handed to the shell on every activation and setting change, so it has to last as long as the
// main window does.
SHACTIVATEINFO gMainActivation = ActivationRecord();

constexpr int kDirectionButtonWidth = 23;
constexpr int kDirectionButtonHeight = 14;
constexpr int kCompassWidth = 41;
constexpr int kCompassHeight = 39;
constexpr int kLabelLeft = 15;
constexpr int kLandscapeLabelGap = 18;
constexpr int kDefineLabelGap = 3;
constexpr wchar_t kEditorMutexName[] = L"ZendraSlidesEditorRunning";
constexpr int kStartWaitSteps = 100;  // up to 5 s for a starting editor's window
constexpr DWORD kStartWaitStep = 50;

// No-break spaces keep the labels in one piece.
constexpr wchar_t kSlidesByLabel[] = L"Slides\u00A0by\u00A0";
constexpr wchar_t kDirectionLabel[] = L"Direction:";
constexpr wchar_t kByLetterLabel[] = L"By\u00A0Letter:";
constexpr wchar_t kSpecialsLabel[] = L"Specials:";

// Where each direction button sits around the compass, in compass corners/centres:
// column -1 left of it, 0 centred, 1 right; row likewise.
struct ButtonPlace {
  int column;
  int row;
};
// In the order of the direction codes, clockwise from north: entry i belongs to button
// IDC_DIRECTION_FIRST + i and to code i + 1. The tables in DrawCompass follow the same order.
constexpr ButtonPlace kButtonPlaces[kDirectionCount] = {
    {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1},
};

// ---- shared helpers ---------------------------------------------------------------

void ShowRefusal(const wchar_t* text, const wchar_t* caption) {
  // Just informs: the answer is dropped and the caller goes on, so a failed shell call does not
  // keep the dialog from opening.
  HandheldMessageBox(nullptr, text, caption, MB_OKCANCEL | MB_SETFOREGROUND);
}

// ---- main window --------------------------------------------------------------------

void DrawDirectionButton(const DRAWITEMSTRUCT& item, HFONT font) {
  const int direction = static_cast<int>(item.CtlID) - IDC_DIRECTION_FIRST + 1;
  const std::wstring name = wide::toWide(DirectionShortName(static_cast<std::uint32_t>(direction)));
  RECT r = item.rcItem;
  FillRect(item.hDC, &r, GetSysColorBrush(COLOR_WINDOW));
  FrameRect(item.hDC, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  HGDIOBJ old = SelectObject(item.hDC, font);
  SetBkMode(item.hDC, TRANSPARENT);
  DrawTextW(item.hDC, name.c_str(), -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  SelectObject(item.hDC, old);
  if (item.itemState & ODS_SELECTED) {
    InflateRect(&r, -1, -1);
    InvertRect(item.hDC, &r);
  }
}

// The centre picture: a letter "a" with eight arrows pointing away from it.
void DrawCompass(const DRAWITEMSTRUCT& item, HFONT letterFont) {
  const RECT& r = item.rcItem;
  FillRect(item.hDC, &r, GetSysColorBrush(COLOR_WINDOW));
  const int cx = (r.left + r.right) / 2;
  const int cy = (r.top + r.bottom) / 2;
  static const int kDx[kDirectionCount] = {0, 1, 1, 1, 0, -1, -1, -1};
  static const int kDy[kDirectionCount] = {-1, -1, 0, 1, 1, 1, 0, -1};
  for (std::size_t i = 0; i < kDirectionCount; ++i) {
    const int x0 = cx + kDx[i] * 8;
    const int y0 = cy + kDy[i] * 8;
    const int x1 = cx + kDx[i] * 18;
    const int y1 = cy + kDy[i] * 17;
    MoveToEx(item.hDC, x0, y0, nullptr);
    LineTo(item.hDC, x1, y1);
    // The arrow head: two short strokes back from the tip.
    const int hx = kDx[i] == 0 ? 3 : 0;
    const int hy = kDy[i] == 0 ? 3 : 0;
    MoveToEx(item.hDC, x1 - kDx[i] * 3 + hx, y1 - kDy[i] * 3 + hy, nullptr);
    LineTo(item.hDC, x1, y1);
    LineTo(item.hDC, x1 - kDx[i] * 3 - hx, y1 - kDy[i] * 3 - hy);
  }
  RECT letter{cx - 7, cy - 8, cx + 7, cy + 8};
  HGDIOBJ old = SelectObject(item.hDC, letterFont);
  SetBkMode(item.hDC, TRANSPARENT);
  DrawTextW(item.hDC, L"a", 1, &letter, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  SelectObject(item.hDC, old);
}

SIZE LabelSize(HWND dialog, int id, HFONT font) {
  wchar_t text[64] = {};
  GetDlgItemTextW(dialog, id, text, 64);
  SIZE s = TextSize(dialog, font, text);
  s.cx += 2 * GetSystemMetrics(SM_CXBORDER);
  return s;
}

SIZE DefineButtonSize(HWND dialog, int id, HFONT font) {
  wchar_t text[64] = {};
  GetDlgItemTextW(dialog, id, text, 64);
  SIZE s = TextSize(dialog, font, text);
  return SIZE{s.cx + 16, s.cy + 8};
}

void Move(HWND dialog, int id, int x, int y, int w, int h) {
  MoveWindow(GetDlgItem(dialog, id), x, y, w, h, TRUE);
}

// The compass's picture at (x, y) with the eight buttons around it.
void PlaceCompass(HWND dialog, int x, int y) {
  // The position is that of the picture alone. The caller must leave a button's width, 23, on both
  // sides and a button's height, 14, above and below for the buttons around it.
  Move(dialog, IDC_COMPASS, x, y, kCompassWidth, kCompassHeight);
  for (std::size_t i = 0; i < kDirectionCount; ++i) {
    const ButtonPlace& p = kButtonPlaces[i];
    // With x at 100 the left column starts at 77, the centred one at 109 and the right one at 141.
    // The rows are worked out the same way from y.
    const int bx = p.column < 0   ? x - kDirectionButtonWidth
                   : p.column > 0 ? x + kCompassWidth
                                  : x + (kCompassWidth - kDirectionButtonWidth) / 2;
    const int by = p.row < 0   ? y - kDirectionButtonHeight
                   : p.row > 0 ? y + kCompassHeight
                               : y + (kCompassHeight - kDirectionButtonHeight) / 2;
    Move(dialog, IDC_DIRECTION_FIRST + static_cast<int>(i), bx, by, kDirectionButtonWidth, kDirectionButtonHeight);
  }
}

// The measured sizes of the labels and the Define buttons.
struct MainSizes {
  SIZE slidesBy, direction, byLetter, specials, letter, special;
};

MainSizes MeasureMain(HWND dialog, const SlidesEditor& editor) {
  const HFONT label = editor.tahoma10Bold;
  const HFONT button = editor.tahoma9Bold;
  return MainSizes{
      LabelSize(dialog, IDC_LABEL_SLIDES_BY, label),       LabelSize(dialog, IDC_LABEL_DIRECTION, label),
      LabelSize(dialog, IDC_LABEL_BY_LETTER, label),       LabelSize(dialog, IDC_LABEL_SPECIALS, label),
      DefineButtonSize(dialog, IDC_DEFINE_LETTER, button), DefineButtonSize(dialog, IDC_DEFINE_SPECIAL, button)};
}

// The layouts place the controls in `room`, a part of the client area.
void LayOutPortrait(HWND dialog, const MainSizes& s, const RECT& room) {
  const int width = room.right - room.left;
  const int height = room.bottom - room.top;
  const int widest = std::max({s.slidesBy.cx, s.direction.cx, s.byLetter.cx, s.specials.cx});
  const int centre = room.left + widest + kLabelLeft + (width - widest - kLabelLeft) / 2;
  const int gap =
      std::max<int>(0, (height - 2 * kDirectionButtonHeight - kCompassHeight - s.letter.cy - s.special.cy) / 4);
  const int compassTop = room.top + kDirectionButtonHeight + gap;
  PlaceCompass(dialog, centre - kCompassWidth / 2, compassTop);
  const int middle = compassTop + kCompassWidth / 2 + 1;
  const int left = room.left + kLabelLeft;
  Move(dialog, IDC_LABEL_SLIDES_BY, left, middle - s.slidesBy.cy, s.slidesBy.cx, s.slidesBy.cy);
  Move(dialog, IDC_LABEL_DIRECTION, left, middle, s.direction.cx, s.direction.cy);
  const int letterTop = room.top + kCompassHeight + 2 * kDirectionButtonHeight + 2 * gap;
  const int specialTop = letterTop + s.letter.cy + gap;
  Move(dialog, IDC_DEFINE_LETTER, centre - s.letter.cx / 2, letterTop, s.letter.cx, s.letter.cy);
  Move(dialog, IDC_DEFINE_SPECIAL, centre - s.special.cx / 2, specialTop, s.special.cx, s.special.cy);
  Move(dialog, IDC_LABEL_BY_LETTER, left, letterTop + s.letter.cy - s.byLetter.cy, s.byLetter.cx, s.byLetter.cy);
  Move(dialog, IDC_LABEL_SPECIALS, left, specialTop + s.special.cy - s.specials.cy, s.specials.cx, s.specials.cy);
}

// Left edge of the landscape layout's right column: the right edge of the "E" button.
int LandscapeColumnLeft(const MainSizes& s) {
  const int compassLeft = kDirectionButtonWidth + std::max(s.slidesBy.cx, s.direction.cx) + kLandscapeLabelGap;
  return compassLeft + kCompassWidth + kDirectionButtonWidth;
}

void LayOutLandscape(HWND dialog, const MainSizes& s, const RECT& room) {
  const int height = room.bottom - room.top;
  const int compassLeft = kDirectionButtonWidth + std::max(s.slidesBy.cx, s.direction.cx) + kLandscapeLabelGap;
  const int compassTop = room.top + (height - kCompassHeight) / 2;
  PlaceCompass(dialog, compassLeft, compassTop);
  const int middle = compassTop + kCompassWidth / 2 + 1;
  Move(dialog, IDC_LABEL_SLIDES_BY, kLabelLeft, middle - s.slidesBy.cy, s.slidesBy.cx, s.slidesBy.cy);
  Move(dialog, IDC_LABEL_DIRECTION, kLabelLeft, middle, s.direction.cx, s.direction.cy);
  const int left = LandscapeColumnLeft(s);
  const int centre = left + (room.right - left) / 2;
  const int gap =
      std::max<int>(0, (height - s.byLetter.cy - s.letter.cy - s.specials.cy - s.special.cy - 2 * kDefineLabelGap) / 3);
  int y = room.top + gap;
  Move(dialog, IDC_LABEL_BY_LETTER, centre - s.byLetter.cx / 2, y, s.byLetter.cx, s.byLetter.cy);
  y += s.byLetter.cy + kDefineLabelGap;
  Move(dialog, IDC_DEFINE_LETTER, centre - s.letter.cx / 2, y, s.letter.cx, s.letter.cy);
  y += s.letter.cy + gap;
  Move(dialog, IDC_LABEL_SPECIALS, centre - s.specials.cx / 2, y, s.specials.cx, s.specials.cy);
  y += s.specials.cy + kDefineLabelGap;
  Move(dialog, IDC_DEFINE_SPECIAL, centre - s.special.cx / 2, y, s.special.cx, s.special.cy);
}

// Landscape on a wide screen whose column right of the compass holds the Define
// buttons and their labels; otherwise portrait.
void LayOutIn(HWND dialog, const MainSizes& s, const RECT& room) {
  const int column = room.right - LandscapeColumnLeft(s);
  const int widest = std::max({s.letter.cx, s.special.cx, s.byLetter.cx, s.specials.cx});
  if (HandheldScreenWidth() >= HandheldScreenHeight() && column >= widest) {
    LayOutLandscape(dialog, s, room);
  } else {
    LayOutPortrait(dialog, s, room);
  }
}

// Shown once its dialog is: a dialog being initialised is not visible yet.
bool Shown(HWND control) {
  return (GetWindowLongW(control, GWL_STYLE) & WS_VISIBLE) != 0;
}

RECT ClientRectOf(HWND dialog, HWND control) {
  RECT r{};
  GetWindowRect(control, &r);
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

// Whether the laid-out controls lie inside the client area, clear of the Done button
// and of each other.
bool LayoutFits(HWND dialog, const RECT& client, const RECT& done) {
  std::vector<RECT> placed;
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (GetDlgCtrlID(child) == kDoneButtonId || !Shown(child)) continue;
    const RECT r = ClientRectOf(dialog, child);
    RECT common;
    if (r.left < client.left || r.top < client.top || r.right > client.right || r.bottom > client.bottom ||
        IntersectRect(&common, &r, &done))
      return false;
    for (const RECT& other : placed) {
      if (IntersectRect(&common, &r, &other)) return false;
    }
    placed.push_back(r);
  }
  return true;
}

// The window laid out in the first room that holds it: the client area, the part
// below the Done button, the part left of it; else below the Done button.
void LayOutMain(HWND dialog, const SlidesEditor& editor) {
  PlaceWindow(dialog);
  RECT client;
  GetClientRect(dialog, &client);
  const MainSizes sizes = MeasureMain(dialog, editor);
  const RECT done = DoneButtonRect(dialog);
  const RECT rooms[] = {client, RECT{client.left, done.bottom, client.right, client.bottom},
                        RECT{client.left, client.top, done.left > 0 ? done.left : client.right, client.bottom}};
  bool fits = false;
  for (const RECT& room : rooms) {
    LayOutIn(dialog, sizes, room);
    fits = LayoutFits(dialog, client, done);
    if (fits) break;
  }
  if (!fits) LayOutIn(dialog, sizes, rooms[1]);  // clear of Done, at least
  InvalidateRect(dialog, nullptr, TRUE);
}

void SetFonts(HWND dialog, const SlidesEditor& editor) {
  for (int id = IDC_DIRECTION_FIRST; id <= IDC_DIRECTION_LAST; ++id)
    SendDlgItemMessageW(dialog, id, WM_SETFONT, reinterpret_cast<WPARAM>(editor.tahoma9Bold), FALSE);
  for (int id : {IDC_DEFINE_LETTER, IDC_DEFINE_SPECIAL})
    SendDlgItemMessageW(dialog, id, WM_SETFONT, reinterpret_cast<WPARAM>(editor.tahoma9Bold), FALSE);
  for (int id : {IDC_LABEL_SLIDES_BY, IDC_LABEL_DIRECTION, IDC_LABEL_BY_LETTER, IDC_LABEL_SPECIALS})
    SendDlgItemMessageW(dialog, id, WM_SETFONT, reinterpret_cast<WPARAM>(editor.tahoma10Bold), FALSE);
}

void InitMain(HWND dialog, SlidesEditor& editor) {
  RegistrySettingsStore registry;
  LoadKeyboardSettings(registry, editor.settings);
  StoreEditorWindow(dialog);
  SetWindowTextW(dialog, L"Zendra Slides");
  editor.slidesFont = MakeSlidesFont(registry, editor.settings);
  editor.tahoma9Bold = MakeFont(kTahomaFace, 9, true, false);
  editor.tahoma10Bold = MakeFont(kTahomaFace, 10, true, false);
  SetUpDialog(dialog, 0, L"Zendra Slides");
  SHSipPreference(dialog, SIP_UP);
  SetDlgItemTextW(dialog, IDC_LABEL_SLIDES_BY, kSlidesByLabel);
  SetDlgItemTextW(dialog, IDC_LABEL_DIRECTION, kDirectionLabel);
  SetDlgItemTextW(dialog, IDC_LABEL_BY_LETTER, kByLetterLabel);
  SetDlgItemTextW(dialog, IDC_LABEL_SPECIALS, kSpecialsLabel);
  SetFonts(dialog, editor);
  LayOutMain(dialog, editor);
  ErrorBoxSink boxes;
  LoadCustomSlides(editor.slides, registry, boxes);
}

// Saves, reminds of the option when the custom slides are not in use, and tells the
// keyboard to reload.
void ExitSequence(SlidesEditor& editor) {
  ErrorBoxSink boxes;
  const bool overwriteAgreed =
      editor.slides.fault != SlideFileFault::kNone &&
      HandheldMessageBox(nullptr, wide::toWide(OverwriteQuestion(editor.slides)).c_str(), L"Zendra Slides",
                         MB_YESNO | MB_DEFBUTTON2 | MB_SETFOREGROUND) == IDYES;
  SaveCustomSlides(editor.slides, boxes, overwriteAgreed);
  if (editor.settings.useSlidesFor != 0) ShowErrorBox(kNotInUseText, kSlidesEditorCaption);
  PostThroughBlock(kRendezvousClientWindow, kRendezvousClientSlidesMsg, kClientWindowClass, 0, 0);
  DeleteObject(editor.tahoma9Bold);
  DeleteObject(editor.tahoma10Bold);
  DeleteObject(editor.slidesFont);
  editor.tahoma9Bold = editor.tahoma10Bold = editor.slidesFont = nullptr;
  FreeSlides(editor.slides.store);
}

void OnMainCommand(HWND dialog, int id, const SlidesEditor& editor) {
  if (id >= IDC_DIRECTION_FIRST && id <= IDC_DIRECTION_LAST) {
    RunSlideList(dialog, kByDirection, DirectionFilter(static_cast<std::uint32_t>(id - IDC_DIRECTION_FIRST + 1)));
  } else if (id == IDC_DEFINE_LETTER) {
    RunSlideList(dialog, kByLetter, KeyFilter(kActionChar, editor.rememberedLetter));
  } else if (id == IDC_DEFINE_SPECIAL) {
    RunSlideList(dialog, kBySpecial, KeyFilter(editor.rememberedSpecialCode, editor.rememberedSpecialParameter));
  } else if (id == IDOK || id == IDCANCEL) {
    EndDialog(dialog, IDOK);
    return;
  } else {
    return;
  }
  StoreEditorWindow(dialog);
}

INT_PTR CALLBACK MainProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  SlidesEditor& editor = Editor();
  switch (message) {
    case WM_INITDIALOG:
      InitMain(dialog, editor);
      return TRUE;
    case WM_COMMAND:
      OnMainCommand(dialog, LOWORD(wParam), editor);
      return TRUE;
    case WM_DRAWITEM: {
      const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (item.CtlID == IDC_COMPASS) {
        DrawCompass(item, editor.tahoma10Bold);
      } else {
        DrawDirectionButton(item, editor.tahoma9Bold);
      }
      return TRUE;
    }
    case WM_ACTIVATE:
      SHHandleWMActivate(dialog, wParam, lParam, &gMainActivation, 0);
      return FALSE;
    case WM_SETTINGCHANGE:
      if (wParam == kSettingSipInfo || wParam == kSettingChangeReset) LayOutMain(dialog, editor);
      SHHandleWMSettingChange(dialog, wParam, lParam, &gMainActivation);
      return FALSE;
    case WM_DESTROY:
      ExitSequence(editor);
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace

SlidesEditor& Editor() {
  static SlidesEditor editor;
  return editor;
}

INT_PTR RunDialog(int templateId, HWND owner, DLGPROC procedure, LPARAM parameter) {
  const INT_PTR result = dialogs::RunTemplateDialog(Editor().instance, templateId, owner, procedure, parameter);
  // The window that shows again has the keyboard raised, as when it opened.
  if (owner != nullptr) SHSipPreference(owner, SIP_UP);
  return result;
}

// Publishes the window that a second start should bring to the front; RunningEditorWindow reads
// the same word. Each window of the editor has to do this when it becomes the topmost one.
void StoreEditorWindow(HWND window) {
  SetRendezvousWord(kRendezvousSlidesEditorWindow, WordFromWindow(window));
}

void PlaceWindow(HWND window) {
  const RECT r = FitVisibleArea();
  MoveWindow(window, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
}

HWND SetUpDialog(HWND dialog, int menuId, const wchar_t* caption) {
  SHINITDLGINFO init{SHIDIM_FLAGS, dialog, SHIDIF_DONEBUTTON};
  if (!SHInitDialog(&init)) ShowRefusal(L"SHInitDialog failed", caption);
  SHMENUBARINFO bar{};
  bar.cbSize = sizeof bar;
  bar.hwndParent = dialog;
  bar.hInstRes = Editor().instance;
  bar.dwFlags = menuId == 0 ? SHCMBF_EMPTYBAR : SHCMBF_HMENU;
  bar.nToolBarId = static_cast<UINT>(menuId);
  if (!SHCreateMenuBar(&bar)) ShowRefusal(L"SHCreateMenuBar failed", caption);
  return bar.hwndMB;
}

RECT DoneButtonRect(HWND dialog) {
  HWND done = GetDlgItem(dialog, kDoneButtonId);
  if (done == nullptr || !Shown(done)) return RECT{};
  return ClientRectOf(dialog, done);
}

SIZE TextSize(HWND window, HFONT font, const wchar_t* text) {
  HDC dc = GetDC(window);
  // The text is measured with whatever font is selected, so the wanted one goes in first and the
  // former one comes back before the context is released.
  HGDIOBJ old = SelectObject(dc, font);
  SIZE size{};
  GetTextExtentPoint32W(dc, text, static_cast<int>(wcslen(text)), &size);
  SelectObject(dc, old);
  ReleaseDC(window, dc);
  return size;
}

int WidestCharacter(HWND window, HFONT font) {
  HDC dc = GetDC(window);
  HGDIOBJ old = SelectObject(dc, font);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, old);
  ReleaseDC(window, dc);
  return metrics.tmMaxCharWidth;
}

int ShowBox(HWND owner, const std::u16string& text, const wchar_t* caption, UINT flags) {
  return HandheldMessageBox(owner, wide::toWide(text).c_str(), caption, flags);
}

// The topmost window of a running editor, waiting a little for one that is still
// starting (it holds the mutex but has not yet published its window).
HWND RunningEditorWindow(bool starting) {
  // Looks once when no other editor is known to be starting, so a normal start is not held up.
  // Otherwise it looks up to 100 times, 50 ms apart.
  for (int i = 0; i < (starting ? kStartWaitSteps : 1); ++i) {
    // "#32770" is the window class of standard dialogs, which the editor's windows are. The
    // published word is accepted after this check and not just for being set.
    if (HWND running = CheckedWindow(GetRendezvousWord(kRendezvousSlidesEditorWindow), L"#32770")) return running;
    if (starting) Sleep(kStartWaitStep);
  }
  return nullptr;
}

int RunSlidesEditor(HINSTANCE instance) {
  // The mutex closes the gap between two starts at once, before either has a window.
  HANDLE once = CreateMutexW(nullptr, FALSE, kEditorMutexName);
  const bool another = once != nullptr && GetLastError() == ERROR_ALREADY_EXISTS;
  if (HWND running = RunningEditorWindow(another)) {
    SetForegroundWindow(running);
    ShowWindow(running, SW_SHOW);
    if (once != nullptr) CloseHandle(once);
    return 0;
  }
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES | ICC_UPDOWN_CLASS | ICC_BAR_CLASSES};
  InitCommonControlsEx(&controls);
  Editor().instance = instance;
  const bool panelUp = InputPanelIsUp();  // a text field losing the focus lowers it
  RunDialog(IDD_SLIDES_MAIN, nullptr, MainProc, 0);
  SetRendezvousWord(kRendezvousSlidesEditorWindow, 0);
  GiveBackInputPanel(panelUp);
  if (once != nullptr) CloseHandle(once);
  return 0;
}

}  // namespace zendra
