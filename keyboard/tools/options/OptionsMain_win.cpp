// ZendraOptions.exe: one "Zendra Options" sheet per device.
#include <windows.h>
#include <commctrl.h>

#include "keyboard/common/InputPanelReturn_win.h"
#include "keyboard/tools/options/OptionsSheet_win.h"

// Runs the options sheet for one process at a time: a second start brings the open sheet forward
// and exits. Otherwise width and fonts are prepared first, because the pages read both while
// opening, and cleanup follows the modal run.
int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_TAB_CLASSES | ICC_UPDOWN_CLASS | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  if (zendra::BringOpenSheetForward()) return 0;
  const bool panelUp = zendra::InputPanelIsUp();  // the sheet lowers it
  static zendra::OptionsApp app;
  app.effectiveWidth = zendra::ReadEffectiveScreenWidth();
  zendra::MakeOptionsFonts(app);
  zendra::RunOptionsSheet(app, false);
  zendra::FinishOptionsSheet(app);
  zendra::GiveBackInputPanel(panelUp);
  return 0;
}
