// The calculator's process and main window: start-up, the window procedure, the message
// loop and the full-screen placement.
#pragma once

#include <windows.h>

#include "calc/shell/CalculatorState_win.h"

namespace abacine {

int RunCalculator(HINSTANCE instance, int showCommand);
LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void ApplyFullScreen(const CalculatorState& c, HWND window);
// Registers the class and creates the main window; null on failure.
HWND CreateMainWindow(CalculatorState& c, HINSTANCE instance, int showCommand);
// The message loop with accelerator table 3; returns the quit code.
int RunMessageLoop(HINSTANCE instance);
// The start state: engine reset, first skin name, built-in buttons, the instance.
void ResetCalculator(CalculatorState& c, HINSTANCE instance);
// The modal dialog of template templateId, its font scaled for the screen.
INT_PTR RunDialog(const CalculatorState& c, int templateId, HWND owner, DLGPROC procedure, LPARAM parameter = 0);

}  // namespace abacine
