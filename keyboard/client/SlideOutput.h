// Performing a selected slide: undoing what pen-down produced, then the slide's text.
#pragma once

#include <cstdint>
#include <string_view>

#include "keyboard/client/KeyOutput.h"

namespace zendra {

// The action that takes back what a cell's code did at pen-down; code 0 for none.
Action UndoActionFor(std::uint16_t code);

// Undoes the pen-down action of the cell's code when producedAtDown is 1, then performs the text: each key
// name ("<enter>", any case) as its action, "<launch>" taking the target up to the next
// ";", and every other character as kActionChar.
void PerformSlide(KeyOutput& out, std::uint16_t code, std::int32_t producedAtDown, std::u16string_view text);

}  // namespace zendra
