// InputPanelHost.exe: one input panel host per desktop. "--show" starts with the
// panel raised (a second start raises the running host's panel); otherwise it waits
// hidden until a program asks for it. "--startup" runs the start-up entries
// (DeviceStartup.exe beside the host) once the host is up, as a PC's session start does.
#include <objbase.h>

#include <string>

#include "platform/host/Host_win.h"
#include "platform/sip/InputPanel_win.h"

namespace {

constexpr wchar_t kShowOption[] = L"--show";
constexpr wchar_t kStartupOption[] = L"--startup";
constexpr wchar_t kStartupProgram[] = L"DeviceStartup.exe";
constexpr DWORD kPathChars = 32768;

// Ends at once when this desktop already has a host.
HANDLE ClaimDesktop() {
  HANDLE mutex = CreateMutexW(nullptr, FALSE, hostlink::PerDesktopName(hostlink::kInstanceMutexPrefix).c_str());
  if (mutex && GetLastError() == ERROR_ALREADY_EXISTS) {
    CloseHandle(mutex);
    return nullptr;
  }
  return mutex;
}

// The start-up runner in the host's own folder, started without waiting for it.
void RunStartupEntries() {
  std::wstring path(kPathChars, L'\0');
  const DWORD n = GetModuleFileNameW(nullptr, path.data(), kPathChars);
  if (n == 0 || n >= kPathChars) return;
  path.resize(n);
  const size_t slash = path.find_last_of(L"\\/");
  path = (slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1)) + kStartupProgram;
  std::wstring line = L"\"" + path + L"\"";  // CreateProcessW may write into it
  STARTUPINFOW start{};
  start.cb = sizeof(start);
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(path.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &start, &process)) {
    return;
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
}

int RunHost(HINSTANCE instance, bool show, bool startup) {
  static host::InputPanelHost panelHost;
  if (!host::CreateHost(panelHost, instance)) return 1;
  host::LoadCurrentInputMethod(panelHost);
  if (show) host::ShowPanel(panelHost, true);
  if (startup) RunStartupEntries();
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  host::DestroyHost(panelHost);
  return 0;
}

bool HasOption(PCWSTR commandLine, const wchar_t* option) {
  return commandLine && wcsstr(commandLine, option) != nullptr;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int) {
  const bool show = HasOption(commandLine, kShowOption);
  HANDLE claim = ClaimDesktop();
  if (!claim) {
    if (show) SipShowIM(SIPF_ON);
    return 0;
  }
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  int status = RunHost(instance, show, HasOption(commandLine, kStartupOption));
  CoUninitialize();
  CloseHandle(claim);
  return status;
}
