// Drawing and start-up figures of the calculator window, measured under Wine:
//   AbacineBench.exe <installed Abacine.exe> <report file> [<folder for face pictures>]
// Run it on a device with the calculator installed (tools/bench-calculator.sh runs it at
// every screen class). It times Abacine's start to its first idle message loop (after
// the first paint) against notepad's, the full redraw (of an unchanged face, with the
// display drawn again as after a key, and all drawn as after a skin switch) against one
// full-screen copy, counts the pixels the caret blink, the auto-repeat and popup scrolling
// copy to the window, and the PNG files a skin switch opens. Copies and file opens are
// counted by replacing the program's own import entries for BitBlt and _wfopen; the
// redraw's time per drawing call is taken the same way. Each fixed face's pixel checksum
// is printed, and every face is drawn again in reverse order and must come out the same.
// The redraw figures end in Markdown table rows. With --pc-start it only times the start
// on a PC screen (plain Wine, no device desktop) beside notepad's (StartOnPc_win.cpp).
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

#include "calc/shell/CalculatorState_win.h"
#include "calc/shell/Display_win.h"
#include "calc/shell/KeptFace_win.h"
#include "calc/shell/MainWindow_win.h"
#include "calc/shell/Skin_win.h"
#include "calc/shell/bench/FaceStates_win.h"
#include "calc/shell/bench/StartOnPc_win.h"
#include "platform/ImportHook_win.h"

