// One calculator at a time: the instance mutex and the running calculator's window.
#pragma once

#include <windows.h>

namespace abacine {

// The mutex that makes this process the one calculator, held until the process ends; null
// when another calculator runs (its window is brought to the front, once it has one).
HANDLE ClaimCalculatorInstance(HINSTANCE instance);
// The running calculator's window restored and brought to the front; false when none shows.
bool BringRunningCalculatorForward(HINSTANCE instance);

}  // namespace abacine
