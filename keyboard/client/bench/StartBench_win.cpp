// Start figure: the keyboard chosen on the raised panel (its server's Select starts
// the client) until the keyboard's first paint, beside Wine's notepad from its start to
// its first paint, both seen from this program.
#include <windows.h>

#include "keyboard/client/bench/BenchReport_win.h"
#include "keyboard/client/bench/DeviceWindows_win.h"
#include "platform/sip/InputPanel_win.h"

namespace zendra::bench {
namespace {

// Each round switches to another input method, waits until the keyboard is gone, then times the
// keyboard and notepad one after the other. Windows are found and watched from outside by polling,
// so neither program has to cooperate. A process handle passes from TimeKeyboard to the next
// round's WaitKeyboardGone, which makes the next start wait for the old process as well as its
// window. Negative times mark a stage that was not reached, and such rounds stay out of the
// medians.
constexpr DWORD kStartTimeoutMs = 30000;
constexpr double kSettleMs = 300;
constexpr int kMaxLostRounds = 2;  // each waits out its timeouts: stop early
constexpr wchar_t kNotepad[] = L"C:\\windows\\system32\\notepad.exe";

bool ChooseInputMethod(const CLSID& clsid) {
  // SHSipInfo takes a non-const pointer, hence the local copy.
  CLSID copy = clsid;
  return SHSipInfo(SPI_SETCURRENTIM, 0, &copy, 0) != FALSE;
}

// Waits for the keyboard of an earlier round to be gone, process and all.
bool WaitKeyboardGone(HANDLE* client) {
  const DWORD start = GetTickCount();
  while (FindSensorWindow()) {
    if (GetTickCount() - start > kStartTimeoutMs) return false;
    Sleep(1);
  }
  // The window can vanish before its process ends, so the process is waited for too; on the first
  // round there is no handle yet.
  if (*client) {
    WaitForSingleObject(*client, kStartTimeoutMs);
    CloseHandle(*client);
    *client = nullptr;
  }
  return true;
}

struct Round {
  double window = -1;   // milliseconds to the pen-input window
  double painted = -1;  // to its first paint
};

// An early return leaves the later stages at -1, so window can be valid while painted is not. On
// success the caller takes over the handle in client, which is null if the process could not be
// opened.
Round TimeKeyboard(const CLSID& keyboard, HANDLE* client) {
  Round round;
  const Clock::time_point t0 = Clock::now();
  if (!ChooseInputMethod(keyboard)) return round;
  HWND sensor = nullptr;
  // There is no Sleep in this loop, so its granularity does not enter the measured time.
  while (!(sensor = FindSensorWindow())) {
    if (Milliseconds(t0, Clock::now()) > kStartTimeoutMs) return round;
  }
  round.window = Milliseconds(t0, Clock::now());
  if (!WaitPainted(sensor, kStartTimeoutMs)) return round;
  round.painted = Milliseconds(t0, Clock::now());
  DWORD processId = 0;
  GetWindowThreadProcessId(sensor, &processId);
  *client = OpenProcess(SYNCHRONIZE, FALSE, processId);
  return round;
}

// Milliseconds from CreateProcess to the first paint of notepad's window, or negative.
double TimeNotepad() {
  return programstart::TimeStart(kNotepad, kStartTimeoutMs).drawn;
}

}  // namespace

void MeasureStart(Report& report, const CLSID& keyboard, const CLSID& other, int runs) {
  std::vector<double> windows, paints, drawn, notepads;
  HANDLE client = nullptr;
  int lost = 0;
  for (int i = 0; i < runs; ++i) {
    if (!ChooseInputMethod(other) || !WaitKeyboardGone(&client)) {
      report.Line("start: the keyboard did not go away");
      break;
    }
    Pump(kSettleMs);
    const Round round = TimeKeyboard(keyboard, &client);
    Pump(kSettleMs);
    const double notepad = TimeNotepad();
    Pump(kSettleMs);
    if (round.painted < 0 || notepad < 0) {
      report.Line("start: round %d lost (keyboard %s, notepad %s)", i + 1, round.painted < 0 ? "not painted" : "ok",
                  notepad < 0 ? "not painted" : "ok");
      // Losses are counted over the whole run, not in a row: with 10 runs and rounds 3 and 7 lost,
      // the loop ends at round 7 with five samples.
      if (++lost >= kMaxLostRounds) break;
      continue;
    }
    windows.push_back(round.window);
    paints.push_back(round.painted);
    // The difference is taken per round because medians do not subtract: windows at 100, 200, 300
    // and paints at 150, 320, 330 give a median difference of 50, while the medians differ by 120.
    drawn.push_back(round.painted - round.window);
    notepads.push_back(notepad);
  }
  // The last round's handle has no following round to close it.
  if (client) CloseHandle(client);
  const double paint = Median(paints), notepad = Median(notepads);
  report.Line(
      "start, medians of %zu runs (%d lost): keyboard chosen to its first paint %.1f ms, notepad started "
      "to its first paint %.1f ms, ratio %.2f",
      paints.size(), lost, paint, notepad, notepad > 0 ? paint / notepad : 0.0);
  report.Line("  the keyboard's pen-input window after %.1f ms, then %.1f ms to its first paint", Median(windows),
              Median(drawn));
}

}  // namespace zendra::bench
