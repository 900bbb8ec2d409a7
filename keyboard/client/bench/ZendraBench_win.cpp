// ZendraBench.exe <report file> <keyboard CLSID> <another input method's CLSID> [runs]
// Run on a device with the input panel host, the keyboard installed and registered and
// the other input method registered (tools/bench-keyboard.sh sets one up). Measures the
// keyboard's drawing on an off-screen context, its start from being chosen to its first
// paint against notepad's, typing with the pen against a direct SendInput, and a long
// slide against one SendInput of its text.
// ZendraBench.exe --notepad <report file> [runs]
// Run on a PC screen with the keyboard shown and notepad holding the focus: only the
// typing, into notepad's edit control (tools/bench-pc.sh sets it up).
#include <windows.h>

#include <objbase.h>

#include <cstdio>
#include <cwchar>

#include "keyboard/client/bench/BenchReport_win.h"

namespace {

constexpr int kDefaultRuns = 30;
constexpr int kStartRunsDivisor = 3;      // starts are slow: a third as many
constexpr int kLongSlideRunsDivisor = 6;  // each run types three long texts

// Typing into notepad's edit control; 2 when there is none.
int TypeIntoNotepad(const wchar_t* reportPath, int runs) {
  using namespace zendra::bench;
  HWND notepad = FindWindowW(L"Notepad", nullptr);
  HWND edit = notepad ? FindWindowExW(notepad, nullptr, L"Edit", nullptr) : nullptr;
  Report report{_wfopen(reportPath, L"w")};
  report.Line("screen %dx%d, no device desktop", GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
  if (edit) MeasureTyping(report, runs, edit);
  report.Line(edit ? "done" : "typing: no notepad window with an edit control");
  if (report.file) std::fclose(report.file);
  return edit ? 0 : 2;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  using namespace zendra::bench;
  if ((argc == 3 || argc == 4) && std::wcscmp(argv[1], L"--notepad") == 0) {
    return TypeIntoNotepad(argv[2], argc == 4 && _wtoi(argv[3]) > 0 ? _wtoi(argv[3]) : kDefaultRuns);
  }
  CLSID keyboard{}, other{};
  if ((argc != 4 && argc != 5) || FAILED(CLSIDFromString(argv[2], &keyboard)) ||
      FAILED(CLSIDFromString(argv[3], &other))) {
    std::fputs(
        "usage: ZendraBench.exe <report file> <keyboard CLSID> <other input method CLSID> [runs]\n"
        "       ZendraBench.exe --notepad <report file> [runs]\n",
        stderr);
    return 2;
  }
  const int runs = argc == 5 && _wtoi(argv[4]) > 0 ? _wtoi(argv[4]) : kDefaultRuns;
  Report report{_wfopen(argv[1], L"w")};
  report.Line("screen %dx%d", GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
  MeasureDrawing(report);
  MeasureStart(report, keyboard, other, runs / kStartRunsDivisor + 1);
  MeasureTyping(report, runs);
  MeasureLongSlide(report, runs / kLongSlideRunsDivisor + 1);
  report.Line("done");
  if (report.file) std::fclose(report.file);
  return 0;
}
