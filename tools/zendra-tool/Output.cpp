/*
 * Turns UTF-16 text into printable ASCII one code unit at a time, so that a text fills a single
 * output line.
 */
#include "tools/zendra-tool/Output.h"

#include <cstdio>

namespace zendra_tool {

std::string EscapeText(const std::u16string& text) {
  std::string out;
  out.reserve(text.size());
  for (char16_t c : text) {
    switch (c) {
      case u'\r':
        out += "\\r";
        break;
      case u'\n':
        out += "\\n";
        break;
      case u'\t':
        out += "\\t";
        break;
      case u'\\':
        out += "\\\\";
        break;
      default:
        if (c >= 32 && c <= 126) {
          out += static_cast<char>(c);
        } else {
          char buf[8];
          // Four hex digits hold any char16_t, so six characters and the terminator fit buf. A
          // surrogate pair comes out as two escapes.
          std::snprintf(buf, sizeof buf, "\\u%04X", static_cast<unsigned>(c));
          out += buf;
        }
    }
  }
  return out;
}

}  // namespace zendra_tool
