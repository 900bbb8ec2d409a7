// Typing figure: pen down on a keyboard cell until the character arrives in an edit
// control of this program (or, on a PC, in notepad's), against a direct SendInput of the
// same character and against Wine's own delivery of a pen down to a window of this program.
#include <windows.h>

#include <cstring>

#include "keyboard/client/ClientApp_win.h"
#include "keyboard/client/PanelGeometry.h"
#include "keyboard/client/SensorWindow_win.h"
#include "keyboard/client/bench/BenchReport_win.h"
#include "keyboard/client/bench/DeviceWindows_win.h"
#include "keyboard/common/ActionCode.h"
#include "keyboard/common/Rendezvous_win.h"
#include "platform/ImportHook_win.h"

namespace zendra::bench {
namespace {

constexpr wchar_t kTargetClass[] = L"ZendraBenchTarget";
constexpr int kEditId = 100;
constexpr int kEditHeight = 40;
constexpr int kPadTop = 60;                  // the target's own pen pad starts below the edit control
constexpr long long kAbsoluteUnits = 65536;  // absolute pointer positions span the screen
constexpr wchar_t kTypedCharacter = L'a';
constexpr int kWarmUpRuns = 3;
constexpr int kTypedPerRun = 4;  // direct, pen, server, posted pen
constexpr int kClearEvery = 20;  // characters before the edit control is emptied
constexpr double kArriveTimeoutMs = 3000;
constexpr double kSettleMs = 40;  // after each measurement, for the key's release and redraw

struct Target {
  HWND window = nullptr;
  HWND edit = nullptr;
  long changes = 0;   // EN_CHANGE notifications
  long penDowns = 0;  // pen downs on the target's own pad
  Clock::time_point lastEvent;
};

Target gTarget;

// Another program's edit control the characters go to (notepad's on a PC), or none. Its
// text length is read until it grows; the time it is seen growing is the arrival.
HWND gOtherEdit = nullptr;
long gOtherLength = 0;

long OtherLength() {
  DWORD_PTR length = 0;
  SendMessageTimeoutW(gOtherEdit, WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, static_cast<UINT>(kArriveTimeoutMs), &length);
  return static_cast<long>(length);
}

// Characters typed so far.
long Typed() {
  if (!gOtherEdit) return gTarget.changes;
  const long length = OtherLength();
  if (length != gOtherLength) {
    gOtherLength = length;
    gTarget.lastEvent = Clock::now();
  }
  return length;
}

long PenDowns() {
  return gTarget.penDowns;
}

// The keyboard code linked into this program posts through this program's import of
// PostMessageW; while the pen-down handling is timed, the replacement notes when the
// server's command leaves.
using PostFn = BOOL(WINAPI*)(HWND, UINT, WPARAM, LPARAM);
PostFn gRealPost = nullptr;
Clock::time_point gServerPostAt;

BOOL WINAPI NotingPost(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kServerCommandMsg) gServerPostAt = Clock::now();
  return gRealPost(window, message, wParam, lParam);
}

using importhook::HookImport;

LRESULT CALLBACK TargetProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      if (LOWORD(wParam) == kEditId && HIWORD(wParam) == EN_CHANGE) {
        gTarget.lastEvent = Clock::now();
        ++gTarget.changes;
      }
      return 0;
    case WM_LBUTTONDOWN:
      gTarget.lastEvent = Clock::now();
      ++gTarget.penDowns;
      return 0;
    case WM_SETFOCUS:
      if (gTarget.edit) SetFocus(gTarget.edit);
      return 0;
    case WM_MOUSEACTIVATE:
      // Beside another program the pen on the pad leaves that program the focus.
      return gOtherEdit ? MA_NOACTIVATE : DefWindowProcW(window, message, wParam, lParam);
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

// Beside another program only a pen pad: a window over the top half of the screen that
// never takes the focus from that program.
HWND CreatePad() {
  constexpr double kShownMs = 200;
  HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSW wc{};
  wc.lpfnWndProc = TargetProc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  wc.lpszClassName = kTargetClass;
  RegisterClassW(&wc);
  HWND pad = CreateWindowExW(WS_EX_NOACTIVATE | WS_EX_TOPMOST | WS_EX_TOOLWINDOW, kTargetClass, L"Zendra bench pad",
                             WS_POPUP, 0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN) / 2, nullptr,
                             nullptr, instance, nullptr);
  if (pad) ShowWindow(pad, SW_SHOWNOACTIVATE);
  Pump(kShownMs);
  return pad;
}

