// Which input method the start-up tool makes current.
#pragma once

#include "keyboard/common/SettingsStore.h"
#include "keyboard/tools/shared/ClassIdentifier.h"

namespace zendra {

// True and *id set when "Startup Input Method" is stored and is a class identifier in
// its string form; false (nothing to ask of the shell) otherwise.
bool StartupInputMethod(SettingsStore& store, ClassIdentifier* id);

}  // namespace zendra
