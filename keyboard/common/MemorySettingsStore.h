// A settings store held in memory: for tests and for zendra-tool.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "keyboard/common/SettingsStore.h"

namespace zendra {

class MemorySettingsStore : public SettingsStore {
 public:
  // A value is a number or a string.
  struct Value {
    bool isNumber = true;
    std::uint32_t number = 0;
    std::u16string text;
  };

  void AddKey(const std::u16string& keyPath) { keys_.insert(keyPath); }
  void SetNumber(const std::u16string& keyPath, const std::u16string& name, std::uint32_t value);
  void SetString(const std::u16string& keyPath, const std::u16string& name, const std::u16string& value);
  bool HasKey(const std::u16string& keyPath) const { return keys_.count(keyPath) != 0; }
  const Value* Find(const std::u16string& keyPath, const std::u16string& name) const;

  // Failure switches: keys cannot be opened, or not written.
  bool failOpen = false;
  bool failWrite = false;
  // How many times Flush was called.
  int flushes = 0;

  KeyOpenResult OpenOrCreateKey(const std::u16string& keyPath) override;
  bool ReadNumber(const std::u16string& keyPath, const std::u16string& name, std::uint32_t* value) override;
  bool ReadString(const std::u16string& keyPath, const std::u16string& name, std::u16string* value) override;
  bool WriteNumber(const std::u16string& keyPath, const std::u16string& name, std::uint32_t value) override;
  bool WriteString(const std::u16string& keyPath, const std::u16string& name, const std::u16string& value) override;
  void Flush() override { ++flushes; }

 private:
  std::set<std::u16string> keys_;
  std::map<std::pair<std::u16string, std::u16string>, Value> values_;
};

}  // namespace zendra