bool CreateTarget() {
  if (gOtherEdit) {
    gTarget.window = CreatePad();
    return gTarget.window != nullptr;
  }
  const EditTarget t = CreateEditTarget(kTargetClass, TargetProc, kEditId, kEditHeight);
  gTarget.window = t.window;
  gTarget.edit = t.edit;
  return gTarget.edit != nullptr;
}

// Milliseconds from t0 until the count passes before, or a negative value. Another
// program's edit control sends nothing: its length is read again at once.
double WaitFor(long (*count)(), long before, Clock::time_point t0) {
  const bool polled = count == &Typed && gOtherEdit;
  MSG msg;
  for (;;) {
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    if (count() > before) return Milliseconds(t0, gTarget.lastEvent);
    const double left = kArriveTimeoutMs - Milliseconds(t0, Clock::now());
    if (left <= 0) return -1;
    if (!polled) MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(left) + 1, QS_ALLINPUT);
  }
}

// A button event carrying its position, so nothing can move the pointer in between.
void SendButton(POINT at, DWORD button) {
  const int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
  INPUT in{};
  in.type = INPUT_MOUSE;
  in.mi.dx = static_cast<LONG>((at.x * kAbsoluteUnits + w - 1) / w);
  in.mi.dy = static_cast<LONG>((at.y * kAbsoluteUnits + h - 1) / h);
  in.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | button;
  SendInput(1, &in, sizeof in);
}

double TypeDirectly() {
  const SHORT scan = VkKeyScanW(kTypedCharacter);
  INPUT keys[2]{};
  for (INPUT& in : keys) {
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = LOBYTE(scan);
    in.ki.wScan = static_cast<WORD>(MapVirtualKeyW(LOBYTE(scan), MAPVK_VK_TO_VSC));
  }
  keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
  const long before = Typed();
  const Clock::time_point t0 = Clock::now();
  SendInput(2, keys, sizeof(INPUT));
  return WaitFor(&Typed, before, t0);
}

// The server's half of the pen path: its command message, as the client posts it.
double PostToServer() {
  const long before = Typed();
  const Clock::time_point t0 = Clock::now();
  if (!PostThroughBlock(kRendezvousServerWindow, kRendezvousServerCommandMsg, kServerWindowClass, kActionChar,
                        kTypedCharacter)) {
    return -1;
  }
  return WaitFor(&Typed, before, t0);
}

// The client's half without Wine's input routing: the pen's button messages posted to
// the pen-input window itself.
double PostPenDown(HWND sensor, POINT at) {
  ScreenToClient(sensor, &at);
  const LPARAM where = MAKELPARAM(at.x, at.y);
  const long before = Typed();
  const Clock::time_point t0 = Clock::now();
  PostMessageW(sensor, WM_LBUTTONDOWN, MK_LBUTTON, where);
  const double ms = WaitFor(&Typed, before, t0);
  PostMessageW(sensor, WM_LBUTTONUP, 0, where);
  return ms;
}

// A pen down (and up) at a screen point; counter tells when it has been seen.
double PenDownAt(POINT at, long (*count)()) {
  SetCursorPos(at.x, at.y);
  Pump(kSettleMs / 2);
  const long before = count();
  const Clock::time_point t0 = Clock::now();
  SendButton(at, MOUSEEVENTF_LEFTDOWN);
  const double ms = WaitFor(count, before, t0);
  SendButton(at, MOUSEEVENTF_LEFTUP);
  return ms;
}

// The centre of the typed character's cell, in screen pixels.
bool CellPoint(HWND sensor, POINT* at) {
  ClientApp& app = App();
  LoadClientSettings(app);
  app.layouts = LayoutsState{};
  SelectLayouts(app.layouts, KeyboardState{}, app.layoutSettings, 1);
  const Panel* grid = PanelOfKind(app.layouts, kKindMainGrid);
  if (!grid) return false;
  for (std::int32_t cell = 0; cell < grid->rows * grid->columns; ++cell) {
    if (grid->mapA[cell] != kTypedCharacter) continue;
    const Span& row = grid->rowTable[cell / grid->columns];
    const Span& column = grid->columnTable[cell % grid->columns];
    at->x = grid->left + (column.first + column.last) / 2;
    at->y = grid->top + (row.first + row.last) / 2;
    return ClientToScreen(sensor, at) != FALSE;
  }
  return false;
}

