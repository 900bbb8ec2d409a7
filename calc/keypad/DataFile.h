// Files named by UTF-16 paths, the same on both toolchains: _wfopen on Windows, fopen of the
// UTF-8 name elsewhere, where the "\" that the data paths use becomes "/".
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace abacine {

// The path in the form the platform's file calls take.
std::filesystem::path PlatformPath(std::u16string_view path);

// Opens the file with a stdio mode such as "rb"; null if it cannot be opened.
std::FILE* OpenDataFile(std::u16string_view path, const char* mode);

// Reads every byte of the file; false if it cannot be opened or read.
bool ReadDataFile(std::u16string_view path, std::string& bytes);

}  // namespace abacine
