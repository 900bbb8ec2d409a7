// Replacing a file so that a crash leaves either the old or the new contents: the bytes
// go to a file beside it, are flushed to the disk, and that file then takes the
// target's name in one step.
#pragma once

#include <string>

namespace zendra {

enum class SafeWriteResult {
  Written,
  ReadOnly,    // the target exists and may not be written: nothing changed
  CantCreate,  // the file beside it could not be created: nothing changed
  CantWrite,   // writing, flushing or renaming failed: the target is as it was
};

// The name of the file written beside the target.
std::u16string SideFilePath(const std::u16string& path);

SafeWriteResult SafeWriteFile(const std::u16string& path, const std::string& bytes);

}  // namespace zendra
