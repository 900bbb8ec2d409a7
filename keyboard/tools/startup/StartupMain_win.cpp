// ZendraStartup.exe: makes the stored default input method current. No window, no
// command line, exit code 0 in every case.
#include <windows.h>

#include "keyboard/common/RegistrySettingsStore_win.h"
#include "keyboard/tools/shared/ToolWindows_win.h"
#include "keyboard/tools/startup/StartupInputMethod.h"
#include "platform/sip/InputPanel_win.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  zendra::RegistrySettingsStore store;
  zendra::ClassIdentifier id;
  if (zendra::StartupInputMethod(store, &id)) {
    CLSID clsid = zendra::ToClsid(id);
    SHSipInfo(SPI_SETCURRENTIM, 0, &clsid, 0);  // a refusal is not reported
  }
  return 0;
}
