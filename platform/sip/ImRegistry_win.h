// The input methods installed on the device, as the registry lists them: classes
// under HKEY_CLASSES_ROOT\CLSID with an "InprocServer32" library and an
// "IsSIPInputMethod" key whose default value is "1"; and the current one, kept as
// "DefaultIm" under HKEY_CURRENT_USER "ControlPanel\Sip".
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace imreg {

constexpr wchar_t kSipKey[] = L"ControlPanel\\Sip";
constexpr wchar_t kCurrentImValue[] = L"DefaultIm";
constexpr wchar_t kMenuBarHeightValue[] = L"MenuBarHeight";

struct InstalledIm {
  CLSID clsid;
  std::wstring name;  // the class key's default value
  std::wstring path;  // InprocServer32, environment strings expanded
};

// Every installed input method, in registry order.
std::vector<InstalledIm> ReadInstalled();

// The installed input method with this class identifier; false when none.
bool FindInstalled(const CLSID& clsid, InstalledIm& found);

// The remembered current input method; false when none is stored or readable.
bool ReadCurrent(CLSID& clsid);
bool WriteCurrent(const CLSID& clsid);

// The stored "MenuBarHeight"; false when the key or the value cannot be read.
bool ReadMenuBarHeight(DWORD& value);

}  // namespace imreg
