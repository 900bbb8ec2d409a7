// What the keyboard benchmarks share: the clock, medians and the report file.
#pragma once

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdarg>
#include <cstdio>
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
};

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

// The figures; each writes its lines.
void MeasureDrawing(Report& report);
void MeasureTyping(Report& report, int runs);
void MeasureLongSlide(Report& report, int runs);
void MeasureStart(Report& report, const CLSID& keyboard, const CLSID& other, int runs);

}  // namespace zendra::bench
