// Finding the keyboard's windows on the device and waiting for a window's first paint,
// from another process.
#pragma once

#include <windows.h>

namespace zendra::bench {

// The keyboard's pen-input window, wherever it is parented; none when there is none.
HWND FindSensorWindow();

// A visible top-level window of the process; none when there is none yet.
HWND FindProcessWindow(DWORD processId);

// Waits until the window and its children have been painted and the owning thread is
// back in its message loop; false when it did not happen within the timeout.
bool WaitPainted(HWND window, DWORD timeoutMs);

}  // namespace zendra::bench
