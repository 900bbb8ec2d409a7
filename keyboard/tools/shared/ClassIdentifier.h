// Class identifiers in their registry string form "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zendra {

// The 16 bytes of a class identifier, field by field as the platform lays them out.
struct ClassIdentifier {
  std::uint32_t data1 = 0;
  std::uint16_t data2 = 0;
  std::uint16_t data3 = 0;
  std::uint8_t data4[8] = {};
};

bool operator==(const ClassIdentifier& a, const ClassIdentifier& b);
inline bool operator!=(const ClassIdentifier& a, const ClassIdentifier& b) {
  return !(a == b);
}

// Characters of the string form, braces included, without a terminator.
inline constexpr std::size_t kClassIdentifierTextLength = 38;

// True and *id set when text is exactly the string form (hex digits in either case);
// false (and *id untouched) for anything else.
bool ParseClassIdentifier(std::u16string_view text, ClassIdentifier* id);

// The string form with capital hex digits.
std::u16string FormatClassIdentifier(const ClassIdentifier& id);

}  // namespace zendra
