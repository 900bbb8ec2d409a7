// The character-to-key and Control tables of the key synthesis.
#include "keyboard/server/KeyMapping.h"

#include <cstddef>

namespace zendra {
namespace {

// Punctuation and digits: the two characters of a key (0 when a key has one), its code.
struct KeyPair {
  char16_t plain, shifted;
  std::uint8_t key;
};

constexpr KeyPair kKeyPairs[] = {
    {u'\b', 0, 8},     {u'\t', 0, 9},     {u'\r', 0, 13},    {u' ', 0, 32},      {u'0', u')', 48},  {u'1', u'!', 49},
    {u'2', u'@', 50},  {u'3', u'#', 51},  {u'4', u'$', 52},  {u'5', u'%', 53},   {u'6', u'^', 54},  {u'7', u'&', 55},
    {u'8', u'*', 56},  {u'9', u'(', 57},  {u';', u':', 186}, {u'=', u'+', 187},  {u',', u'<', 188}, {u'-', u'_', 189},
    {u'.', u'>', 190}, {u'/', u'?', 191}, {u'[', u'{', 219}, {u'\\', u'|', 220}, {u']', u'}', 221}, {u'\'', u'"', 222},
};

// Characters other than letters that have a control character: both characters, result.
struct ControlPair {
  char16_t plain, shifted;
  std::uint8_t control;
};

constexpr ControlPair kControlPairs[] = {
    {u'\r', 0, 10},   {u' ', 0, 32},    {u'2', u'@', 0},   {u'6', u'^', 30},
    {u'-', u'_', 31}, {u'[', u'{', 27}, {u'\\', u'|', 28}, {u']', u'}', 29},
};

bool IsUpper(char16_t c) {
  return c >= u'A' && c <= u'Z';
}
bool IsLower(char16_t c) {
  return c >= u'a' && c <= u'z';
}

// A pair's second character 0 means "none"; NUL itself never matches it.
bool PairHolds(char16_t plain, char16_t shifted, char16_t c) {
  return c == plain || (shifted != 0 && c == shifted);
}

}  // namespace

std::uint32_t KeyForChar(char16_t c) {
  if (IsUpper(c)) return c;
  if (IsLower(c)) return static_cast<std::uint32_t>(c - u'a' + u'A');
  for (const KeyPair& p : kKeyPairs) {
    if (PairHolds(p.plain, p.shifted, c)) return p.key;
  }
  return 0;
}

std::int32_t ControlChar(char16_t c) {
  if (IsUpper(c)) return c - u'A' + 1;
  if (IsLower(c)) return c - u'a' + 1;
  for (const ControlPair& p : kControlPairs) {
    if (PairHolds(p.plain, p.shifted, c)) return p.control;
  }
  return kNoControlChar;
}

}  // namespace zendra
