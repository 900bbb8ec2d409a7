// The keyboard's windows on the device, seen from another process.
#include "keyboard/client/bench/DeviceWindows_win.h"

#include <cwchar>

#include "keyboard/client/SensorWindow_win.h"

namespace zendra::bench {
namespace {

// Looks through the descendants of each top-level window for the first of class
// kSensorWindowClass, with one Search carried through both callbacks; top-level windows themselves
// are not tested.
constexpr int kClassNameMax = 64;

struct Search {
  HWND found = nullptr;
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
  // EnumChildWindows has no meaningful return value, so the shared Search decides whether the
  // outer walk stops.
  return reinterpret_cast<Search*>(data)->found ? FALSE : TRUE;
}

}  // namespace

HWND FindSensorWindow() {
  Search search;
  EnumWindows(FindSensorUnder, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

}  // namespace zendra::bench