// Milliseconds of one pressed-key inversion drawn on a window, as the keyboard draws it
// at pen down: a fresh window context, the inversion and its release.
double TimeScreenInversion(HWND window) {
  constexpr int kRepeats = 50;
  std::vector<double> samples;
  for (int i = 0; i < kRepeats; ++i) {
    const Clock::time_point t0 = Clock::now();
    HDC dc = GetDC(window);
    PatBlt(dc, 0, kPadTop, kEditHeight, kEditHeight, DSTINVERT);
    ReleaseDC(window, dc);
    samples.push_back(Milliseconds(t0, Clock::now()));
  }
  return Median(samples);
}

// Milliseconds of a whole repaint of the keyboard in its own process, asked for from here.
double TimeDeviceRepaint(HWND sensor) {
  constexpr int kRepeats = 15;
  constexpr DWORD kPaintTimeoutMs = 10000;
  std::vector<double> samples;
  for (int i = 0; i < kRepeats; ++i) {
    const Clock::time_point t0 = Clock::now();
    InvalidateRect(sensor, nullptr, FALSE);
    if (!WaitPainted(sensor, kPaintTimeoutMs)) return -1;
    samples.push_back(Milliseconds(t0, Clock::now()));
    Pump(kSettleMs);
  }
  return Median(samples);
}

// Milliseconds of a message sent to a window of another process and answered: what one
// hop between processes costs, with no work on the other side.
double TimeRoundTrip(HWND window) {
  constexpr int kRepeats = 30;
  constexpr UINT kRoundTripTimeoutMs = 5000;
  std::vector<double> samples;
  for (int i = 0; i < kRepeats; ++i) {
    DWORD_PTR result = 0;
    const Clock::time_point t0 = Clock::now();
    if (!SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, kRoundTripTimeoutMs, &result)) return -1;
    samples.push_back(Milliseconds(t0, Clock::now()));
    Pump(kSettleMs / 4);
  }
  return Median(samples);
}

// Milliseconds the keyboard's own pen-down handling takes: a pen-input window of the
// keyboard's code made in this process over the target, its button messages sent to it
// directly. The character it types still goes through the server to the edit control.
struct Handling {
  double whole = -1;   // the pen-down message
  double toPost = -1;  // from its start to the server's command posted
};

Handling TimePenDownHandling() {
  constexpr int kRepeats = 30;
  Handling result;
  ClientApp& app = App();
  app.instance = GetModuleHandleW(nullptr);
  app.mainWindow = gTarget.window;
  HWND sensor = CreateSensorWindow(app);
  if (!sensor) return result;
  Pump(kSettleMs);
  const Panel* grid = PanelOfKind(app.layouts, kKindMainGrid);
  std::int32_t cell = 0;
  while (grid && cell < grid->rows * grid->columns && grid->mapA[cell] != kTypedCharacter) ++cell;
  if (!grid || cell == grid->rows * grid->columns) return result;
  gRealPost = reinterpret_cast<PostFn>(HookImport("PostMessageW", reinterpret_cast<void*>(&NotingPost)));
  if (!gRealPost) return result;
  const LPARAM at = MAKELPARAM(
      grid->left + (grid->columnTable[cell % grid->columns].first + grid->columnTable[cell % grid->columns].last) / 2,
      grid->top + (grid->rowTable[cell / grid->columns].first + grid->rowTable[cell / grid->columns].last) / 2);
  std::vector<double> whole, toPost;
  for (int i = 0; i < kRepeats; ++i) {
    const Clock::time_point t0 = Clock::now();
    gServerPostAt = t0;
    SendMessageW(sensor, WM_LBUTTONDOWN, MK_LBUTTON, at);
    whole.push_back(Milliseconds(t0, Clock::now()));
    toPost.push_back(Milliseconds(t0, gServerPostAt));
    SendMessageW(sensor, WM_LBUTTONUP, 0, at);
    Pump(kSettleMs);
  }
  HookImport("PostMessageW", reinterpret_cast<void*>(gRealPost));
  DestroySensorWindow(app);
  Pump(kSettleMs);
  result.whole = Median(whole);
  result.toPost = Median(toPost);
  return result;
}

void ClearEditWhenLong(int i) {
  if (i % kClearEvery != 0) return;
  SetWindowTextW(gOtherEdit ? gOtherEdit : gTarget.edit, L"");
  Pump(kSettleMs);
}

}  // namespace

