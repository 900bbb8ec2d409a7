/*
 * Checks the text layer under the data files: bytes to UTF-16 text and back, splitting at
 * semicolons, and reading and printing numbers. The tables concentrate on malformed input, which
 * has to give a defined result instead of an error.
 */
#include "calc/keypad/DataText.h"

#include <gtest/gtest.h>

namespace abacine {
namespace {

TEST(DataTextTest, BytesAndTextRoundTripLowByteFirst) {
  const std::u16string text = u";a\u00e9\u20ac;";
  const std::string bytes = FileBytesFromText(text);
  // The length 10 is given because the literal contains zero bytes, at which the string would
  // otherwise end. Each character takes two bytes, so U+20AC becomes AC 20.
  EXPECT_EQ(bytes, std::string(";\0a\0\xe9\0\xac\x20;\0", 10));
  EXPECT_EQ(TextFromFileBytes(bytes), text);
  EXPECT_EQ(TextFromFileBytes(bytes + 'x'), text);  // odd last byte dropped
  EXPECT_EQ(TextFromFileBytes(""), u"");
}

TEST(DataTextTest, FieldsFollowThePreambleAndEndWithSemicolons) {
  // Text before the first semicolon and text after the last are both dropped: "head;a;;b;tail"
  // gives "a", an empty field and "b".
  const struct {
    std::u16string_view text;
    std::vector<std::u16string_view> fields;
  } cases[] = {
      {u"", {}},
      {u"no separator at all", {}},
      {u"preamble;", {}},
      {u";3;0;", {u"3", u"0"}},
      {u"head;a;;b;tail", {u"a", u"", u"b"}},
      {u";;;", {u"", u""}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitFields(c.text), c.fields) << std::string(c.text.begin(), c.text.end());
}

TEST(DataTextTest, ParseLongReadsLikeWcstol) {
  // Parsing stops at the first character that is no digit of the base, and yields 0 if there was
  // none before it.
  const struct {
    std::u16string_view text;
    int32_t base;
    int32_t value;
  } cases[] = {
      {u"00FF00", 16, 0x00FF00},
      {u"0x0000ff", 16, 0xFF},
      {u"0X1A", 16, 0x1A},
      {u"0x", 16, 0},  // no digit after the prefix: the 0 is the number
      {u"0xg", 16, 0},
      {u"  \t-12", 10, -12},
      {u"+7abc", 10, 7},
      {u"12 34", 10, 12},
      {u"", 10, 0},
      {u"-", 10, 0},
      {u"x5", 10, 0},
      {u"FFFFFFFF", 16, 2147483647},  // a 32-bit long saturates
      {u"99999999999", 10, 2147483647},
      {u"-99999999999", 10, -2147483647 - 1},
      {u"-2147483648", 10, -2147483647 - 1},
      {u"1f", 10, 1},
      {u"\u0661", 10, 0},  // only ASCII digits count
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseLong(c.text, c.base), c.value) << std::string(c.text.begin(), c.text.end());
  }
}

TEST(DataTextTest, DecimalTextPrintsLikePercentD) {
  EXPECT_EQ(DecimalText(0), u"0");
  EXPECT_EQ(DecimalText(-15), u"-15");
  EXPECT_EQ(DecimalText(-2147483647 - 1), u"-2147483648");
}

}  // namespace
}  // namespace abacine
