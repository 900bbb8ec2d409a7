// Finding the input panel host of the caller's desktop and talking to it.
#include "platform/sip/HostLink_win.h"

#include <cstring>

namespace hostlink {

std::wstring DesktopName() {
  wchar_t name[256] = {};
  HDESK desk = GetThreadDesktop(GetCurrentThreadId());
  DWORD needed = 0;
  // The size passed is one character short of the buffer, 510 of 512 bytes, so the last element
  // stays zero as a terminator.
  if (!desk || !GetUserObjectInformationW(desk, UOI_NAME, name, sizeof(name) - sizeof(wchar_t), &needed) ||
      name[0] == 0) {
    return L"Default";
  }
  name[255] = 0;
  return name;
}

std::wstring PerDesktopName(const wchar_t* prefix) {
  return std::wstring(prefix) + DesktopName();
}

// FindWindowW sees only top-level windows of the calling thread's desktop, so a host on another
// desktop is not found.
HWND FindHost() {
  return FindWindowW(kHostWindowClass, nullptr);
}

BOOL SendRequest(Request code, const void* data, DWORD size) {
  HWND host = FindHost();
  if (!host) return FALSE;
  COPYDATASTRUCT cds{code, size, const_cast<void*>(data)};
  DWORD_PTR result = 0;
  // The call blocks until the host answers, so data need only live until it returns. A hung host
  // or a timeout gives FALSE, just as a zero answer does.
  if (!SendMessageTimeoutW(host, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&cds), SMTO_ABORTIFHUNG, kRequestTimeoutMs,
                           &result)) {
    return FALSE;
  }
  return result ? TRUE : FALSE;
}

bool ReadPanelInfo(PanelInfo& info) {
  HANDLE map = OpenFileMappingW(FILE_MAP_READ, FALSE, PerDesktopName(kInfoBlockPrefix).c_str());
  if (!map) return false;
  bool ok = false;
  if (void* view = MapViewOfFile(map, FILE_MAP_READ, 0, 0, sizeof(PanelInfo))) {
    std::memcpy(&info, view, sizeof(PanelInfo));
    // A size other than this build's PanelInfo fails the read, though info has already been
    // overwritten by then.
    ok = info.size == sizeof(PanelInfo);
    UnmapViewOfFile(view);
  }
  CloseHandle(map);
  return ok;
}

}  // namespace hostlink
