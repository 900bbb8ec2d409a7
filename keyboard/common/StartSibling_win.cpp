// Starting a sibling program: CreateProcessW with the program's path as the application
// name, the handles closed at once.
#include "keyboard/common/StartSibling_win.h"

#include <windows.h>

#include <string>

#include "keyboard/common/ErrorBox_win.h"
#include "keyboard/common/RegistrySettingsStore_win.h"
#include "keyboard/common/RendezvousBlock.h"
#include "keyboard/common/SiblingPath.h"
#include "platform/WideText.h"

namespace zendra {

bool StartSibling(SettingsStore& store, MessageSink& boxes, const char16_t* exeName, const char16_t* commandLine) {
  std::u16string path;
  bool started = false;
  if (SiblingPath(store, exeName, &path)) {
    const std::wstring program = wide::toWide(path);
    // CreateProcessW may write into the command line: a copy of its own.
    std::wstring command = commandLine ? wide::toWide(commandLine) : std::wstring();
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    started = CreateProcessW(program.c_str(), commandLine ? command.data() : nullptr, nullptr, nullptr, FALSE, 0,
                             nullptr, nullptr, &startup, &process) != FALSE;
    if (started) {
      CloseHandle(process.hThread);
      CloseHandle(process.hProcess);
    }
  }
  if (!started) boxes.ShowMessage(kZendraCaption, kSiblingMissingText);
  return started;
}

bool StartSibling(const char16_t* exeName, const char16_t* commandLine) {
  RegistrySettingsStore store;
  ErrorBoxSink boxes;
  return StartSibling(store, boxes, exeName, commandLine);
}

}  // namespace zendra
