// The screen a handheld program sees, in screen coordinates: the screen on a handheld
// screen, the device area on a larger one. Every size and place a program takes from
// "the screen" comes from here.
#pragma once

#include <windows.h>

// The frame of a device window on a larger screen: a caption with the close and
// minimise boxes, movable, not resizable.
constexpr DWORD kDeviceWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

// True when both sides of the screen are at most the largest handheld side, or the
// environment says the whole screen is a handheld one (HANDHELD_SCREEN=whole).
bool OnHandheldScreen();

// The work area of the screen: the screen without the task bars (a PC's input panel
// docks on it).
RECT WorkArea();

// The handheld screen: {0, 0, width, height} on a handheld screen; on a larger one the
// client of the device window when there is one, else a device area in the middle of the
// work area with room for the frame.
RECT HandheldScreenRect();
int HandheldScreenWidth();
int HandheldScreenHeight();

// The window whose client is the device area (the program's main window on a larger
// screen); nullptr for none.
void SetDeviceWindow(HWND window);
HWND DeviceWindow();

// A rectangle in handheld screen coordinates as the window rectangle of `window` on the
// screen: the same on a handheld screen; on a larger one moved to the device area, and
// for the device window the frame around that client.
RECT HandheldWindowRect(HWND window, const RECT& handheld);

// MoveWindow in handheld screen coordinates.
BOOL HandheldMoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint);

// What a full-screen window is placed after: topmost on a handheld screen, on top of the
// other windows (never above every program) on a larger one.
HWND HandheldTopLayer();
