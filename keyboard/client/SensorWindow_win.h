// The pen-input window "ZendraSensorWindow": it covers the main window, owns the
// keyboard state, draws every panel and turns the pen's button messages into the pen
// state machine's calls.
#pragma once

#include <windows.h>

#include "keyboard/client/ClientApp_win.h"

namespace zendra {

inline constexpr wchar_t kSensorWindowClass[] = L"ZendraSensorWindow";

// Creates it over the whole main window (registering the class on first use); its
// creation resets the keyboard state, tells the server and selects every layout.
HWND CreateSensorWindow(ClientApp& app);

void DestroySensorWindow(ClientApp& app);

}  // namespace zendra