namespace {

using Clock = std::chrono::steady_clock;
using abacine::Calculator;
using abacine::Rect;

constexpr int kStartRuns = 5;
constexpr int kPcStartRuns = 9;
constexpr DWORD kStartTimeoutMs = 30000;
constexpr int kRedrawRuns = 200;
constexpr int kProfileRuns = 100;
// Counted from 0, so 5 is the face with 26 characters. Adding a state before it in FaceStates()
// moves the measurement to another face.
constexpr int kLongResultFace = 5;  // FaceStates entry with a result that takes shrink steps
constexpr int kCountedSteps = 10;
constexpr int kLineKeys = 12;
// The button numbers index layout.ButtonRects and have to follow any change in its order; with a
// stale number the taps land on another button and the counts still print.
constexpr int kButtonDigitSeven = 8;
constexpr int kButtonPlus = 14;
constexpr int kButtonClear = 47;
constexpr int kButtonGoRight = 43;
constexpr int kButtonFirstFunction = 27;
// Timer ids the window procedure listens for. The bench sends WM_TIMER with them itself, so no
// step waits for a real delay.
constexpr UINT_PTR kTimerFunctionHold = 14;
constexpr UINT_PTR kTimerListScrollDelay = 12;
constexpr UINT_PTR kTimerListScroll = 13;
constexpr UINT_PTR kTimerRepeatDelay = 20;
constexpr UINT_PTR kTimerRepeat = 21;

using BitBltFn = BOOL(WINAPI*)(HDC, int, int, int, int, HDC, int, int, DWORD);
using OpenFn = FILE*(__cdecl*)(const wchar_t*, const wchar_t*);

// Set when the counting hooks are installed; both wrappers call through these, so they must be
// non-null before the program draws or opens a file.
BitBltFn gRealBitBlt = nullptr;
OpenFn gRealOpen = nullptr;
long long gScreenPixels = 0;
int gScreenCopies = 0;
int gPngOpens = 0;

BOOL WINAPI CountingBitBlt(HDC dst, int x, int y, int w, int h, HDC src, int sx, int sy, DWORD rop) {
  // Only copies to something other than a memory DC count, so composing in the back buffer adds
  // nothing. A full copy at 240 x 320 adds 76800 pixels and one copy.
  if (GetObjectType(dst) != OBJ_MEMDC) {
    gScreenPixels += static_cast<long long>(w) * h;
    ++gScreenCopies;
  }
  return gRealBitBlt(dst, x, y, w, h, src, sx, sy, rop);
}

FILE* __cdecl CountingOpen(const wchar_t* name, const wchar_t* mode) {
  size_t n = std::wcslen(name);
  // The length test keeps name + n - 4 inside the string for names under four characters. Case is
  // ignored, and the count rises before the open, so a file that fails to open counts too.
  if (n >= 4 && _wcsicmp(name + n - 4, L".png") == 0) ++gPngOpens;
  return gRealOpen(name, mode);
}

using importhook::HookImport;

double Seconds(Clock::time_point from) {
  return std::chrono::duration<double>(Clock::now() - from).count();
}

// Takes a copy, so the caller's order stays. The list must not be empty; with five values the one
// at index 2 after sorting is returned, so 5, 1, 4, 2, 3 gives 3.
double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

struct Report {
  FILE* file;
  // Text past 511 characters is cut. With a null file nothing is written, yet the measurements
  // still run.
  void Line(const char* format, ...) {
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    if (file) std::fprintf(file, "%s\n", text);
  }
};

// ---- time per drawing call ----

enum Api {
  kApiCreateFont,
  kApiDeleteObject,
  kApiSelectObject,
  kApiTextExtent,
  kApiTextExtentEx,
  kApiDrawText,
  kApiBitBlt,
  kApiPatBlt,
  kApiFillRect,
  kApiCreateBrush,
  kApiCreatePen,
  kApiSaveDC,
  kApiRestoreDC,
  kApiClip,
  kApiClipReset,
  // Gives the size of gApi, so it has to stay last.
  kApiCount
};

struct ApiTime {
  const char* name;
  void* real;
  LONGLONG ticks;
  long calls;
};

// Rows stand in the order of the Api values, because HookTimed takes the import's name from the
// row and the wrapper's signature from the function passed in. A row out of place would put a
// wrapper with the wrong parameters on an import.
ApiTime gApi[kApiCount] = {
    {"CreateFontIndirectW", nullptr, 0, 0},
    {"DeleteObject", nullptr, 0, 0},
    {"SelectObject", nullptr, 0, 0},
    {"GetTextExtentPoint32W", nullptr, 0, 0},
    {"GetTextExtentExPointW", nullptr, 0, 0},
    {"DrawTextW", nullptr, 0, 0},
    {"BitBlt", nullptr, 0, 0},
    {"PatBlt", nullptr, 0, 0},
    {"FillRect", nullptr, 0, 0},
    {"CreateSolidBrush", nullptr, 0, 0},
    {"CreatePen", nullptr, 0, 0},
    {"SaveDC", nullptr, 0, 0},
    {"RestoreDC", nullptr, 0, 0},
    {"IntersectClipRect", nullptr, 0, 0},
    {"SelectClipRgn", nullptr, 0, 0},
};

LONGLONG Ticks() {
  LARGE_INTEGER t;
  QueryPerformanceCounter(&t);
  return t.QuadPart;
}

// N makes a separate wrapper, and so a separate row of gApi, for each function, even where two
// share a signature. The row's real pointer is cast back to exactly the type HookTimed deduced.
// Time spent in calls nested inside the real function is part of its figure.
template <int N, typename R, typename... A>
R WINAPI TimedCall(A... args) {
  LONGLONG t0 = Ticks();
  R result = reinterpret_cast<R(WINAPI*)(A...)>(gApi[N].real)(args...);
  gApi[N].ticks += Ticks() - t0;
  ++gApi[N].calls;
  return result;
}

// R and A are deduced from the function pointer, whose value is not used; the pointer to call
// through is what HookImport returns.
template <int N, typename R, typename... A>
void HookTimed(R(WINAPI*)(A...)) {
  gApi[N].real = HookImport(gApi[N].name, reinterpret_cast<void*>(&TimedCall<N, R, A...>));
}

void HookAllTimed() {
  HookTimed<kApiCreateFont>(&CreateFontIndirectW);
  HookTimed<kApiDeleteObject>(&DeleteObject);
  HookTimed<kApiSelectObject>(&SelectObject);
  HookTimed<kApiTextExtent>(&GetTextExtentPoint32W);
  HookTimed<kApiTextExtentEx>(&GetTextExtentExPointW);
  HookTimed<kApiDrawText>(&DrawTextW);
  HookTimed<kApiBitBlt>(&BitBlt);
  HookTimed<kApiPatBlt>(&PatBlt);
  HookTimed<kApiFillRect>(&FillRect);
  HookTimed<kApiCreateBrush>(&CreateSolidBrush);
  HookTimed<kApiCreatePen>(&CreatePen);
  HookTimed<kApiSaveDC>(&SaveDC);
  HookTimed<kApiRestoreDC>(&RestoreDC);
  HookTimed<kApiClip>(&IntersectClipRect);
  HookTimed<kApiClipReset>(&SelectClipRgn);
}

void UnhookAllTimed() {
  for (ApiTime& api : gApi) {
    // The import gets its real function back before the row is cleared, since a wrapper still in
    // place would then call through null. Rows that were never hooked are skipped, and the zeroed
    // counts let the next profile start afresh.
    if (api.real) HookImport(api.name, api.real);
    api = ApiTime{api.name, nullptr, 0, 0};
  }
}

// ---- start-up ----

BOOL CALLBACK CloseProcessWindow(HWND window, LPARAM processId) {
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner == static_cast<DWORD>(processId) && IsWindowVisible(window)) PostMessageW(window, WM_CLOSE, 0, 0);
  return TRUE;
}

