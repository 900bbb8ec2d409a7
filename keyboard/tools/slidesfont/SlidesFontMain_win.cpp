// ZendraSlidesFont.exe: the "Choose Font" dialog for the slides font.
#include <windows.h>
#include <commctrl.h>

#include "keyboard/tools/slidesfont/FontDialog_win.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
  InitCommonControlsEx(&controls);
  static zendra::FontDialogApp app;
  zendra::RunFontDialog(app, false);
  zendra::FinishFontDialog(app);
  return 0;
}
