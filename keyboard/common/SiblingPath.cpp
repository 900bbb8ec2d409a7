// The path a sibling program is started from.
#include "keyboard/common/SiblingPath.h"

#include "keyboard/common/KeyboardSettings.h"

namespace zendra {

bool SiblingPath(SettingsStore& store, const std::u16string& exeName, std::u16string* path) {
  std::u16string folder;
  if (ReadInstallationDirectory(store, &folder) && !folder.empty()) {
    *path = folder + u"\\" + exeName;
  } else {
    *path = exeName;
  }
  // A longer path would be cut short and name another file.
  if (path->size() > kSiblingPathMax) {
    path->clear();
    return false;
  }
  return true;
}

}  // namespace zendra
