// What a PC user waits for when starting the calculator: from CreateProcess until its
// window is shown and drawn, beside the same for Wine's notepad, the starts interleaved.
#include "calc/shell/bench/StartOnPc_win.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/ProgramStart_win.h"

namespace abacine::bench {
namespace {

constexpr DWORD kStartTimeoutMs = 30000;
constexpr DWORD kSettleMs = 300;  // between starts, for the ended program's windows to go
constexpr wchar_t kNotepad[] = L"C:\\windows\\system32\\notepad.exe";

double Median(std::vector<double> v) {
  if (v.empty()) return -1;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

struct Samples {
  std::vector<double> shown, drawn;
  double first = -1;  // the first start's drawn time, in a prefix where only the setup ran
  int lost = 0;

  void Add(const programstart::Start& start) {
    if (first < 0 && shown.empty() && lost == 0) first = start.drawn;
    if (start.drawn < 0) {
      ++lost;
      return;
    }
    shown.push_back(start.shown);
    drawn.push_back(start.drawn);
  }
};

}  // namespace

int MeasureStartOnPc(const wchar_t* abacine, const wchar_t* reportPath, int runs) {
  FILE* report = _wfopen(reportPath, L"w");
  if (!report) return 2;
  Samples own, notepad;
  for (int i = 0; i < runs; ++i) {
    own.Add(programstart::TimeStart(abacine, kStartTimeoutMs));
    Sleep(kSettleMs);
    notepad.Add(programstart::TimeStart(kNotepad, kStartTimeoutMs));
    Sleep(kSettleMs);
  }
  const int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
  const double a = Median(own.drawn), n = Median(notepad.drawn);
  const double ratio = a > 0 && n > 0 ? a / n : 0.0;
  std::fprintf(report, "screen %dx%d, no device desktop\n", w, h);
  std::fprintf(report,
               "start on a PC, medians of %zu and %zu runs (%d and %d lost): Abacine's window shown after %.1f ms, "
               "drawn after %.1f ms; notepad's shown after %.1f ms, drawn after %.1f ms; ratio %.2f (target <= 1.0)\n",
               own.drawn.size(), notepad.drawn.size(), own.lost, notepad.lost, Median(own.shown), a,
               Median(notepad.shown), n, ratio);
  std::fprintf(report, "  the first starts after the setup program: Abacine %.1f ms, notepad %.1f ms\n", own.first,
               notepad.first);
  std::fprintf(report,
               "| calculator start on a PC: window shown and drawn, Abacine / notepad | %dx%d | %.1f / %.1f ms "
               "| %.2f | \u2264 1.0 |\n",
               w, h, a, n, ratio);
  std::fprintf(report, "done\n");
  std::fclose(report);
  return own.lost == 0 && notepad.lost == 0 ? 0 : 1;
}

}  // namespace abacine::bench
