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

// A pen still down when the keyboard loses it (the capture goes, the keyboard hides)
// is let go: its key is drawn released and its list hidden.
void CancelPen(ClientApp& app);

}  // namespace zendra
