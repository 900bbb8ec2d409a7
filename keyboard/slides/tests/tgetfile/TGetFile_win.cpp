// A stand-in for the file kit's library, for tests of the file chooser: tGetFile checks
// the request the editor makes and answers with the path in the environment variable
// TGETFILE_CHOICE (0 when it is unset or the request is not the expected one).
#include <windows.h>
#include <commdlg.h>

#include <cwchar>

namespace {

constexpr DWORD kDeviceRequestSize = 76;
constexpr DWORD kExpectedBuffer = 260;

bool ExpectedRequest(int mode, const OPENFILENAMEW* request) {
  return mode == 0 && request != nullptr && request->lStructSize == kDeviceRequestSize &&
         request->hwndOwner == nullptr && request->lpstrFilter != nullptr &&
         std::wcscmp(request->lpstrFilter, L"All Files (*.*)") == 0 &&
         std::wcscmp(request->lpstrFilter + std::wcslen(request->lpstrFilter) + 1, L"*.*") == 0 &&
         request->lpstrFile != nullptr && request->lpstrFile[0] == 0 && request->nMaxFile == kExpectedBuffer &&
         request->Flags == OFN_FILEMUSTEXIST;
}

}  // namespace

extern "C" __declspec(dllexport) BOOL WINAPI tGetFile(int mode, OPENFILENAMEW* request) {
  if (!ExpectedRequest(mode, request)) return FALSE;
  wchar_t choice[kExpectedBuffer] = {};
  const DWORD length = GetEnvironmentVariableW(L"TGETFILE_CHOICE", choice, kExpectedBuffer);
  if (length == 0 || length >= kExpectedBuffer) return FALSE;
  wcsncpy(request->lpstrFile, choice, request->nMaxFile - 1);
  request->lpstrFile[request->nMaxFile - 1] = 0;
  return TRUE;
}
