// Finding the keyboard's windows on the device and waiting for a window's first paint,
// from another process.
#pragma once

#include <windows.h>

#include "platform/ProgramStart_win.h"

namespace zendra::bench {

using programstart::FindProcessWindow;
using programstart::WaitPainted;

// The keyboard's pen-input window, wherever it is parented; none when there is none.
HWND FindSensorWindow();

}  // namespace zendra::bench
