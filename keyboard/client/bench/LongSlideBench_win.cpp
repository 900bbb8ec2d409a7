// Long slide figure: the keyboard's longest slide text typed into an edit control of
// this program, from PerformSlide until its last character arrives, against one
// SendInput of the same text and against the same commands posted one by one.
#include <windows.h>

#include <string>
#include <vector>

#include "keyboard/client/ClientApp_win.h"
#include "keyboard/client/SlideOutput.h"
#include "keyboard/client/bench/BenchReport_win.h"
#include "keyboard/common/ActionCode.h"
#include "keyboard/common/Rendezvous_win.h"
#include "keyboard/common/SlideFile.h"

namespace zendra::bench {
namespace {

constexpr wchar_t kTargetClass[] = L"ZendraLongSlideTarget";
constexpr int kEditId = 100;
constexpr int kEditHeight = 40;
constexpr double kArriveTimeoutMs = 60000;
constexpr double kSettleMs = 100;

using Target = EditTarget;

// The edit control keeps the focus.
LRESULT CALLBACK TargetProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SETFOCUS) {
    SetFocus(GetDlgItem(window, kEditId));
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

bool CreateTarget(Target& t) {
  t = CreateEditTarget(kTargetClass, TargetProc, kEditId, kEditHeight);
  return t.edit != nullptr;
}

// Milliseconds from t0 until the edit control holds the text, or a negative value.
double WaitForText(const Target& t, const std::u16string& text, Clock::time_point t0) {
  const int length = static_cast<int>(text.size());
  for (;;) {
    Pump(1);
    if (GetWindowTextLengthW(t.edit) >= length) {
      const double ms = Milliseconds(t0, Clock::now());
      std::wstring held(static_cast<std::size_t>(length) + 1, L'\0');
      GetWindowTextW(t.edit, held.data(), length + 1);
      held.resize(static_cast<std::size_t>(length));
      return held == std::wstring(text.begin(), text.end()) ? ms : -1;
    }
    if (Milliseconds(t0, Clock::now()) > kArriveTimeoutMs) return -1;
  }
}

void Clear(const Target& t) {
  SetWindowTextW(t.edit, L"");
  Pump(kSettleMs);
}

double TypeWithOneSendInput(const Target& t, const std::u16string& text) {
  std::vector<INPUT> inputs;
  for (char16_t c : text) {
    for (DWORD up : {DWORD{0}, DWORD{KEYEVENTF_KEYUP}}) {
      INPUT in{};
      in.type = INPUT_KEYBOARD;
      in.ki.wScan = c;
      in.ki.dwFlags = KEYEVENTF_UNICODE | up;
      inputs.push_back(in);
    }
  }
  const Clock::time_point t0 = Clock::now();
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
  return WaitForText(t, text, t0);
}

double TypeAsSlide(const Target& t, const std::u16string& text) {
  KeyOutput out = OutputOf(App());
  const Clock::time_point t0 = Clock::now();
  PerformSlide(out, kActionExpand, 0, text);
  return WaitForText(t, text, t0);
}

// Every character as its own command, as a tap sends it.
double PostOneByOne(const Target& t, const std::u16string& text) {
  const Clock::time_point t0 = Clock::now();
  for (char16_t c : text) {
    PostThroughBlock(kRendezvousServerWindow, kRendezvousServerCommandMsg, kServerWindowClass, kActionChar, c);
  }
  return WaitForText(t, text, t0);
}

// The longest text a slide line holds, of letters, digits and spaces.
std::u16string LongSlideText() {
  const char16_t pattern[] = u"the quick brown fox 0123456789 ";
  std::u16string text;
  while (text.size() < kMaxSlideLineLength - 1) text += pattern[text.size() % (std::size(pattern) - 1)];
  return text;
}

}  // namespace

void MeasureLongSlide(Report& report, int runs) {
  Target t;
  if (!CreateTarget(t)) {
    report.Line("long slide: no target window");
    return;
  }
  const std::u16string text = LongSlideText();
  std::vector<double> slide, direct, oneByOne;
  int lost = 0;
  for (int i = 0; i < runs; ++i) {
    const double ms[] = {(Clear(t), TypeAsSlide(t, text)), (Clear(t), TypeWithOneSendInput(t, text)),
                         (Clear(t), PostOneByOne(t, text))};
    std::vector<double>* into[] = {&slide, &direct, &oneByOne};
    for (int k = 0; k < 3; ++k) {
      if (ms[k] < 0) {
        ++lost;
      } else {
        into[k]->push_back(ms[k]);
      }
    }
  }
  const double s = Median(slide), d = Median(direct);
  report.Line(
      "long slide, %zu characters, medians of %d runs: the keyboard's slide to its last character %.1f ms, one "
      "SendInput of the same text %.1f ms, ratio %.2f (target <= 2.0)",
      text.size(), runs, s, d, d > 0 ? s / d : 0.0);
  report.Line("  the same characters as one command each (as taps send them): %.1f ms; wrong or lost %d",
              Median(oneByOne), lost);
  report.Row(Format("long slide: %zu characters / one SendInput", text.size()).c_str(),
             Format("%.1f / %.1f ms", s, d).c_str(), d > 0 ? s / d : 0.0, "≤ 2.0");
  DestroyWindow(t.window);
  Pump(kSettleMs);
}

}  // namespace zendra::bench
