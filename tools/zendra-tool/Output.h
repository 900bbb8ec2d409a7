// Printing texts on one line: CR as \r, LF as \n, tab as \t, backslash as \\, and
// every other character outside 32..126 as \uXXXX.
#pragma once

#include <string>

namespace zendra_tool {

std::string EscapeText(const std::u16string& text);

}  // namespace zendra_tool
