// The text of the calculator's data files: UTF-16LE bytes without a byte-order mark, fields
// that each end with ";" after a preamble that runs up to the first ";", numbers read the
// way the C library's wcstol reads them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace abacine {

constexpr char16_t kFieldEnd = u';';

// Text from file bytes, two bytes a character, low byte first; an odd last byte is dropped.
std::u16string TextFromFileBytes(std::string_view bytes);

// File bytes of the text, two bytes a character, low byte first.
std::string FileBytesFromText(std::u16string_view text);

// Every complete field after the preamble, without its ";"; text after the last ";" is not a field.
std::vector<std::u16string_view> SplitFields(std::u16string_view text);

// A number as wcstol reads it with a 32-bit long: leading white space, a sign, with base 16
// an optional "0x", then digits up to the first other character; no digits give 0 and values
// beyond the int32 range give its nearest end.
int32_t ParseLong(std::u16string_view field, int32_t base);

// Decimal digits of the value, as "%d" prints it.
std::u16string DecimalText(int32_t value);

}  // namespace abacine
