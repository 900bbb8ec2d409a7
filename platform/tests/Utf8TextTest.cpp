// UTF-8 decoding: valid text of every sequence length, and the sequences it refuses.
#include "platform/Utf8Text.h"

#include <gtest/gtest.h>

#include <string>

namespace utf8 {
namespace {

struct DecodeCase {
  const char* bytes;
  bool valid;
  std::u16string text;  // the whole text when valid; what came before the fault otherwise
};

const DecodeCase kDecodeCases[] = {
    {"", true, u""},
    {"plain", true, u"plain"},
    {"\xC3\xA4\xE2\x82\xAC", true, u"\u00E4\u20AC"},
    {"a\xF0\x9F\x98\x80", true, u"a\U0001F600"},  // a surrogate pair
    {"\xF4\x8F\xBF\xBF", true, u"\U0010FFFF"},    // the last code point
    {"a\xC0\x80", false, u"a"},                   // overlong NUL
    {"\xE0\x80\xAF", false, u""},                 // overlong "/"
    {"\xF0\x80\x80\x80", false, u""},             // overlong four bytes
    {"x\xED\xA0\x80", false, u"x"},               // an encoded surrogate
    {"\xF4\x90\x80\x80", false, u""},             // above U+10FFFF
    {"\xF5\x80\x80\x80", false, u""},             // no such lead byte
    {"ab\xE2\x82", false, u"ab"},                 // cut short
    {"\xC3(", false, u""},                        // a continuation missing
    {"\x80", false, u""},                         // a continuation alone
};

TEST(Utf16FromUtf8, Cases) {
  for (const DecodeCase& c : kDecodeCases) {
    std::u16string out = u"stale";
    EXPECT_EQ(Utf16FromUtf8(c.bytes, out), c.valid) << c.bytes;
    EXPECT_EQ(out, c.text) << c.bytes;
  }
}

TEST(Utf16FromUtf8, ReversesUtf8FromUtf16) {
  const std::u16string text = u"x\u00E9\u0800\uFFFD\U00010000\U0010FFFF";
  std::u16string back;
  ASSERT_TRUE(Utf16FromUtf8(Utf8FromUtf16(text), back));
  EXPECT_EQ(back, text);
}

}  // namespace
}  // namespace utf8
