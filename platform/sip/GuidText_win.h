// A GUID from its registry text "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", at compile time:
// text of another form does not compile.
#pragma once

#include <windows.h>

#include <cstdint>

namespace com {

constexpr int kGuidTextLength = 38;  // without the terminator

namespace guid_text {

constexpr std::uint32_t Digit(char16_t c) {
  if (c >= u'0' && c <= u'9') return static_cast<std::uint32_t>(c - u'0');
  if (c >= u'a' && c <= u'f') return static_cast<std::uint32_t>(c - u'a' + 10);
  if (c >= u'A' && c <= u'F') return static_cast<std::uint32_t>(c - u'A' + 10);
  throw "a GUID's text holds hexadecimal digits";
}

// The number written by `digits` hexadecimal digits from text[first].
constexpr std::uint32_t Hex(const char16_t* text, int first, int digits) {
  std::uint32_t value = 0;
  for (int i = first; i < first + digits; ++i) value = value * 16 + Digit(text[i]);
  return value;
}

constexpr void Expect(const char16_t* text, int at, char16_t c) {
  if (text[at] != c) throw "a GUID's text is {8-4-4-4-12 digits}";
}

constexpr unsigned char Byte(const char16_t* text, int first) {
  return static_cast<unsigned char>(Hex(text, first, 2));
}

}  // namespace guid_text

constexpr GUID GuidFromText(const char16_t (&text)[kGuidTextLength + 1]) {
  using guid_text::Byte;
  using guid_text::Expect;
  using guid_text::Hex;
  Expect(text, 0, u'{');
  Expect(text, 9, u'-');
  Expect(text, 14, u'-');
  Expect(text, 19, u'-');
  Expect(text, 24, u'-');
  Expect(text, 37, u'}');
  return GUID{static_cast<unsigned long>(Hex(text, 1, 8)),
              static_cast<unsigned short>(Hex(text, 10, 4)),
              static_cast<unsigned short>(Hex(text, 15, 4)),
              {Byte(text, 20), Byte(text, 22), Byte(text, 25), Byte(text, 27), Byte(text, 29), Byte(text, 31),
               Byte(text, 33), Byte(text, 35)}};
}

}  // namespace com
