// The names of every layout variant the keyboard can show, as the client picks them.
#pragma once

#include <string>
#include <vector>

namespace zendra {

// Every name the layout selection yields for some keyboard state and options, each once,
// in the order first met.
std::vector<std::u16string> ShownLayoutNames();

}  // namespace zendra
