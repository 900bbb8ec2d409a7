// The settings store as the keyboard's tools use it: the options' numbers and strings,
// string values written whole, and the current user's part flushed on request.
#pragma once

#include <string>

#include "keyboard/common/MemorySettingsStore.h"
#include "keyboard/common/SettingsStore.h"

namespace zendra {

class ToolStore : public SettingsStore {
 public:
  // Opens or creates the key and writes a string value (its length including the
  // terminator); false if that failed.
  virtual bool WriteString(const std::u16string& keyPath, const std::u16string& name, const std::u16string& value) = 0;
  // Makes what was written durable.
  virtual void Flush() = 0;
};

// The in-memory store with string writes and a count of flushes: for tests and tools.
class MemoryToolStore : public ToolStore {
 public:
  MemorySettingsStore memory;
  int flushes = 0;

  KeyOpenResult OpenOrCreateKey(const std::u16string& keyPath) override { return memory.OpenOrCreateKey(keyPath); }
  bool ReadNumber(const std::u16string& keyPath, const std::u16string& name, std::uint32_t* value) override {
    return memory.ReadNumber(keyPath, name, value);
  }
  bool ReadString(const std::u16string& keyPath, const std::u16string& name, std::u16string* value) override {
    return memory.ReadString(keyPath, name, value);
  }
  bool WriteNumber(const std::u16string& keyPath, const std::u16string& name, std::uint32_t value) override {
    return memory.WriteNumber(keyPath, name, value);
  }
  bool WriteString(const std::u16string& keyPath, const std::u16string& name, const std::u16string& value) override {
    if (memory.failOpen || memory.failWrite) return false;
    memory.SetString(keyPath, name, value);
    return true;
  }
  void Flush() override { ++flushes; }
};

}  // namespace zendra
