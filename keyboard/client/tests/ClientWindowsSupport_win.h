// Helpers for the client's window tests: the test installation folder as the registry
// names it, and a stand-in server window that records what is posted to it.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "keyboard/common/KeyboardSettings.h"
#include "keyboard/common/Rendezvous_win.h"
#include "platform/WideText.h"

namespace zendra::test {

// The test installation folder with backslashes.
inline std::wstring InstallDir() {
  std::wstring dir = TEST_INSTALL_DIR;
  for (wchar_t& c : dir) {
    if (c == L'/') c = L'\\';
  }
  return dir;
}

// Sets (or with an empty text deletes) a string value under HKEY_CURRENT_USER.
inline void SetUserString(const char16_t* keyPath, const char16_t* name, const std::wstring& text) {
  HKEY key = nullptr;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, wide::wideView(keyPath), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                      nullptr) != ERROR_SUCCESS) {
    return;
  }
  if (text.empty()) {
    RegDeleteValueW(key, wide::wideView(name));
  } else {
    RegSetValueExW(key, wide::wideView(name), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                   static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
  }
  RegCloseKey(key);
}

// Sets (or with remove deletes) a number of the options key.
inline void SetOptionValue(const wchar_t* name, DWORD value, bool remove = false) {
  HKEY key = nullptr;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, wide::wideView(kOptionsKeyPath), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                      nullptr) != ERROR_SUCCESS) {
    return;
  }
  if (remove) {
    RegDeleteValueW(key, name);
  } else {
    RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof(value));
  }
  RegCloseKey(key);
}

struct Posted {
  UINT message;
  std::uint32_t wParam;
  std::uint32_t lParam;
  friend bool operator==(const Posted& a, const Posted& b) {
    return a.message == b.message && a.wParam == b.wParam && a.lParam == b.lParam;
  }
};

// A window of the server's class in this process; what is posted to it is recorded
// as the test pumps messages.
class FakeServer {
 public:
  FakeServer() {
    WNDCLASSW wc{};
    wc.lpfnWndProc = Proc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = kServerWindowClass;
    RegisterClassW(&wc);
    window = CreateWindowExW(0, kServerWindowClass, L"ZendraServer", WS_POPUP, 0, 200, 480, 160, nullptr, nullptr,
                             wc.hInstance, nullptr);
    SetRendezvousWord(kRendezvousServerWindow, WordFromWindow(window));
    SetRendezvousWord(kRendezvousServerCommandMsg, kServerCommandMsg);
    SetRendezvousWord(kRendezvousServerResizeMsg, kServerResizeMsg);
    Received().clear();
  }
  ~FakeServer() {
    SetRendezvousWord(kRendezvousServerWindow, 0);
    DestroyWindow(window);
  }
  FakeServer(const FakeServer&) = delete;
  FakeServer& operator=(const FakeServer&) = delete;

  // Everything posted so far, after pumping this thread's messages; then forgotten.
  std::vector<Posted> Take() {
    MSG m;
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
      if (m.message == WM_QUIT) {
        quit = true;
        continue;
      }
      DispatchMessageW(&m);
    }
    std::vector<Posted> out = Received();
    Received().clear();
    return out;
  }

  HWND window = nullptr;
  bool quit = false;  // a quit message was pumped

 private:
  static std::vector<Posted>& Received() {
    static std::vector<Posted> received;
    return received;
  }
  static LRESULT CALLBACK Proc(HWND w, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kServerCommandMsg || message == kServerResizeMsg) {
      Received().push_back(Posted{message, static_cast<std::uint32_t>(wParam), static_cast<std::uint32_t>(lParam)});
      return 0;
    }
    return DefWindowProcW(w, message, wParam, lParam);
  }
};

inline Posted Command(std::uint32_t code, std::uint32_t parameter) {
  return Posted{kServerCommandMsg, code, parameter};
}

}  // namespace zendra::test
