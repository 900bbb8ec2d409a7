// The settings store in the registry: one key opened per call and closed again.
#include "keyboard/common/RegistrySettingsStore_win.h"

#include <windows.h>

#include <vector>

#include "platform/WideText.h"

namespace zendra {
namespace {

// Longest string value read: anything longer is not one of ours.
constexpr DWORD kMaxStringBytes = 32767 * sizeof(wchar_t);

// An open key under HKEY_CURRENT_USER, closed when it goes.
class OpenKey {
 public:
  OpenKey(const std::u16string& path, REGSAM access) {
    if (RegOpenKeyExW(HKEY_CURRENT_USER, wide::toWide(path).c_str(), 0, access, &key_) != ERROR_SUCCESS) {
      key_ = nullptr;
    }
  }
  ~OpenKey() {
    if (key_) RegCloseKey(key_);
  }
  OpenKey(const OpenKey&) = delete;
  OpenKey& operator=(const OpenKey&) = delete;
  HKEY get() const { return key_; }

 private:
  HKEY key_ = nullptr;
};

// Opens or creates the key for writing, sets one value and closes the key again.
bool SetValue(const std::u16string& keyPath, const std::u16string& name, DWORD type, const void* data, DWORD bytes) {
  HKEY key = nullptr;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, wide::toWide(keyPath).c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                      nullptr) != ERROR_SUCCESS) {
    return false;
  }
  const LONG status = RegSetValueExW(key, wide::toWide(name).c_str(), 0, type, static_cast<const BYTE*>(data), bytes);
  RegCloseKey(key);
  return status == ERROR_SUCCESS;
}

}  // namespace

KeyOpenResult RegistrySettingsStore::OpenOrCreateKey(const std::u16string& keyPath) {
  HKEY key = nullptr;
  DWORD disposition = 0;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, wide::toWide(keyPath).c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                      &disposition) != ERROR_SUCCESS) {
    return KeyOpenResult::Failed;
  }
  RegCloseKey(key);
  return disposition == REG_CREATED_NEW_KEY ? KeyOpenResult::Created : KeyOpenResult::Existing;
}

bool RegistrySettingsStore::ReadNumber(const std::u16string& keyPath, const std::u16string& name,
                                       std::uint32_t* value) {
  OpenKey key(keyPath, KEY_READ);
  if (!key.get()) return false;
  DWORD type = 0, data = 0, size = sizeof(data);
  if (RegQueryValueExW(key.get(), wide::toWide(name).c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&data), &size) !=
      ERROR_SUCCESS) {
    return false;
  }
  if (type != REG_DWORD || size != sizeof(data)) return false;
  *value = data;
  return true;
}

// Asks for the size first, then reads into a zero-filled buffer one character longer,
// so a value stored without its terminator still ends.
bool RegistrySettingsStore::ReadString(const std::u16string& keyPath, const std::u16string& name,
                                       std::u16string* value) {
  OpenKey key(keyPath, KEY_READ);
  if (!key.get()) return false;
  const std::wstring valueName = wide::toWide(name);
  DWORD type = 0, size = 0;
  if (RegQueryValueExW(key.get(), valueName.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS) return false;
  if (type != REG_SZ || size > kMaxStringBytes) return false;
  std::vector<wchar_t> buffer(size / sizeof(wchar_t) + 2, L'\0');
  DWORD read = size;
  if (RegQueryValueExW(key.get(), valueName.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()), &read) !=
          ERROR_SUCCESS ||
      type != REG_SZ) {
    return false;
  }
  *value = wide::fromWide(std::wstring_view(buffer.data(), wide::boundedLength(buffer.data(), buffer.size())));
  return true;
}

bool RegistrySettingsStore::WriteNumber(const std::u16string& keyPath, const std::u16string& name,
                                        std::uint32_t value) {
  const DWORD data = value;
  return SetValue(keyPath, name, REG_DWORD, &data, sizeof(data));
}

// The terminator goes with the text; a string longer than ReadString takes is refused.
bool RegistrySettingsStore::WriteString(const std::u16string& keyPath, const std::u16string& name,
                                        const std::u16string& value) {
  const std::wstring text = wide::toWide(value);
  const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  if (bytes > kMaxStringBytes) return false;
  return SetValue(keyPath, name, REG_SZ, text.c_str(), static_cast<DWORD>(bytes));
}

void RegistrySettingsStore::Flush() {
  RegFlushKey(HKEY_CURRENT_USER);
}

}  // namespace zendra
