// One calculator at a time: a named mutex, taken before anything else, decides which start
// runs; a later start brings the running calculator's window to the front, waiting for it
// while the first one is still starting.
#include <windows.h>

#include "calc/shell/SingleInstance_win.h"

#include "calc/shell/CalculatorState_win.h"
#include "platform/shell/HandheldScreen_win.h"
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

bool BringRunningCalculatorForward(HINSTANCE instance) {
  wchar_t className[kResourceTextChars] = {};
  wchar_t title[kResourceTextChars] = {};
  LoadStringW(instance, IDS_CLASS, className, kResourceTextChars);
  LoadStringW(instance, OnHandheldScreen() ? IDS_TITLE : IDS_WINDOW_CAPTION, title, kResourceTextChars);
  HWND running = FindWindowW(className, title);
  if (!running) return false;
  if (IsIconic(running)) ShowWindow(running, SW_RESTORE);  // back from its button on a PC's task bar
  SetForegroundWindow(running);
  return true;
}

HANDLE ClaimCalculatorInstance(HINSTANCE instance) {
  HANDLE mutex = CreateMutexW(nullptr, FALSE, kInstanceMutexName);
  if (!mutex) return nullptr;
  for (DWORD waited = 0; waited <= kFirstWindowWaitMs; waited += kFirstWindowPollMs) {
    if (Owns(mutex)) return mutex;
    if (BringRunningCalculatorForward(instance)) break;
    Sleep(kFirstWindowPollMs);
  }
  CloseHandle(mutex);
  return nullptr;
}

}  // namespace abacine