// Seconds from CreateProcess to the program's first wait for input, or a negative value.
double TimeStart(const std::wstring& program) {
  // The quotes keep a path with spaces in one piece. CreateProcessW may write into the command
  // line, so it gets the string's own buffer and not a constant.
  std::wstring command = L"\"" + program + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  Clock::time_point t0 = Clock::now();
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
    return -1;
  // The clock is read as soon as the wait returns, before closing adds any time. A timeout or a
  // failed wait gives -1.
  double seconds = WaitForInputIdle(process.hProcess, kStartTimeoutMs) == 0 ? Seconds(t0) : -1;
  EnumWindows(CloseProcessWindow, static_cast<LPARAM>(process.dwProcessId));
  // Waits for the program to be gone before the next run begins; one that ignores WM_CLOSE for 30
  // seconds is ended by force.
  if (WaitForSingleObject(process.hProcess, kStartTimeoutMs) != WAIT_OBJECT_0) TerminateProcess(process.hProcess, 1);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return seconds;
}

void MeasureStart(Report& report, const std::wstring& abacine) {
  std::vector<double> own, notepad;
  // The two programs take turns, so a change in the machine's load during the runs falls on both
  // medians.
  for (int i = 0; i < kStartRuns; ++i) {
    own.push_back(TimeStart(abacine));
    notepad.push_back(TimeStart(L"C:\\windows\\system32\\notepad.exe"));
  }
  double a = Median(own), n = Median(notepad);
  report.Line("start to first paint: Abacine %.3f s, notepad %.3f s, ratio %.2f (target <= 1.5)", a, n,
              n > 0 ? a / n : 0.0);
}

// ---- drawing ----

void Pump() {
  MSG msg;
  Clock::time_point t0 = Clock::now();
  while (Seconds(t0) < 0.5) {
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    Sleep(10);
  }
}

LPARAM Centre(const Rect& r) {
  // The x goes in the low word and y in the high word, as mouse messages carry them. A rectangle
  // 10, 20, 50, 40 gives 30, 30.
  return MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

void Tap(HWND window, LPARAM at) {
  SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, at);
  SendMessageW(window, WM_LBUTTONUP, 0, at);
}

// Milliseconds of one call of draw, GdiFlush included: the median of the runs, so that
// another process taking the processor for a while does not count.
template <typename Draw>
double TimeDraws(Draw draw) {
  std::vector<double> runs;
  for (int i = 0; i < kRedrawRuns; ++i) {
    Clock::time_point t0 = Clock::now();
    draw();
    GdiFlush();
    runs.push_back(Seconds(t0) * 1e3);
  }
  return Median(runs);
}

struct RedrawFigures {
  double redraw;   // ms: RedrawAll of an unchanged face
  double display;  // the display drawn again, as after a key (the background kept)
  double full;     // all of the face drawn, as after a skin switch
  double copy;     // one full-screen copy
};

