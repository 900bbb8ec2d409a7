// Reading and writing the string form of class identifiers.
#include "keyboard/tools/shared/ClassIdentifier.h"

#include <cstring>

namespace zendra {
namespace {

// Where the dashes and the hex digit groups of the string form are.
constexpr std::size_t kDashAt[] = {9, 14, 19, 24};
constexpr char16_t kHexDigits[] = u"0123456789ABCDEF";

// Gives -1 for anything but a hex digit, a null character included, which ReadHex turns into a
// failure.
int HexValue(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

bool IsDashPosition(std::size_t i) {
  for (std::size_t at : kDashAt) {
    if (i == at) return true;
  }
  return false;
}

// The value of `digits` hex digits from text[at]; false on a non-digit.
bool ReadHex(std::u16string_view text, std::size_t at, std::size_t digits, std::uint32_t* value) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < digits; ++i) {
    const int d = HexValue(text[at + i]);
    if (d < 0) return false;
    // Each digit moves the earlier ones up four bits: "9A" gives 9, then 9 * 16 + 10 = 154. Eight
    // digits just fill the 32 bits.
    v = v << 4 | static_cast<std::uint32_t>(d);
  }
  *value = v;
  return true;
}

void WriteHex(std::u16string& out, std::uint32_t value, std::size_t digits) {
  // Goes from the highest digit down and keeps leading zeros: 0x1A in four digits shifts by 12, 8,
  // 4 and 0 and gives "001A".
  for (std::size_t i = digits; i-- > 0;) out += kHexDigits[(value >> (4 * i)) & 0xF];
}

}  // namespace

bool operator==(const ClassIdentifier& a, const ClassIdentifier& b) {
  return a.data1 == b.data1 && a.data2 == b.data2 && a.data3 == b.data3 &&
         std::memcmp(a.data4, b.data4, sizeof a.data4) == 0;
}

bool ParseClassIdentifier(std::u16string_view text, ClassIdentifier* id) {
  // The length is checked first: front, back and all the fixed offsets below rely on it.
  if (text.size() != kClassIdentifierTextLength || text.front() != u'{' || text.back() != u'}') return false;
  for (std::size_t i = 1; i + 1 < text.size(); ++i) {
    // Fails both for a dash inside a group and for another character where a dash belongs.
    if (IsDashPosition(i) != (text[i] == u'-')) return false;
  }
  // Filled apart from *id, so that a bad digit near the end leaves the caller's value as it was.
  ClassIdentifier parsed;
  std::uint32_t v = 0;
  if (!ReadHex(text, 1, 8, &parsed.data1)) return false;
  if (!ReadHex(text, 10, 4, &v)) return false;
  parsed.data2 = static_cast<std::uint16_t>(v);
  if (!ReadHex(text, 15, 4, &v)) return false;
  parsed.data3 = static_cast<std::uint16_t>(v);
  // Two bytes before the last dash, six after it.
  const std::size_t byteAt[8] = {20, 22, 25, 27, 29, 31, 33, 35};
  for (std::size_t i = 0; i < 8; ++i) {
    if (!ReadHex(text, byteAt[i], 2, &v)) return false;
    parsed.data4[i] = static_cast<std::uint8_t>(v);
  }
  *id = parsed;
  return true;
}

std::u16string FormatClassIdentifier(const ClassIdentifier& id) {
  std::u16string out = u"{";
  WriteHex(out, id.data1, 8);
  out += u'-';
  WriteHex(out, id.data2, 4);
  out += u'-';
  WriteHex(out, id.data3, 4);
  out += u'-';
  for (std::size_t i = 0; i < 8; ++i) {
    // Two bytes stand before the last dash and six after it, as the parser reads them.
    if (i == 2) out += u'-';
    WriteHex(out, id.data4[i], 2);
  }
  out += u'}';
  return out;
}

}  // namespace zendra
