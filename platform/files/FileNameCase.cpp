// Case folding of file names.
#include "platform/files/FileNameCase.h"

namespace files {
namespace {

constexpr char16_t kCaseOffset = 0x20;  // lower minus upper in ASCII, Latin-1, Greek, Cyrillic

bool InRange(char16_t c, char16_t first, char16_t last) {
  return c >= first && c <= last;
}

// Latin Extended-A: pairs of upper (even) and lower (odd) letters, except the runs
// U+0139..U+0148 and U+0179..U+017E whose upper letters are odd.
char16_t LatinExtendedUpper(char16_t c) {
  if (c == 0x0131 || c == 0x0138 || c == 0x0149 || c == 0x017F) return c;  // no upper form in a pair
  const bool oddUpper = InRange(c, 0x0139, 0x0148) || InRange(c, 0x0179, 0x017E);
  const bool lower = oddUpper ? (c % 2 == 0) : (c % 2 == 1);
  return lower ? static_cast<char16_t>(c - 1) : c;
}

}  // namespace

char16_t FileNameUpper(char16_t c) {
  if (InRange(c, u'a', u'z')) return static_cast<char16_t>(c - kCaseOffset);
  if (c == 0x00FF) return 0x0178;
  if (InRange(c, 0x00E0, 0x00FE) && c != 0x00F7) return static_cast<char16_t>(c - kCaseOffset);
  if (InRange(c, 0x0100, 0x017F)) return LatinExtendedUpper(c);
  if (c == 0x03C2) return 0x03A3;  // final sigma
  if (InRange(c, 0x03B1, 0x03C9)) return static_cast<char16_t>(c - kCaseOffset);
  if (InRange(c, 0x0430, 0x044F)) return static_cast<char16_t>(c - kCaseOffset);
  if (InRange(c, 0x0450, 0x045F)) return static_cast<char16_t>(c - 0x50);
  return c;
}

bool SameFileName(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (FileNameUpper(a[i]) != FileNameUpper(b[i])) return false;
  }
  return true;
}

}  // namespace files