RedrawFigures MeasureRedraw(Report& report, HWND window, const char* face) {
  const abacine::KeypadLayout& layout = Calculator().layout;
  int w = layout.screenWidth, h = layout.screenHeight;
  HDC dc = GetDC(window);
  RedrawFigures f{};
  f.redraw = TimeDraws([&] { abacine::RedrawAll(abacine::Calculator(), dc, window); });
  f.display = TimeDraws([&] {
    abacine::ClearInputs(Calculator().drawing.keptFace.inputs);
    abacine::RedrawAll(abacine::Calculator(), dc, window);
  });
  f.full = TimeDraws([&] {
    abacine::ForgetKeptFace(abacine::Calculator());
    abacine::RedrawAll(abacine::Calculator(), dc, window);
  });
  f.copy = TimeDraws([&] { BitBlt(dc, 0, 0, w, h, Calculator().drawing.backBuffer.dc, 0, 0, SRCCOPY); });
  ReleaseDC(window, dc);
  report.Line(
      "RedrawAll %dx%d, %s: %.3f ms (display drawn %.3f ms, all drawn %.3f ms), full-screen BitBlt %.3f ms, "
      "ratio %.2f (target <= 8)",
      w, h, face, f.redraw, f.display, f.full, f.copy, f.copy > 0 ? f.redraw / f.copy : 0.0);
  return f;
}

double Ratio(double part, double copy) {
  return copy > 0 ? part / copy : 0.0;
}

// One table row of the face with the larger ratio of part to its copy.
void RedrawRow(Report& report, const char* figure, const char* target, const RedrawFigures& a, const RedrawFigures& b,
               double RedrawFigures::*part) {
  const abacine::KeypadLayout& layout = Calculator().layout;
  const RedrawFigures& f = Ratio(a.*part, a.copy) >= Ratio(b.*part, b.copy) ? a : b;
  report.Line("| %s | %dx%d | %.3f / %.3f ms | %.2f | %s |", figure, layout.screenWidth, layout.screenHeight, f.*part,
              f.copy, Ratio(f.*part, f.copy), target);
}

void RedrawRows(Report& report, const RedrawFigures& a, const RedrawFigures& b) {
  RedrawRow(report, "calculator redraw: RedrawAll / one full-screen BitBlt", "\u2264 8", a, b, &RedrawFigures::redraw);
  RedrawRow(report, "calculator redraw after a key: display drawn / one full-screen BitBlt", "", a, b,
            &RedrawFigures::display);
  RedrawRow(report, "calculator redraw after a skin switch: all drawn / one full-screen BitBlt", "", a, b,
            &RedrawFigures::full);
}

// Where a redraw's time goes: the drawing calls it makes, per redraw, and the rest.
void ProfileRedraw(Report& report, HWND window, const char* face) {
  HookAllTimed();
  HDC dc = GetDC(window);
  LONGLONG t0 = Ticks();
  for (int i = 0; i < kProfileRuns; ++i) {
    abacine::RedrawAll(abacine::Calculator(), dc, window);
    GdiFlush();
  }
  LONGLONG total = Ticks() - t0;
  ReleaseDC(window, dc);
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  double usPerTick = 1e6 / static_cast<double>(frequency.QuadPart) / kProfileRuns;
  report.Line("RedrawAll, %s: %.1f us per redraw, by drawing call:", face, static_cast<double>(total) * usPerTick);
  LONGLONG calls = 0;
  for (const ApiTime& api : gApi) {
    calls += api.ticks;
    if (api.calls > 0)
      report.Line("  %-22s %6.1f calls %8.1f us", api.name, static_cast<double>(api.calls) / kProfileRuns,
                  static_cast<double>(api.ticks) * usPerTick);
  }
  report.Line("  %-22s %6s       %8.1f us", "the rest", "", static_cast<double>(total - calls) * usPerTick);
  UnhookAllTimed();
}

