// The key-value store that holds the keyboard's persistent options: keys named by a
// path, each holding named 32-bit numbers and strings. The registry implements it in
// the window code; MemorySettingsStore is the in-memory one.
#pragma once

#include <cstdint>
#include <string>

namespace zendra {

enum class KeyOpenResult {
  Failed,    // the key could not be opened or created
  Existing,  // the key was there already
  Created,   // the key was absent and has been created
};

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  // Opens the key, creating it if absent, with full access.
  virtual KeyOpenResult OpenOrCreateKey(const std::u16string& keyPath) = 0;
  // False when the key or value is missing or the value is not a 32-bit number.
  virtual bool ReadNumber(const std::u16string& keyPath, const std::u16string& name, std::uint32_t* value) = 0;
  // False when the key or value is missing or the value is not a string.
  virtual bool ReadString(const std::u16string& keyPath, const std::u16string& name, std::u16string* value) = 0;
  // Opens or creates the key and writes a 32-bit number; false if that failed.
  virtual bool WriteNumber(const std::u16string& keyPath, const std::u16string& name, std::uint32_t value) = 0;
  // Opens or creates the key and writes a string value whole; false if that failed.
  virtual bool WriteString(const std::u16string& keyPath, const std::u16string& name, const std::u16string& value) = 0;
  // Makes what was written so far durable.
  virtual void Flush() = 0;
};

}  // namespace zendra
