// DeviceStartup.exe: runs the device's start-up entries once, in order, each after the
// one before has ended (or after kEntryWaitMs). Exit code 0 when every entry started,
// 1 when one could not be started.
#include <windows.h>

#include <string>
#include <vector>

#include "platform/WideText.h"
#include "platform/startup/StartupEntries.h"

namespace {

// Reads the string values of the start-up key, lets startup::StartupOrder sort them and drop the
// blank ones, then launches the remaining command lines in turn. Text is wide at the Windows calls
// and UTF-16 in the ordering code, so ReadEntries and RunEntry convert in opposite directions. An
// entry that fails to launch changes the exit code but does not hold back those after it.
constexpr DWORD kEntryWaitMs = 10000;
constexpr DWORD kMaxNameChars = 16383;         // the registry's limit for value names
constexpr DWORD kMaxCommandLineChars = 32767;  // CreateProcessW's limit

std::wstring ExpandedText(const std::wstring& text) {
  DWORD n = ExpandEnvironmentStringsW(text.c_str(), nullptr, 0);
  if (n == 0 || n > kMaxCommandLineChars) return text;
  std::wstring out(n, L'\0');
  if (ExpandEnvironmentStringsW(text.c_str(), out.data(), n) == 0) return text;
  // The returned size counts the terminator: "C:\x" gives n = 5 and is cut to 4 characters here.
  out.resize(wcsnlen(out.c_str(), out.size()));
  return out;
}

std::vector<startup::Entry> ReadEntries() {
  std::vector<startup::Entry> entries;
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, wide::toWide(startup::kStartupKey).c_str(), 0, KEY_READ, &key) !=
      ERROR_SUCCESS) {
    return entries;
  }
  std::vector<wchar_t> name(kMaxNameChars + 1);
  std::vector<wchar_t> data(kMaxCommandLineChars + 1);
  for (DWORD i = 0;; ++i) {
    // RegEnumValueW overwrites both sizes with the lengths it found, so they are set afresh for
    // each value.
    DWORD nameChars = kMaxNameChars + 1;
    DWORD type = 0;
    DWORD bytes = static_cast<DWORD>((data.size() - 1) * sizeof(wchar_t));
    LONG status =
        RegEnumValueW(key, i, name.data(), &nameChars, nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &bytes);
    if (status == ERROR_NO_MORE_ITEMS) break;
    if (status != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) continue;
    size_t chars = bytes / sizeof(wchar_t);
    // Registry strings may be stored without a terminator, so the search for one is bounded by the
    // characters received.
    std::wstring text(data.data(), wcsnlen(data.data(), chars));
    if (type == REG_EXPAND_SZ) text = ExpandedText(text);
    entries.push_back({wide::fromWide(std::wstring_view(name.data(), nameChars)), wide::fromWide(text)});
  }
  RegCloseKey(key);
  return entries;
}

bool RunEntry(const std::u16string& commandLine) {
  std::wstring line = wide::toWide(commandLine);  // CreateProcessW may write into it
  STARTUPINFOW start{};
  start.cb = sizeof(start);
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &start, &process)) {
    return false;
  }
  // The wait's result is not examined: a program still running after 10000 ms counts as started
  // and carries on, since closing its handles does not end it.
  WaitForSingleObject(process.hProcess, kEntryWaitMs);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return true;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  bool allStarted = true;
  for (const std::u16string& line : startup::StartupOrder(ReadEntries())) {
    if (!RunEntry(line)) allStarted = false;
  }
  return allStarted ? 0 : 1;
}
