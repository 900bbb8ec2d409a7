// InputPanelHost.exe: one input panel host per desktop. "--show" starts with the
// panel raised; otherwise it waits hidden until a program asks for it.
#include <objbase.h>

#include "platform/host/Host_win.h"

namespace {

constexpr wchar_t kShowOption[] = L"--show";

// Ends at once when this desktop already has a host.
HANDLE ClaimDesktop() {
  HANDLE mutex = CreateMutexW(nullptr, FALSE, hostlink::PerDesktopName(hostlink::kInstanceMutexPrefix).c_str());
  if (mutex && GetLastError() == ERROR_ALREADY_EXISTS) {
    CloseHandle(mutex);
    return nullptr;
  }
  return mutex;
}

int RunHost(HINSTANCE instance, bool show) {
  static host::InputPanelHost panelHost;
  if (!host::CreateHost(panelHost, instance)) return 1;
  host::LoadCurrentInputMethod(panelHost);
  if (show) host::ShowPanel(panelHost, true);
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  host::DestroyHost(panelHost);
  return 0;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int) {
  HANDLE claim = ClaimDesktop();
  if (!claim) return 0;
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  bool show = commandLine && wcsstr(commandLine, kShowOption) != nullptr;
  int status = RunHost(instance, show);
  CoUninitialize();
  CloseHandle(claim);
  return status;
}