void MeasureTyping(Report& report, int runs, HWND otherEdit) {
  gOtherEdit = otherEdit;
  HWND sensor = FindSensorWindow();
  POINT cell{};
  if (!sensor || !CreateTarget() || !CellPoint(sensor, &cell)) {
    report.Line("typing: no keyboard on the panel, or no target window");
    return;
  }
  const POINT pad{GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 4 + kPadTop};
  // Per run: the direct key, the pen on the key, the server's command, the pen on our
  // pad, the pen's messages posted to the keyboard.
  constexpr int kKinds = 5;
  std::vector<double> samples[kKinds];
  int lost[kKinds] = {};
  for (int i = 0; i < kWarmUpRuns + runs; ++i) {
    ClearEditWhenLong(i);
    double ms[kKinds];
    ms[0] = TypeDirectly();
    Pump(kSettleMs);
    ms[1] = PenDownAt(cell, &Typed);
    Pump(kSettleMs);
    ms[2] = PostToServer();
    Pump(kSettleMs);
    ms[3] = PenDownAt(pad, &PenDowns);
    Pump(kSettleMs);
    ms[4] = PostPenDown(sensor, cell);
    Pump(kSettleMs);
    if (i < kWarmUpRuns) continue;
    for (int k = 0; k < kKinds; ++k) {
      if (ms[k] < 0) {
        ++lost[k];
      } else {
        samples[k].push_back(ms[k]);
      }
    }
  }
  const int total = kWarmUpRuns + runs;
  const int sinceClear = total - (total - 1) / kClearEvery * kClearEvery;
  const int length = gOtherEdit ? OtherLength() : GetWindowTextLengthW(gTarget.edit);
  const double d = Median(samples[0]), p = Median(samples[1]), server = Median(samples[2]), o = Median(samples[3]);
  const double posted = Median(samples[4]);
  report.Line(
      "typing, medians of %d runs: pen down on the key to the character %.3f ms, SendInput of the character "
      "%.3f ms, ratio %.2f",
      runs, p, d, d > 0 ? p / d : 0.0);
  const double floor = o + server, client = p - floor;
  report.Line(
      "  where it goes: Wine's pen down to a window of this program %.3f ms; the server's command message "
      "to the character %.3f ms; the client's part (pen path less those) %.3f ms",
      o, server, client);
  report.Line(
      "  the floor (pen delivery + server command to the character) %.3f ms; pen path / floor %.2f (target <= 1.35)",
      floor, floor > 0 ? p / floor : 0.0);
  report.Line("  the pen's button messages posted to the keyboard, to the character: %.3f ms", posted);
  report.Line("  a message to the keyboard's process and back %.3f ms, to the server's (the host's) %.3f ms",
              TimeRoundTrip(sensor),
              TimeRoundTrip(CheckedWindow(GetRendezvousWord(kRendezvousServerWindow), kServerWindowClass)));
  report.Line("  one key inversion drawn on a window of this program: %.3f ms", TimeScreenInversion(gTarget.window));
  report.Line("  a whole repaint of the keyboard in its process, asked for from here: %.1f ms",
              TimeDeviceRepaint(sensor));
  const Handling handling = TimePenDownHandling();
  report.Line(
      "  the keyboard's pen-down handling itself (its code run in this process): %.3f ms, of which %.3f ms "
      "before the server's command is posted; client's part / it %.2f (target <= 1.3)",
      handling.whole, handling.toPost, handling.whole > 0 ? client / handling.whole : 0.0);
  report.Line("  lost (nothing within %.0f ms): direct %d, pen %d, server %d, own pad %d, posted pen %d",
              kArriveTimeoutMs, lost[0], lost[1], lost[2], lost[3], lost[4]);
  report.Line("  the edit control holds %d characters, %d expected", length, kTypedPerRun * sinceClear);
  report.Row("typing: pen path / SendInput", Format("%.3f / %.3f ms", p, d).c_str(), d > 0 ? p / d : 0.0, "");
  report.Row("typing: pen path / floor (pen delivery + server command)", Format("%.3f / %.3f ms", p, floor).c_str(),
             floor > 0 ? p / floor : 0.0, "≤ 1.35");
  report.Row("typing: client's part / own pen-down handling", Format("%.3f / %.3f ms", client, handling.whole).c_str(),
             handling.whole > 0 ? client / handling.whole : 0.0, "≤ 1.3");
  DestroyWindow(gTarget.window);
  Pump(kSettleMs);
}

}  // namespace zendra::bench
