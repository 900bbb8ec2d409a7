// Typing figure: pen down on a keyboard cell until the character arrives in an edit
// control of this program, against a direct SendInput of the same character and
// against Wine's own delivery of a pen down to a window of this program.
#include <windows.h>

#include "keyboard/client/ClientApp_win.h"
#include "keyboard/client/PanelGeometry.h"
#include "keyboard/client/SensorWindow_win.h"
#include "keyboard/client/bench/BenchReport_win.h"
#include "keyboard/client/bench/DeviceWindows_win.h"

namespace zendra::bench {
namespace {

constexpr wchar_t kTargetClass[] = L"ZendraBenchTarget";
constexpr int kEditId = 100;
constexpr int kEditHeight = 40;
constexpr int kPadTop = 60;  // the target's own pen pad starts below the edit control
constexpr wchar_t kTypedCharacter = L'a';
constexpr int kWarmUpRuns = 3;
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
      SetFocus(gTarget.edit);
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

bool CreateTarget() {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSW wc{};
  wc.lpfnWndProc = TargetProc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  wc.lpszClassName = kTargetClass;
  RegisterClassW(&wc);
  gTarget.window = CreateWindowExW(0, kTargetClass, L"Zendra bench", WS_POPUP | WS_VISIBLE | WS_CAPTION, 0, 0,
                                   GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN) / 2, nullptr, nullptr,
                                   instance, nullptr);
  if (!gTarget.window) return false;
  gTarget.edit = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 4, 4, 200,
                                 kEditHeight, gTarget.window, reinterpret_cast<HMENU>(kEditId), instance, nullptr);
  SetForegroundWindow(gTarget.window);
  SetFocus(gTarget.edit);
  Pump(200);
  return gTarget.edit != nullptr;
}

// Milliseconds from t0 until the counter passes before, or a negative value.
double WaitFor(const long& counter, long before, Clock::time_point t0) {
  MSG msg;
  for (;;) {
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    if (counter > before) return Milliseconds(t0, gTarget.lastEvent);
    const double left = kArriveTimeoutMs - Milliseconds(t0, Clock::now());
    if (left <= 0) return -1;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(left) + 1, QS_ALLINPUT);
  }
}

void SendButton(DWORD flags) {
  INPUT in{};
  in.type = INPUT_MOUSE;
  in.mi.dwFlags = flags;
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
  const long before = gTarget.changes;
  const Clock::time_point t0 = Clock::now();
  SendInput(2, keys, sizeof(INPUT));
  return WaitFor(gTarget.changes, before, t0);
}

// A pen down (and up) at a screen point; counter tells when it has been seen.
double PenDownAt(POINT at, const long& counter) {
  SetCursorPos(at.x, at.y);
  Pump(kSettleMs / 2);
  const long before = counter;
  const Clock::time_point t0 = Clock::now();
  SendButton(MOUSEEVENTF_LEFTDOWN);
  const double ms = WaitFor(counter, before, t0);
  SendButton(MOUSEEVENTF_LEFTUP);
  return ms;
}

// The centre of the typed character's cell, in screen pixels.
bool CellPoint(HWND sensor, POINT* at) {
  ClientApp& app = App();
  LoadClientSettings(app);
  app.layouts = LayoutsState{};
  SelectLayouts(app.layouts, KeyboardState{}, app.layoutSettings, 1);
  const Panel* grid = PanelOfKind(app.layouts, KindMainGrid);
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

void ClearEditWhenLong(int i) {
  if (i % kClearEvery != 0) return;
  SetWindowTextW(gTarget.edit, L"");
  Pump(kSettleMs);
}

}  // namespace

void MeasureTyping(Report& report, int runs) {
  HWND sensor = FindSensorWindow();
  POINT cell{};
  if (!sensor || !CreateTarget() || !CellPoint(sensor, &cell)) {
    report.Line("typing: no keyboard on the panel, or no target window");
    return;
  }
  const POINT pad{GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 4 + kPadTop};
  std::vector<double> direct, pen, ownPad;
  int lost = 0;
  for (int i = 0; i < kWarmUpRuns + runs; ++i) {
    ClearEditWhenLong(i);
    const double d = TypeDirectly();
    Pump(kSettleMs);
    const double p = PenDownAt(cell, gTarget.changes);
    Pump(kSettleMs);
    const double o = PenDownAt(pad, gTarget.penDowns);
    Pump(kSettleMs);
    if (i < kWarmUpRuns) continue;
    if (d < 0 || p < 0 || o < 0) {
      ++lost;
      continue;
    }
    direct.push_back(d);
    pen.push_back(p);
    ownPad.push_back(o);
  }
  wchar_t text[64] = {};
  GetWindowTextW(gTarget.edit, text, 64);
  const double d = Median(direct), p = Median(pen), o = Median(ownPad);
  report.Line(
      "typing, medians of %zu runs (%d lost): pen down on the key to the character %.3f ms, SendInput of "
      "the character %.3f ms, ratio %.2f (target <= 1.5)",
      pen.size(), lost, p, d, d > 0 ? p / d : 0.0);
  report.Line(
      "  Wine's pen down to a window of the same program %.3f ms; pen path less that and the direct key "
      "%.3f ms",
      o, p - o - d);
  report.Line("  the edit control holds \"%ls\" (%zu characters)", text, wcslen(text));
  DestroyWindow(gTarget.window);
  Pump(kSettleMs);
}

}  // namespace zendra::bench
