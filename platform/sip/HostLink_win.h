// How programs reach the input panel host of their desktop: the host's window
// class, the requests it takes through WM_COPYDATA, and the shared block in which
// it publishes where the panel is.
#pragma once

#include <windows.h>

#include <string>

namespace hostlink {

constexpr wchar_t kHostWindowClass[] = L"InputPanelHost";  // hidden request window
constexpr wchar_t kPanelWindowClass[] = L"InputPanel";     // the panel itself
constexpr wchar_t kInfoBlockPrefix[] = L"Local\\InputPanelInfo.";
constexpr wchar_t kInstanceMutexPrefix[] = L"Local\\InputPanelHost.";
constexpr UINT kRequestTimeoutMs = 5000;

// WM_COPYDATA dwData of each request; the message's result is the BOOL answer.
enum Request : ULONG_PTR {
  kRequestShow = 0x51500001,          // ShowRequest
  kRequestSetCurrentIm = 0x51500002,  // CurrentImRequest
};

struct ShowRequest {
  DWORD flags;  // SIPF_ON shows, anything else hides
};

struct CurrentImRequest {
  CLSID clsid;
};

// What the host publishes; written whole by the host, read whole by callers.
struct PanelInfo {
  DWORD size;  // sizeof(PanelInfo) once the host has written it
  DWORD flags;
  RECT visibleDesktop;
  RECT sipRect;
};

// The name of the calling thread's desktop ("Default" when it has none).
std::wstring DesktopName();

// prefix + the desktop's name: one object of that kind per desktop.
std::wstring PerDesktopName(const wchar_t* prefix);

// The host window of this desktop, or null.
HWND FindHost();

// Sends a request to the host; FALSE when there is none or it refuses.
BOOL SendRequest(Request code, const void* data, DWORD size);

// Reads the published panel information; false when no host publishes it.
bool ReadPanelInfo(PanelInfo& info);

}  // namespace hostlink
