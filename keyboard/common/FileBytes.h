// Whole-file reads and writes by UTF-16 path, the same on both toolchains.
#pragma once

#include <string>

namespace zendra {

// Reads every byte of the file; false if it cannot be opened or read.
bool ReadFileBytes(const std::u16string& path, std::string& bytes);

// Replaces the file with the bytes; false if it cannot be written completely.
bool WriteFileBytes(const std::u16string& path, const std::string& bytes);

}  // namespace zendra
