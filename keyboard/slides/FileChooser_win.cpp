// The file chooser for "launch": tGetFile of "tgetfile.dll" when that library loads,
// else the platform's open-file dialog, with the same request.
#include <windows.h>
#include <commdlg.h>

#include "keyboard/slides/SlidesEditor_win.h"
#include "keyboard/slides/SpecialsMenu.h"
#include "platform/WideText.h"

namespace zendra {
namespace {

constexpr DWORD kDeviceRequestSize = 76;  // the request's size on the 32-bit device
constexpr int kOpenMode = 0;
// One filter entry, double-terminated.
constexpr wchar_t kAllFilesFilter[] = L"All Files (*.*)\0*.*\0";

using TGetFile = BOOL(WINAPI*)(int mode, OPENFILENAMEW* request);

}  // namespace

std::u16string ChooseFile() {
  wchar_t file[kFileNameBuffer] = {};
  OPENFILENAMEW request{};
  request.lStructSize = kDeviceRequestSize;
  request.lpstrFilter = kAllFilesFilter;
  request.lpstrFile = file;
  request.nMaxFile = kFileNameBuffer;
  request.Flags = OFN_FILEMUSTEXIST;
  BOOL chosen = FALSE;
  if (HMODULE library = LoadLibraryW(L"tgetfile.dll")) {
    auto function = reinterpret_cast<TGetFile>(reinterpret_cast<void*>(GetProcAddress(library, "tGetFile")));
    if (function != nullptr) chosen = function(kOpenMode, &request);
    FreeLibrary(library);
  } else {
    // This platform's dialog takes its own structure size.
    request.lStructSize = sizeof request;
    chosen = GetOpenFileNameW(&request);
  }
  if (!chosen) return std::u16string();
  return wide::fromWide(std::wstring_view(file, wide::boundedLength(file, kFileNameBuffer)));
}

}  // namespace zendra
