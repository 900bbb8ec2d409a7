// Windows of other processes on the device.
#include "keyboard/client/bench/DeviceWindows_win.h"

#include <cwchar>

#include "keyboard/client/SensorWindow_win.h"

namespace zendra::bench {
namespace {

// Callbacks walk the window tree and hand their answer back through the object behind their
// LPARAM: a Search for the two finders, a bool for the paint check. Returning FALSE stops a walk
// at the first match, so callers read that object and ignore the enumeration's own result.
// WaitPainted repeats the paint check until neither the window nor a visible child has an update
// region left.
constexpr int kClassNameMax = 64;
constexpr UINT kRoundTripTimeoutMs = 5000;

struct Search {
  HWND found = nullptr;
  DWORD processId = 0;
};

BOOL CALLBACK FindSensorChild(HWND window, LPARAM data) {
  wchar_t name[kClassNameMax] = {};
  GetClassNameW(window, name, kClassNameMax);
  if (std::wcscmp(name, kSensorWindowClass) != 0) return TRUE;
  reinterpret_cast<Search*>(data)->found = window;
  return FALSE;
}

BOOL CALLBACK FindSensorUnder(HWND window, LPARAM data) {
  EnumChildWindows(window, FindSensorChild, data);
  // FALSE from the child callback ends only the inner walk, so the outer one has to look at found
  // itself to stop.
  return reinterpret_cast<Search*>(data)->found ? FALSE : TRUE;
}

BOOL CALLBACK FindOwnedWindow(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<Search*>(data);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner != search->processId || !IsWindowVisible(window)) return TRUE;
  search->found = window;
  return FALSE;
}

BOOL CALLBACK FindUnpaintedChild(HWND window, LPARAM data) {
  // A hidden child is passed over: it gets no paint while hidden, so counting its update region
  // could hold the wait until its timeout.
  if (!IsWindowVisible(window) || !GetUpdateRect(window, nullptr, FALSE)) return TRUE;
  *reinterpret_cast<bool*>(data) = true;
  return FALSE;
}

bool NeedsPaint(HWND window) {
  if (GetUpdateRect(window, nullptr, FALSE)) return true;
  bool pending = false;
  EnumChildWindows(window, FindUnpaintedChild, reinterpret_cast<LPARAM>(&pending));
  return pending;
}

}  // namespace

HWND FindSensorWindow() {
  Search search;
  EnumWindows(FindSensorUnder, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND FindProcessWindow(DWORD processId) {
  Search search;
  search.processId = processId;
  EnumWindows(FindOwnedWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// BeginPaint empties the update region; a message sent after that returns once the
// window's thread reads messages again, that is after the paint.
bool WaitPainted(HWND window, DWORD timeoutMs) {
  const DWORD start = GetTickCount();
  // The unsigned difference stays right when the tick count wraps to zero between the two
  // readings.
  while (GetTickCount() - start <= timeoutMs) {
    if (!IsWindow(window)) return false;
    if (NeedsPaint(window)) {
      Sleep(0);
      continue;
    }
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, kRoundTripTimeoutMs, &result)) return false;
    // The window may have been invalidated again during the round trip; then the loop starts over.
    if (!NeedsPaint(window)) return true;
  }
  return false;
}

}  // namespace zendra::bench
