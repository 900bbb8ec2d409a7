// Where a sibling program of the suite is started from: the installation folder and
// the program's file name, or the bare file name when no folder is recorded.
#pragma once

#include <cstddef>
#include <string>

#include "keyboard/common/SettingsStore.h"

namespace zendra {

inline constexpr std::size_t kSiblingPathMax = 259;  // characters, without the terminator

// The program path for exeName; false when it would be longer than kSiblingPathMax.
bool SiblingPath(SettingsStore& store, const std::u16string& exeName, std::u16string* path);

}  // namespace zendra
