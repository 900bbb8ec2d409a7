// The client's main window "ZendraClientMainWindow": it publishes itself in the
// rendezvous block, holds the pen-input window, the choice list and the slides font,
// and handles the client's private messages. A top-level no-activate pop-up kept over
// the server window (the server moves it there and closes it when its own window goes).
#pragma once

#include <windows.h>

#include <cstdint>

#include "keyboard/client/ClientApp_win.h"

namespace zendra {

inline constexpr wchar_t kClientWindowTitle[] = L"Zendra";

// Registers the class once.
bool RegisterMainWindowClass(HINSTANCE instance);

// Creates the main window over the server window at the keyboard's size.
HWND CreateMainWindow(ClientApp& app);

// Asks the server, through the block, to size the input panel for the keyboard.
void RequestPanelSize(const ClientApp& app);

// Where the main window goes: the server window's top left corner on the screen, or
// (0, 0) while there is no live server window.
POINT MainWindowOrigin();

}  // namespace zendra
