// File names as the handheld's file system compares them: without regard to case.
#pragma once

#include <string_view>

namespace files {

// The upper-case form the file system compares a character by: ASCII, Latin-1, Latin
// Extended-A, Greek and Cyrillic letters; other characters as they are.
char16_t FileNameUpper(char16_t c);

// True when the two names name the same file.
bool SameFileName(std::u16string_view a, std::u16string_view b);

}  // namespace files
