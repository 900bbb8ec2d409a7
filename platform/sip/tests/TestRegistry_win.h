// Input method registrations for tests, removed again when the fixture ends.
#pragma once

#include <windows.h>
#include <objbase.h>

#include <string>
#include <vector>

class TestRegistrations {
 public:
  ~TestRegistrations() {
    for (const std::wstring& key : keys_) RegDeleteTreeW(HKEY_CLASSES_ROOT, key.c_str());
  }

  // Registers clsid with a name and, when given, a library and an IsSIPInputMethod value.
  void Add(const CLSID& clsid, const std::wstring& name, const wchar_t* library, const wchar_t* marker) {
    wchar_t text[40] = {};
    StringFromGUID2(clsid, text, 40);
    std::wstring key = std::wstring(L"CLSID\\") + text;
    keys_.push_back(key);
    SetDefault(key, name.c_str());
    if (library) SetDefault(key + L"\\InprocServer32", library);
    if (marker) SetDefault(key + L"\\IsSIPInputMethod", marker);
  }

 private:
  static void SetDefault(const std::wstring& key, const wchar_t* value) {
    HKEY h = nullptr;
    if (RegCreateKeyExW(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &h, nullptr) !=
        ERROR_SUCCESS) {
      return;
    }
    RegSetValueExW(h, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value),
                   static_cast<DWORD>((wcslen(value) + 1) * sizeof(wchar_t)));
    RegCloseKey(h);
  }

  std::vector<std::wstring> keys_;
};

// Test class identifiers {5E1D0000-7A11-4C0D-9E55-0000000000nn}.
inline CLSID TestClsid(unsigned char n) {
  return CLSID{0x5E1D0000, 0x7A11, 0x4C0D, {0x9E, 0x55, 0, 0, 0, 0, 0, n}};
}
