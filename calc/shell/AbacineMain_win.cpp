// Abacine.exe: the calculator program.
#include <windows.h>

#include "calc/shell/MainWindow_win.h"

// The command line is ignored; RunCalculator's result becomes the exit code.
int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
  return abacine::RunCalculator(instance, showCommand);
}
