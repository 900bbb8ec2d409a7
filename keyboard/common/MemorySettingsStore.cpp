// The in-memory settings store.
#include "keyboard/common/MemorySettingsStore.h"

namespace zendra {

// Key paths are held in a set and values in a map under the pair of path and name, so a key can
// exist without values. The two setters fill both and ignore the failure switches, while the
// store's open, read and write calls test the switches first and then use the same containers.
void MemorySettingsStore::SetNumber(const std::u16string& keyPath, const std::u16string& name, std::uint32_t value) {
  keys_.insert(keyPath);
  Value& v = values_[{keyPath, name}];
  v.isNumber = true;
  v.number = value;
  v.text.clear();
}

void MemorySettingsStore::SetString(const std::u16string& keyPath, const std::u16string& name,
                                    const std::u16string& value) {
  keys_.insert(keyPath);
  Value& v = values_[{keyPath, name}];
  // Setting a name again replaces its type as well, so a former number now reads as missing
  // through ReadNumber.
  v.isNumber = false;
  v.number = 0;
  v.text = value;
}

const MemorySettingsStore::Value* MemorySettingsStore::Find(const std::u16string& keyPath,
                                                            const std::u16string& name) const {
  auto it = values_.find({keyPath, name});
  // The pointer leads into the map: a later set of the same name changes what it shows.
  return it == values_.end() ? nullptr : &it->second;
}

KeyOpenResult MemorySettingsStore::OpenOrCreateKey(const std::u16string& keyPath) {
  if (failOpen) return KeyOpenResult::Failed;
  // The insertion reports whether the path was new, so the first open gives Created and the next
  // Existing.
  return keys_.insert(keyPath).second ? KeyOpenResult::Created : KeyOpenResult::Existing;
}

bool MemorySettingsStore::ReadNumber(const std::u16string& keyPath, const std::u16string& name, std::uint32_t* value) {
  const Value* v = failOpen ? nullptr : Find(keyPath, name);
  // On failure *value is untouched, so the caller's earlier content stays.
  if (v == nullptr || !v->isNumber) return false;
  *value = v->number;
  return true;
}

bool MemorySettingsStore::ReadString(const std::u16string& keyPath, const std::u16string& name, std::u16string* value) {
  const Value* v = failOpen ? nullptr : Find(keyPath, name);
  if (v == nullptr || v->isNumber) return false;
  *value = v->text;
  return true;
}

bool MemorySettingsStore::WriteNumber(const std::u16string& keyPath, const std::u16string& name, std::uint32_t value) {
  // Either switch refuses the write before the key or value is added.
  if (failOpen || failWrite) return false;
  SetNumber(keyPath, name, value);
  return true;
}

bool MemorySettingsStore::WriteString(const std::u16string& keyPath, const std::u16string& name,
                                      const std::u16string& value) {
  if (failOpen || failWrite) return false;
  SetString(keyPath, name, value);
  return true;
}

}  // namespace zendra
