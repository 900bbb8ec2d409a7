// One calculator at a time: a named mutex, taken before anything else, decides which start
// runs; a later start brings the running calculator's window to the front, waiting for it
// while the first one is still starting.
#include <windows.h>

#include "calc/shell/CalculatorWindow_win.h"
#include "resources/abacine/AbacineResources.h"

namespace abacine {
namespace {

constexpr wchar_t kInstanceMutexName[] = L"AbacineInstance";
constexpr DWORD kFirstWindowWaitMs = 15000;  // the longest a first start may take to show its window
constexpr DWORD kFirstWindowPollMs = 50;

// True when this process now owns the mutex (also one left behind by a process that died).
bool Owns(HANDLE mutex) {
  const DWORD state = WaitForSingleObject(mutex, 0);
  return state == WAIT_OBJECT_0 || state == WAIT_ABANDONED;
}

}  // namespace

HANDLE ClaimCalculatorInstance(HINSTANCE instance) {
  HANDLE mutex = CreateMutexW(nullptr, FALSE, kInstanceMutexName);
  if (!mutex) return nullptr;
  wchar_t className[kResourceTextChars] = {};
  wchar_t title[kResourceTextChars] = {};
  LoadStringW(instance, IDS_CLASS, className, kResourceTextChars);
  LoadStringW(instance, IDS_TITLE, title, kResourceTextChars);
  for (DWORD waited = 0; waited <= kFirstWindowWaitMs; waited += kFirstWindowPollMs) {
    if (Owns(mutex)) return mutex;
    if (HWND running = FindWindowW(className, title)) {
      SetForegroundWindow(running);
      break;
    }
    Sleep(kFirstWindowPollMs);
  }
  CloseHandle(mutex);
  return nullptr;
}

}  // namespace abacine
