// UTF-16LE data file text, its ";" fields and their numbers.
#include "calc/keypad/DataText.h"

#include <limits>

namespace abacine {
namespace {

// Converts data file contents between bytes, text, fields and numbers. Reading goes from
// TextFromFileBytes through SplitFields to ParseLong, and writing goes from DecimalText to
// FileBytesFromText. The fields are views into the text passed in, so that text must stay alive
// and unchanged while they are used.
bool IsSpace(char16_t c) {
  return c == u' ' || (c >= u'\t' && c <= u'\r');
}

// The value of a digit or letter digit; 99 for anything else.
int32_t DigitValue(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'z') return c - u'a' + 10;
  if (c >= u'A' && c <= u'Z') return c - u'A' + 10;
  // Larger than the bases 10 and 16, so the digit loop in ParseLong stops at such a character.
  return 99;
}

}  // namespace

std::u16string TextFromFileBytes(std::string_view bytes) {
  std::u16string text(bytes.size() / 2, u'\0');
  for (size_t i = 0; i < text.size(); ++i) {
    // Without the unsigned cast a byte from 0x80 up could become negative and set the high bits of
    // the character.
    const auto low = static_cast<unsigned char>(bytes[2 * i]);
    const auto high = static_cast<unsigned char>(bytes[2 * i + 1]);
    text[i] = static_cast<char16_t>(low | (high << 8));
  }
  return text;
}

std::string FileBytesFromText(std::u16string_view text) {
  std::string bytes;
  bytes.reserve(text.size() * 2);
  for (char16_t c : text) {
    bytes.push_back(static_cast<char>(c & 0xFF));
    bytes.push_back(static_cast<char>(c >> 8));
  }
  return bytes;
}

// "v1;a;;b;rest" gives "a", an empty field and "b": "v1" is the preamble and "rest" has no closing
// ";". Text without any ";" gives no fields.
std::vector<std::u16string_view> SplitFields(std::u16string_view text) {
  std::vector<std::u16string_view> fields;
  size_t start = text.find(kFieldEnd);
  if (start == std::u16string_view::npos) return fields;
  ++start;
  for (size_t end = text.find(kFieldEnd, start); end != std::u16string_view::npos; end = text.find(kFieldEnd, start)) {
    fields.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return fields;
}

int32_t ParseLong(std::u16string_view field, int32_t base) {
  size_t i = 0;
  while (i < field.size() && IsSpace(field[i])) ++i;
  bool negative = false;
  if (i < field.size() && (field[i] == u'+' || field[i] == u'-')) negative = field[i++] == u'-';
  // "0x" counts only when a hexadecimal digit follows it.
  if (base == 16 && i + 2 < field.size() && field[i] == u'0' && (field[i + 1] == u'x' || field[i + 1] == u'X') &&
      DigitValue(field[i + 2]) < 16) {
    i += 2;
  }
  // The limit is a magnitude, one larger for negative numbers: 2147483648 against 2147483647. It
  // needs 64 bits, as does the negation at the end.
  const int64_t limit =
      negative ? -static_cast<int64_t>(std::numeric_limits<int32_t>::min()) : std::numeric_limits<int32_t>::max();
  int64_t value = 0;
  for (; i < field.size() && DigitValue(field[i]) < base; ++i) {
    value = value * base + DigitValue(field[i]);
    // Capping after each digit keeps the product within 64 bits however long the field is.
    // "-9999999999" is held at 2147483648 and returns -2147483648.
    if (value > limit) value = limit;
  }
  return static_cast<int32_t>(negative ? -value : value);
}

std::u16string DecimalText(int32_t value) {
  const std::string digits = std::to_string(value);
  return std::u16string(digits.begin(), digits.end());
}

}  // namespace abacine
