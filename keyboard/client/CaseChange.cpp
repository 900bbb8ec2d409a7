// Case change of the selection through the clipboard, and a portable case mapping.
#include "keyboard/client/CaseChange.h"

namespace zendra {
namespace {

// Ranges in which upper and lower case letters lie a fixed distance apart:
// first and last upper case letter, distance to lower case.
struct CaseRange {
  char16_t first, last;
  std::uint16_t offset;
};

constexpr CaseRange kOffsetRanges[] = {
    {u'A', u'Z', 32},     {0x00C0, 0x00D6, 32}, {0x00D8, 0x00DE, 32}, {0x0391, 0x03A1, 32},
    {0x03A3, 0x03AB, 32}, {0x0410, 0x042F, 32}, {0x0400, 0x040F, 80},
};

// Ranges in which an even upper case letter is followed by its lower case (Latin
// Extended-A); first and last code of the range.
struct PairRange {
  char16_t first, last;
};

constexpr PairRange kPairRanges[] = {{0x0100, 0x012F}, {0x0132, 0x0137}, {0x014A, 0x0177}};

// Odd upper case letters followed by their lower case.
constexpr PairRange kOddPairRanges[] = {{0x0139, 0x0148}, {0x0179, 0x017E}};

char16_t MapOffset(char16_t c, bool upper) {
  for (const CaseRange& r : kOffsetRanges) {
    if (!upper && c >= r.first && c <= r.last) return static_cast<char16_t>(c + r.offset);
    if (upper && c >= r.first + r.offset && c <= r.last + r.offset) return static_cast<char16_t>(c - r.offset);
  }
  return c;
}

// Pairs where the upper case letter has the given parity (0 even, 1 odd).
template <std::size_t N>
char16_t MapPairs(const PairRange (&ranges)[N], unsigned parity, char16_t c, bool upper) {
  for (const PairRange& r : ranges) {
    if (c < r.first || c > r.last) continue;
    const bool isUpper = (c & 1u) == parity;
    if (upper && !isUpper) return static_cast<char16_t>(c - 1);
    if (!upper && isUpper) return static_cast<char16_t>(c + 1);
    return c;
  }
  return c;
}

}  // namespace

char16_t SimpleCaseMapping(char16_t c, bool upper) {
  if (c == 0x00FF && upper) return 0x0178;  // y with diaeresis
  if (c == 0x0178 && !upper) return 0x00FF;
  const char16_t paired = MapPairs(kPairRanges, 0, c, upper);
  if (paired != c) return paired;
  const char16_t oddPaired = MapPairs(kOddPairRanges, 1, c, upper);
  if (oddPaired != c) return oddPaired;
  return MapOffset(c, upper);
}

std::u16string ConvertCase(ClientEffects& effects, std::u16string text, std::uint16_t mode) {
  if (mode == kCaseCapitalize) {
    if (!text.empty()) text[0] = effects.MapCase(text[0], true);
  } else if (mode == kCaseLower || mode == kCaseUpper) {
    for (char16_t& c : text) c = effects.MapCase(c, mode == kCaseUpper);
  }
  return text;
}

void PerformCaseChange(KeyOutput& out, std::uint16_t mode) {
  if (out.keys.shift != 0) {
    out.keys.shift = 0;
    SendToServer(out, kActionShift, 0);
  }
  if (out.keys.control == 0) {
    out.keys.control = 1;
    SendToServer(out, kActionControl, 1);
  }
  SendToServer(out, kActionChar, u'c');  // Control+C: the application copies its selection
  ResetOneShots(out);
  out.effects.Wait(kCaseChangeWaitMs);
  std::u16string text;
  if (!out.effects.ReadClipboardText(&text)) return;
  for (char16_t c : ConvertCase(out.effects, text, mode)) {
    if (c != u'\n') SendToServer(out, kActionChar, c);
  }
}

}  // namespace zendra
