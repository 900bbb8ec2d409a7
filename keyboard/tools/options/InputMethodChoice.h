// The default input method on the "Operations" page: which installed input method the
// stored "Startup Input Method" names, and what choosing one by name stores.
#pragma once

#include <string>
#include <vector>

#include "keyboard/common/SettingsStore.h"
#include "keyboard/tools/shared/ClassIdentifier.h"

namespace zendra {

// One installed input method, in the order the enumeration gives them.
struct InputMethodEntry {
  std::u16string name;
  ClassIdentifier id;
};

// The first input method with this class identifier, or -1.
int FindInputMethodById(const std::vector<InputMethodEntry>& methods, const ClassIdentifier& id);

// The first input method with exactly this name (case-sensitive), or -1.
int FindInputMethodByName(const std::vector<InputMethodEntry>& methods, const std::u16string& name);

// The input method the stored "Startup Input Method" names: the first with an equal
// class identifier; -1 when none is stored, the stored text is not a class identifier,
// or no installed input method has it.
int StartupInputMethodIndex(SettingsStore& store, const std::vector<InputMethodEntry>& methods);

// The text of the input method box on opening: the name of the stored input method,
// or empty when none is stored, the stored text is not a class identifier, or no
// installed input method has it.
std::u16string StartupInputMethodText(SettingsStore& store, const std::vector<InputMethodEntry>& methods);

// Stores the class identifier of the first input method named name as "Startup Input
// Method" and flushes. False (nothing stored) when none has that name or the write fails.
bool ChooseStartupInputMethod(SettingsStore& store, const std::vector<InputMethodEntry>& methods,
                              const std::u16string& name);

}  // namespace zendra