// A face as a 32-bit bitmap file, rows top first.
void SaveFacePicture(const std::wstring& folder, std::size_t index, const std::vector<uint32_t>& pixels) {
  const abacine::KeypadLayout& layout = Calculator().layout;
  BITMAPINFOHEADER info{};
  info.biSize = sizeof info;
  info.biWidth = layout.screenWidth;
  // A negative height marks the rows as top first, the order RenderFace returns. Rows of 32-bit
  // pixels need no padding.
  info.biHeight = -layout.screenHeight;
  info.biPlanes = 1;
  info.biBitCount = 32;
  info.biCompression = BI_RGB;
  DWORD bytes = static_cast<DWORD>(pixels.size() * sizeof(uint32_t));
  BITMAPFILEHEADER file{};
  file.bfType = 0x4D42;  // "BM"
  // The headers take 14 and 40 bytes, so pixels begin at 54, and a 240 x 320 face makes a file of
  // 307254 bytes.
  file.bfOffBits = sizeof file + sizeof info;
  file.bfSize = file.bfOffBits + bytes;
  std::wstring name = folder + L"\\face-" + std::to_wstring(layout.screenWidth) + L"x" +
                      std::to_wstring(layout.screenHeight) + L"-" + std::to_wstring(index) + L".bmp";
  FILE* out = _wfopen(name.c_str(), L"wb");
  // The folder is not created here; if the file cannot be opened the picture is skipped and the
  // checksums go on.
  if (!out) return;
  std::fwrite(&file, sizeof file, 1, out);
  std::fwrite(&info, sizeof info, 1, out);
  std::fwrite(pixels.data(), 1, bytes, out);
  std::fclose(out);
}

// Prints each fixed face's checksum, then draws them again in reverse order: a face that
// comes out different shows a font, measure or surface kept across faces.
void CheckFaces(Report& report, HWND window, const wchar_t* pictures) {
  const std::vector<abacine::FaceState>& faces = abacine::FaceStates();
  // Holds the first drawing of each face at the face's own index, which the second pass and the
  // picture names rely on.
  std::vector<std::vector<uint32_t>> first;
  for (const abacine::FaceState& face : faces) {
    face.apply(window);
    first.push_back(abacine::RenderFace(window));
    report.Line("face %-28s pixels %016llx", face.name,
                static_cast<unsigned long long>(abacine::PixelHash(first.back())));
    if (pictures) SaveFacePicture(pictures, first.size() - 1, first.back());
  }
  int differ = 0;
  // The test comes before the decrement takes effect, so the unsigned index runs from the last
  // face down to 0 without wrapping.
  for (std::size_t i = faces.size(); i-- > 0;) {
    faces[i].apply(window);
    if (abacine::RenderFace(window) != first[i]) {
      report.Line("face %s: differs when drawn again", faces[i].name);
      ++differ;
    }
  }
  report.Line("faces drawn again in reverse order: %d of %d differ", differ, static_cast<int>(faces.size()));
  // Leaves the cleared calculator for the copy counts that follow.
  abacine::ResetFace(window);
}

long long Area(const Rect& r) {
  return static_cast<long long>(r.right - r.left) * (r.bottom - r.top);
}

void CountSteps(Report& report, const char* what, HWND window, UINT message, WPARAM wParam, const Rect& own) {
  gScreenPixels = 0;
  gScreenCopies = 0;
  for (int i = 0; i < kCountedSteps; ++i) {
    if (message == WM_TIMER && wParam == 0) {
      abacine::BlinkCaret(abacine::Calculator(), window);
    } else {
      SendMessageW(window, message, wParam, 0);
    }
  }
  const abacine::KeypadLayout& layout = Calculator().layout;
  long long screen = static_cast<long long>(layout.screenWidth) * layout.screenHeight;
  report.Line("%s: %lld pixels in %d copies per step; its rectangle %lld, the screen %lld", what,
              gScreenPixels / kCountedSteps, gScreenCopies / kCountedSteps, Area(own), screen);
}

