// peghelp.exe: shows the HTML help document named on its command line.
#include "platform/WideText.h"
#include "platform/help/HelpText.h"
#include "platform/help/HelpWindow_win.h"
#include "platform/shell/MessageBox_win.h"

#include <string>

namespace {

// Takes the document's name from the command line, splits off an optional #anchor and resolves the
// rest to a path. The viewer has to load the document before its window is created, and the jump
// to the anchor needs that window but comes before it is shown. A message loop then runs until
// WM_QUIT, whose code becomes the exit status; a missing name, a failed load or a failed window
// ends with 1.
constexpr wchar_t kCaption[] = L"Help";
constexpr DWORD kPathCapacity = 1024;

std::u16string ProgramPath() {
  wchar_t path[kPathCapacity] = {};
  DWORD length = GetModuleFileNameW(nullptr, path, kPathCapacity);
  // A path that was cut short comes back with the full capacity as its length, so that counts as
  // failure, just as 0 does.
  return length > 0 && length < kPathCapacity ? wide::fromWide(path) : std::u16string();
}

bool FileExists(const std::u16string& path) {
  DWORD attributes = GetFileAttributesW(wide::wideView(path));
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// A relative name is looked for in the program's folder, then in the current folder.
std::u16string FindDocument(const std::u16string& name) {
  std::u16string installed = help::ResolvePath(help::FolderOf(ProgramPath()), name);
  // ResolvePath ignores the folder for an absolute name, so there is no second place to try.
  if (help::IsAbsolutePath(name) || FileExists(installed)) return installed;
  wchar_t current[kPathCapacity] = {};
  DWORD length = GetCurrentDirectoryW(kPathCapacity, current);
  std::u16string here = help::ResolvePath(length < kPathCapacity ? wide::fromWide(current) : u"", name);
  // When neither file exists the program folder's path is returned, and the error message names
  // that one.
  return FileExists(here) ? here : installed;
}

void Complain(const wchar_t* text, const std::u16string& name) {
  std::wstring message = std::wstring(text) + wide::toWide(name);
  HandheldMessageBox(nullptr, message.c_str(), kCaption, MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int showCommand) {
  std::u16string argument = help::DocumentArgument(wide::fromWide(GetCommandLineW()), ProgramPath());
  std::u16string name, anchor;
  help::SplitFragment(argument, name, anchor);
  if (name.empty()) {
    Complain(L"No help document was named.", u"");
    return 1;
  }
  help::HelpViewer viewer;
  std::u16string path = FindDocument(name);
  if (!help::LoadHelpDocument(viewer, path)) {
    Complain(L"Cannot open the help document ", path);
    return 1;
  }
  if (!help::CreateHelpWindow(viewer, instance)) {
    help::ReleaseHelpViewer(viewer);
    return 1;
  }
  if (!anchor.empty()) help::JumpToAnchor(viewer, anchor);
  ShowWindow(viewer.window, showCommand);
  UpdateWindow(viewer.window);
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  help::ReleaseHelpViewer(viewer);
  return static_cast<int>(msg.wParam);
}
