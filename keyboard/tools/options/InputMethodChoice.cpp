// Matching the stored default input method against the installed ones.
#include "keyboard/tools/options/InputMethodChoice.h"

#include "keyboard/common/KeyboardSettings.h"

namespace zendra {

// Translates between the class identifier kept in the settings and the list of installed input
// methods. Reading parses the stored text, finds its index and then its name; choosing goes from
// name to index and stores the formatted identifier. An index of -1 stands for no match, and the
// first match wins.
int FindInputMethodById(const std::vector<InputMethodEntry>& methods, const ClassIdentifier& id) {
  for (std::size_t i = 0; i < methods.size(); ++i) {
    if (methods[i].id == id) return static_cast<int>(i);
  }
  return -1;
}

int FindInputMethodByName(const std::vector<InputMethodEntry>& methods, const std::u16string& name) {
  for (std::size_t i = 0; i < methods.size(); ++i) {
    if (methods[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

int StartupInputMethodIndex(SettingsStore& store, const std::vector<InputMethodEntry>& methods) {
  std::u16string stored;
  ClassIdentifier id;
  // The order matters: the text is parsed only after it has been read.
  if (!ReadStartupInputMethod(store, &stored) || !ParseClassIdentifier(stored, &id)) return -1;
  return FindInputMethodById(methods, id);
}

std::u16string StartupInputMethodText(SettingsStore& store, const std::vector<InputMethodEntry>& methods) {
  const int found = StartupInputMethodIndex(store, methods);
  return found < 0 ? u"" : methods[found].name;
}

bool ChooseStartupInputMethod(SettingsStore& store, const std::vector<InputMethodEntry>& methods,
                              const std::u16string& name) {
  const int found = FindInputMethodByName(methods, name);
  if (found < 0) return false;
  const bool written =
      store.WriteString(kProductKeyPath, kStartupInputMethodValue, FormatClassIdentifier(methods[found].id));
  // Flushes even after a failed write; the result reports the write alone.
  store.Flush();
  return written;
}

}  // namespace zendra
