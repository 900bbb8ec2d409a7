// Starting another program of the suite from the installation folder.
#pragma once

#include "keyboard/common/MessageSink.h"
#include "keyboard/common/SettingsStore.h"

namespace zendra {

// Starts exeName with commandLine (none: nullptr) and does not wait for it. A failure
// shows "Some program components are missing. Please reinstall Zendra" through boxes.
// True when the process was created.
bool StartSibling(SettingsStore& store, MessageSink& boxes, const char16_t* exeName, const char16_t* commandLine);

// The same with the registry and the library's error boxes.
bool StartSibling(const char16_t* exeName, const char16_t* commandLine);

}  // namespace zendra
