// The main window's timers and its private redraw message, shared by the portable pen and
// popup code and the window procedure.
#pragma once

#include <cstdint>

#include "resources/abacine/AbacineResources.h"

namespace abacine {

constexpr uint32_t WM_CALC_REDRAW = 1027;  // full redraw, wParam and lParam 0

// Window timers of the main window.
constexpr int32_t TIMER_CARET = 5;               // caret blink, repeating
constexpr int32_t TIMER_MEMORY_HOLD = 11;        // long press on memory button 21 or 22, one shot
constexpr int32_t TIMER_LIST_SCROLL_DELAY = 12;  // popup list: delay before auto-scroll, one shot
constexpr int32_t TIMER_LIST_SCROLL = 13;        // popup list: one scroll step per tick
constexpr int32_t TIMER_FUNCTION_HOLD = 14;      // long press on a dynamic function button, one shot
constexpr int32_t TIMER_LINE_SCROLL_FWD = 15;    // selection dragged left of the input line
constexpr int32_t TIMER_LINE_SCROLL_BACK = 16;   // selection dragged right of the input line
constexpr int32_t TIMER_REPEAT_DELAY = 20;       // Go Right / Go Left held, one shot
constexpr int32_t TIMER_REPEAT = 21;             // Go Right / Go Left repetition

struct TimerRow {
  int32_t id;
  int32_t periodMs;
  bool oneShot;  // KeypadTimer stops it at its first expiry
};

constexpr TimerRow kTimers[] = {
    {TIMER_CARET, 500, false},
    {TIMER_MEMORY_HOLD, 500, true},
    {TIMER_LIST_SCROLL_DELAY, 200, true},
    {TIMER_LIST_SCROLL, 100, false},
    {TIMER_FUNCTION_HOLD, 500, true},
    {TIMER_LINE_SCROLL_FWD, 200, false},
    {TIMER_LINE_SCROLL_BACK, 200, false},
    {TIMER_REPEAT_DELAY, 500, true},
    {TIMER_REPEAT, 200, false},
};

// Period of a timer in the table; 0 for an id that is not in it.
constexpr int32_t TimerPeriod(int32_t id) {
  for (const TimerRow& t : kTimers)
    if (t.id == id) return t.periodMs;
  return 0;
}

// Whether a timer in the table is stopped at its first expiry; false for an id not in it.
constexpr bool TimerIsOneShot(int32_t id) {
  for (const TimerRow& t : kTimers)
    if (t.id == id) return t.oneShot;
  return false;
}

// Window timers as the portable code starts and stops them.
class TimerEffects {
 public:
  virtual ~TimerEffects() = default;
  // Starts (or restarts) window timer id with the given period.
  virtual void StartTimer(int32_t id, int32_t periodMs) = 0;
  virtual void StopTimer(int32_t id) = 0;
};

}  // namespace abacine
