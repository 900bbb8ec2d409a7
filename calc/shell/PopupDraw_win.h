// The open popup list drawn into its surfaces and onto the back buffer.
#pragma once

#include <windows.h>

#include "calc/shell/CalculatorState_win.h"

namespace abacine {

// Draws the opened list's frame, items and scroll box into its surfaces.
void PreparePopupList(CalculatorState& c, HWND window);
// Puts the list onto the back buffer.
void DrawPopupList(CalculatorState& c, HWND window, HDC dc);

}  // namespace abacine
