// Reading the stored default input method for the start-up tool.
#include "keyboard/tools/startup/StartupInputMethod.h"

#include <string>

#include "keyboard/common/KeyboardSettings.h"

namespace zendra {

bool StartupInputMethod(SettingsStore& store, ClassIdentifier* id) {
  std::u16string text;
  if (!ReadStartupInputMethod(store, &text)) return false;
  return ParseClassIdentifier(text, id);
}

}  // namespace zendra
