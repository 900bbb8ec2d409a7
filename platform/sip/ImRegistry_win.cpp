// Reading the installed input methods from the registry, and SipEnumIM.
#include "platform/sip/ImRegistry_win.h"

#include <objbase.h>

#include "platform/sip/InputPanel_win.h"

namespace imreg {
namespace {

constexpr wchar_t kClsidKey[] = L"CLSID";
constexpr wchar_t kServerKey[] = L"InprocServer32";
constexpr wchar_t kMarkerKey[] = L"IsSIPInputMethod";
// The text form of a class identifier has 38 characters, braces and hyphens included; the
// terminator makes 39.
constexpr DWORD kClsidTextLength = 39;  // "{8-4-4-4-12}" and its terminator
constexpr DWORD kMaxValueChars = 32767;

// The default (or named) string value of key\sub; false when missing or not text.
bool ReadString(HKEY key, const wchar_t* sub, const wchar_t* value, std::wstring& out) {
  DWORD bytes = 0;
  // Without RRF_NOEXPAND, RegGetValueW would expand environment strings itself; here the text
  // comes back raw and ReadEntry expands only the path.
  DWORD flags = RRF_RT_REG_SZ | RRF_RT_REG_EXPAND_SZ | RRF_NOEXPAND;
  // This first call only asks for the size in bytes; the second fetches the text. A value that
  // outgrows the buffer in between makes the second call fail, and out stays untouched.
  if (RegGetValueW(key, sub, value, flags, nullptr, nullptr, &bytes) != ERROR_SUCCESS) return false;
  if (bytes / sizeof(wchar_t) > kMaxValueChars) return false;
  std::wstring text(bytes / sizeof(wchar_t) + 1, L'\0');
  DWORD size = static_cast<DWORD>(text.size() * sizeof(wchar_t));
  if (RegGetValueW(key, sub, value, flags, nullptr, text.data(), &size) != ERROR_SUCCESS) return false;
  // The buffer is larger than the text, so it is cut at the first null; otherwise comparisons such
  // as marker == L"1" would fail on the trailing nulls.
  text.resize(wcsnlen(text.c_str(), text.size()));
  out = text;
  return true;
}

std::wstring Expand(const std::wstring& text) {
  // The count returned includes the terminator. On failure or an overlong result the caller gets
  // the text unexpanded, not an empty string.
  DWORD n = ExpandEnvironmentStringsW(text.c_str(), nullptr, 0);
  if (n == 0 || n > kMaxValueChars) return text;
  std::wstring out(n, L'\0');
  if (ExpandEnvironmentStringsW(text.c_str(), out.data(), n) == 0) return text;
  out.resize(wcsnlen(out.c_str(), out.size()));
  return out;
}

// The input method registered under CLSID\<name>, if it is one.
bool ReadEntry(HKEY classes, const wchar_t* name, InstalledIm& im) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(classes, name, 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
  std::wstring marker, path;
  // The marker is tested first, so a class that is no input method is dropped before its server
  // path is read or its name parsed.
  bool ok = ReadString(key, kMarkerKey, nullptr, marker) && marker == L"1" &&
            ReadString(key, kServerKey, nullptr, path) && !path.empty() && SUCCEEDED(CLSIDFromString(name, &im.clsid));
  if (ok) {
    // A missing display name does not disqualify the input method; it is listed with an empty one.
    if (!ReadString(key, nullptr, nullptr, im.name)) im.name.clear();
    im.path = Expand(path);
  }
  RegCloseKey(key);
  return ok;
}

}  // namespace

std::vector<InstalledIm> ReadInstalled() {
  std::vector<InstalledIm> list;
  HKEY classes = nullptr;
  if (RegOpenKeyExW(HKEY_CLASSES_ROOT, kClsidKey, 0, KEY_READ, &classes) != ERROR_SUCCESS) return list;
  wchar_t name[kClsidTextLength + 1];
  for (DWORD i = 0;; ++i) {
    // RegEnumKeyExW overwrites length with the size of the name it found, so the full capacity
    // must be set again on each pass.
    DWORD length = kClsidTextLength + 1;
    LONG status = RegEnumKeyExW(classes, i, name, &length, nullptr, nullptr, nullptr, nullptr);
    if (status == ERROR_NO_MORE_ITEMS) break;
    // The length excludes the terminator, so a class identifier gives exactly 38. A longer name
    // does not fit the buffer and is skipped through the status.
    if (status != ERROR_SUCCESS || length != kClsidTextLength - 1) continue;  // not a class identifier
    InstalledIm im{};
    if (ReadEntry(classes, name, im)) list.push_back(im);
  }
  RegCloseKey(classes);
  return list;
}

// Opens CLSID\<clsid> itself rather than walking every registered class.
bool FindInstalled(const CLSID& clsid, InstalledIm& found) {
  wchar_t name[kClsidTextLength + 1] = {};
  if (StringFromGUID2(clsid, name, kClsidTextLength + 1) == 0) return false;
  HKEY classes = nullptr;
  if (RegOpenKeyExW(HKEY_CLASSES_ROOT, kClsidKey, 0, KEY_READ, &classes) != ERROR_SUCCESS) return false;
  InstalledIm im{};
  bool ok = ReadEntry(classes, name, im);
  RegCloseKey(classes);
  // The caller's record is replaced only on success; a failed lookup leaves it as it was.
  if (ok) found = im;
  return ok;
}

bool ReadCurrent(CLSID& clsid) {
  std::wstring text;
  // Succeeds when the stored text parses as a class identifier; whether that class is still
  // installed is not checked here, which FindInstalled can tell.
  return ReadString(HKEY_CURRENT_USER, kSipKey, kCurrentImValue, text) &&
         SUCCEEDED(CLSIDFromString(text.c_str(), &clsid));
}

bool WriteCurrent(const CLSID& clsid) {
  wchar_t text[kClsidTextLength + 1] = {};
  if (StringFromGUID2(clsid, text, kClsidTextLength + 1) == 0) return false;
  HKEY key = nullptr;
  // Creates the key when it does not exist yet, so the first choice of a user can be stored too.
  if (RegCreateKeyExW(HKEY_CURRENT_USER, kSipKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) !=
      ERROR_SUCCESS) {
    return false;
  }
  // REG_SZ data is sized in bytes with its terminator: 39 characters of two bytes make 78.
  DWORD bytes = static_cast<DWORD>((wcslen(text) + 1) * sizeof(wchar_t));
  LONG status = RegSetValueExW(key, kCurrentImValue, 0, REG_SZ, reinterpret_cast<const BYTE*>(text), bytes);
  RegCloseKey(key);
  return status == ERROR_SUCCESS;
}

bool ReadMenuBarHeight(DWORD& value) {
  DWORD size = sizeof(value);
  // Only a REG_DWORD is accepted; a value of another type counts as unreadable, even if it is four
  // bytes long.
  return RegGetValueW(HKEY_CURRENT_USER, kSipKey, kMenuBarHeightValue, RRF_RT_REG_DWORD, nullptr, &value, &size) ==
         ERROR_SUCCESS;
}

}  // namespace imreg

int SipEnumIM(IMENUMPROC pEnumIMProc) {
  // The whole list is read before the first callback, so no registry key of this enumeration is
  // open while the callback runs.
  std::vector<imreg::InstalledIm> list = imreg::ReadInstalled();
  if (pEnumIMProc) {
    for (const imreg::InstalledIm& im : list) {
      IMENUMINFO info{};
      // info starts zeroed and at most 259 characters are copied, so a longer name is cut but
      // still terminated.
      wcsncpy(info.szName, im.name.c_str(), MAX_PATH - 1);
      info.clsid = im.clsid;
      // info lives only for this pass; a callback that wants to keep the data must copy it.
      if (!pEnumIMProc(&info)) break;
    }
  }
  // The count covers the full list, even when the callback stopped early: three installed and a
  // stop at the first still return 3.
  return static_cast<int>(list.size());
}
