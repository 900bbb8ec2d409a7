// Window tests' data folders: a Linux path as Wine shows it, a fresh temporary folder, and
// the registry value "path" naming a folder for the life of an object.
#pragma once

#include <windows.h>

#include <filesystem>
#include <string>

#include "calc/shell/Skin_win.h"

namespace abacine {

// A Linux path as Wine's Z: drive shows it.
inline std::filesystem::path WinePath(const char* unixPath) {
  std::wstring path = L"Z:";
  for (const char* p = unixPath; *p; ++p) path += *p == '/' ? L'\\' : static_cast<wchar_t>(*p);
  return std::filesystem::path(path);
}

// The file of a skin picture as the calculator opens it on this screen: "Qu" before the
// name on screens 240 or 480 pixels high, so a test passes on every desktop size.
inline std::wstring ShownPicture(const wchar_t* name) {
  return (ChooseSkinPicture(GetSystemMetrics(SM_CYSCREEN)).quPrefix ? L"Qu" : L"") + std::wstring(name);
}

// A new folder in the temporary folder, named by the prefix, the process and the time.
inline std::filesystem::path MakeTempFolder(const wchar_t* prefix) {
  wchar_t temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  std::filesystem::path folder =
      std::filesystem::path(temp) /
      (std::wstring(prefix) + L"-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(GetTickCount()));
  std::filesystem::create_directories(folder);
  return folder;
}

// HKLM "Software\Tarvine\Abacine" "path" names the folder while this lives; the value as
// it was comes back afterwards.
class DataPathOverride {
 public:
  DataPathOverride() = default;
  DataPathOverride(const DataPathOverride&) = delete;
  DataPathOverride& operator=(const DataPathOverride&) = delete;
  ~DataPathOverride() { Restore(); }

  // True when the value names the folder.
  bool Point(const std::filesystem::path& folder) {
    if (!key_ && RegCreateKeyExW(HKEY_LOCAL_MACHINE, kKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key_, nullptr) !=
                     ERROR_SUCCESS) {
      key_ = nullptr;
      return false;
    }
    DWORD size = sizeof saved_;
    hadValue_ =
        RegQueryValueExW(key_, kValue, nullptr, nullptr, reinterpret_cast<BYTE*>(saved_), &size) == ERROR_SUCCESS;
    savedSize_ = size;
    const std::wstring path = folder.wstring();
    return RegSetValueExW(key_, kValue, 0, REG_SZ, reinterpret_cast<const BYTE*>(path.c_str()),
                          static_cast<DWORD>((path.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
  }

  void Restore() {
    if (!key_) return;
    if (hadValue_)
      RegSetValueExW(key_, kValue, 0, REG_SZ, reinterpret_cast<const BYTE*>(saved_), savedSize_);
    else
      RegDeleteValueW(key_, kValue);
    RegCloseKey(key_);
    key_ = nullptr;
  }

 private:
  static constexpr wchar_t kKey[] = L"Software\\Tarvine\\Abacine";
  static constexpr wchar_t kValue[] = L"path";
  HKEY key_ = nullptr;
  bool hadValue_ = false;
  wchar_t saved_[MAX_PATH] = {};
  DWORD savedSize_ = 0;
};

}  // namespace abacine
