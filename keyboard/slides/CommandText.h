// Texts of the menu bar commands: the word with blanks on both sides, fewer blanks
// when the bar is too narrow for all of its commands.
#pragma once

#include <string>
#include <string_view>

namespace zendra {

// Blanks on each side of a command's word on a bar with room for them.
constexpr int kCommandBlanks = 3;

// The command's word without the blanks around it.
std::u16string CommandWord(std::u16string_view text);

// The word with `blanks` blanks on each side (none for a negative count).
std::u16string PaddedCommand(std::u16string_view word, int blanks);

}  // namespace zendra
