// What the keyboard benchmarks share: the clock, medians and the report file.
#pragma once

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

namespace zendra::bench {

using Clock = std::chrono::steady_clock;

inline double Milliseconds(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

inline double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// Lines go to the report file and to standard output.
struct Report {
  FILE* file = nullptr;
  void Line(const char* format, ...) {
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    if (file) {
      std::fprintf(file, "%s\n", text);
      std::fflush(file);
    }
    std::printf("%s\n", text);
    std::fflush(stdout);
  }
  // One Markdown table row: | figure | screen | measured | ratio | target |; the target
  // empty for a figure that is only reported.
  void Row(const char* figure, const char* measured, double ratio, const char* target) {
    Line("| %s | %dx%d | %s | %.2f | %s |", figure, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN),
         measured, ratio, target);
  }
};

// printf into a string, for a table row's measured cell.
inline std::string Format(const char* format, ...) {
  char text[256];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  return text;
}

// Dispatches this thread's messages for the given time.
inline void Pump(double milliseconds) {
  const Clock::time_point t0 = Clock::now();
  MSG msg;
  for (;;) {
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    const double left = milliseconds - Milliseconds(t0, Clock::now());
    if (left <= 0) return;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(left) + 1, QS_ALLINPUT);
  }
}

// A window of this program over the top half of the screen, made with its own class
// and window procedure, holding an edit control (child id editId) that has the focus.
struct EditTarget {
  HWND window = nullptr;
  HWND edit = nullptr;
};

inline EditTarget CreateEditTarget(const wchar_t* className, WNDPROC proc, int editId, int editHeight) {
  constexpr int kEditWidth = 200, kEditMargin = 4;
  constexpr double kSettleMs = 200;
  HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSW wc{};
  wc.lpfnWndProc = proc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  wc.lpszClassName = className;
  RegisterClassW(&wc);
  EditTarget t;
  t.window = CreateWindowExW(0, className, L"Zendra bench", WS_POPUP | WS_VISIBLE | WS_CAPTION, 0, 0,
                             GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN) / 2, nullptr, nullptr,
                             instance, nullptr);
  if (!t.window) return t;
  t.edit =
      CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, kEditMargin, kEditMargin,
                      kEditWidth, editHeight, t.window, reinterpret_cast<HMENU>(editId), instance, nullptr);
  SetForegroundWindow(t.window);
  SetFocus(t.edit);
  Pump(kSettleMs);
  return t;
}

// The figures; each writes its lines.
void MeasureDrawing(Report& report);
// Into another program's edit control when one is given, else into one of this program.
void MeasureTyping(Report& report, int runs, HWND otherEdit = nullptr);
void MeasureLongSlide(Report& report, int runs);
void MeasureStart(Report& report, const CLSID& keyboard, const CLSID& other, int runs);

}  // namespace zendra::bench