void MeasureCopies(Report& report, HWND window) {
  const abacine::KeypadLayout& layout = Calculator().layout;
  // "7+7+...": short numbers, so the engine never refuses a key with a message box.
  Tap(window, Centre(layout.ButtonRects[kButtonClear]));
  // Even steps press 7 and odd ones plus, so twelve keys leave six pairs, ending in a plus.
  for (int i = 0; i < kLineKeys; ++i) Tap(window, Centre(layout.ButtonRects[i % 2 ? kButtonPlus : kButtonDigitSeven]));
  CountSteps(report, "caret blink", window, WM_TIMER, 0, layout.InputLineRect);

  LPARAM right = Centre(layout.ButtonRects[kButtonGoRight]);
  SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, right);
  // The button stays down while the delay timer's message and then the repeat ticks are sent; the
  // release comes after counting, since it would end the repeat.
  SendMessageW(window, WM_TIMER, kTimerRepeatDelay, 0);
  CountSteps(report, "auto-repeat tick", window, WM_TIMER, kTimerRepeat, layout.InputLineRect);
  SendMessageW(window, WM_LBUTTONUP, 0, right);

  LPARAM function = Centre(layout.ButtonRects[kButtonFirstFunction]);
  SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, function);
  SendMessageW(window, WM_TIMER, kTimerFunctionHold, 0);
  SendMessageW(window, WM_LBUTTONUP, 0, function);
  // Read after the hold message, because the arrow pressed next belongs to the list that the hold
  // opens.
  const abacine::PopupGeometry& g = Calculator().popup.geometry;
  LPARAM down = Centre(g.downArrow);
  SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, down);
  SendMessageW(window, WM_TIMER, kTimerListScrollDelay, 0);
  CountSteps(report, "popup scroll step", window, WM_TIMER, kTimerListScroll, g.whole);
  SendMessageW(window, WM_LBUTTONUP, 0, down);
}

void MeasureSkinSwitch(Report& report, HWND window) {
  const char* steps[] = {"to the next skin (first time)", "back to the first skin", "to the next skin again"};
  const bool forward[] = {true, false, true};
  for (int i = 0; i < 3; ++i) {
    gPngOpens = 0;
    Clock::time_point t0 = Clock::now();
    abacine::StepSkin(Calculator(), window, forward[i]);
    SendMessageW(window, abacine::WM_CALC_REDRAW, 0, 0);
    report.Line("skin switch %s: %d PNG files opened, %.1f ms", steps[i], gPngOpens, Seconds(t0) * 1e3);
  }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc >= 4 && argc <= 5 && std::wcscmp(argv[1], L"--pc-start") == 0) {
    const int runs = argc == 5 && _wtoi(argv[4]) > 0 ? _wtoi(argv[4]) : kPcStartRuns;
    return abacine::bench::MeasureStartOnPc(argv[2], argv[3], runs);
  }
  if (argc != 3 && argc != 4) {
    std::fputs(
        "usage: AbacineBench.exe <installed Abacine.exe> <report file> [<picture folder>]\n"
        "       AbacineBench.exe --pc-start <installed Abacine.exe> <report file> [runs]\n",
        stderr);
    return 2;
  }
  Report report{_wfopen(argv[2], L"w")};
  MeasureStart(report, argv[1]);

  HINSTANCE instance = GetModuleHandleW(nullptr);
  abacine::ResetCalculator(abacine::Calculator(), instance);
  HWND window = abacine::CreateMainWindow(abacine::Calculator(), instance, SW_SHOW);
  if (!window) {
    report.Line("the calculator window could not be created");
    return 1;
  }
  Pump();
  const abacine::KeypadLayout& layout = Calculator().layout;
  report.Line("screen %dx%d", layout.screenWidth, layout.screenHeight);
  RedrawFigures start = MeasureRedraw(report, window, "start face");
  ProfileRedraw(report, window, "start face");
  const abacine::FaceState& longResult = abacine::FaceStates()[kLongResultFace];
  longResult.apply(window);
  RedrawFigures longFace = MeasureRedraw(report, window, longResult.name);
  ProfileRedraw(report, window, longResult.name);
  RedrawRows(report, start, longFace);
  CheckFaces(report, window, argc == 4 ? argv[3] : nullptr);

  gRealBitBlt = reinterpret_cast<BitBltFn>(HookImport("BitBlt", reinterpret_cast<void*>(&CountingBitBlt)));
  gRealOpen = reinterpret_cast<OpenFn>(HookImport("_wfopen", reinterpret_cast<void*>(&CountingOpen)));
  if (!gRealBitBlt || !gRealOpen) report.Line("warning: BitBlt or _wfopen import not found; counts are 0");
  if (!gRealBitBlt) gRealBitBlt = &BitBlt;
  if (!gRealOpen) gRealOpen = &_wfopen;
  MeasureCopies(report, window);
  MeasureSkinSwitch(report, window);
  SendMessageW(window, WM_CLOSE, 0, 0);
  if (report.file) std::fclose(report.file);
  return 0;
}
