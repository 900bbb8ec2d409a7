// The keyboard's settings store in the registry under HKEY_CURRENT_USER.
#pragma once

#include <cstdint>
#include <string>

#include "keyboard/common/SettingsStore.h"

namespace zendra {

// Key paths are relative to HKEY_CURRENT_USER. Numbers are REG_DWORD and strings REG_SZ
// (written with their terminator); a value of another type or size reads as missing.
// Flush writes the current user's part of the registry through.
class RegistrySettingsStore : public SettingsStore {
 public:
  KeyOpenResult OpenOrCreateKey(const std::u16string& keyPath) override;
  bool ReadNumber(const std::u16string& keyPath, const std::u16string& name, std::uint32_t* value) override;
  bool ReadString(const std::u16string& keyPath, const std::u16string& name, std::u16string* value) override;
  bool WriteNumber(const std::u16string& keyPath, const std::u16string& name, std::uint32_t value) override;
  bool WriteString(const std::u16string& keyPath, const std::u16string& name, const std::u16string& value) override;
  void Flush() override;
};

}  // namespace zendra
