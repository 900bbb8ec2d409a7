// The shared text helpers of the token line: decimal text and fixed buffers.
#include "calc/engine/ExpressionLine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>

namespace abacine {
namespace {

// Checks the conversion of integers to UTF-16 decimal text and the copying and reading of fixed
// character arrays. The copy always leaves room for a terminator, while the read also accepts an
// array without one and stops at its size.
TEST(DecimalText, WholeInt64Range) {
  struct Case {
    int64_t value;
    const char16_t* text;
  };
  // The smallest int64 is the delicate row: its magnitude does not fit an int64, so simply
  // negating it would overflow.
  const Case cases[] = {
      {0, u"0"},
      {7, u"7"},
      {-7, u"-7"},
      {10, u"10"},
      {std::numeric_limits<int32_t>::max(), u"2147483647"},
      {std::numeric_limits<int32_t>::min(), u"-2147483648"},
      {int64_t{9999} * 2147483647 + 9998, u"21472688996351"},  // an improper numerator past int32
      {std::numeric_limits<int64_t>::max(), u"9223372036854775807"},
      {std::numeric_limits<int64_t>::min(), u"-9223372036854775808"},
  };
  for (const Case& c : cases) EXPECT_EQ(DecimalText(c.value), c.text) << c.value;
}

TEST(FixedBuffer, CopyCutsTerminatesAndClearsTheRest) {
  char16_t buffer[5];
  // Filled with x so that any cell the copy fails to clear is visible.
  std::fill(std::begin(buffer), std::end(buffer), u'x');
  // Five cells hold four characters and the terminator, so "ef" is cut off.
  CopyToBuffer(buffer, u"abcdef");
  EXPECT_EQ(BufferText(buffer), u"abcd");
  EXPECT_EQ(buffer[4], u'\0');
  CopyToBuffer(buffer, u"z");
  EXPECT_EQ(BufferText(buffer), u"z");
  for (int i = 1; i < 5; ++i) EXPECT_EQ(buffer[i], u'\0') << i;
}

TEST(FixedBuffer, TextOfAnUnterminatedBufferStopsAtItsSize) {
  const char16_t buffer[3] = {u'a', u'b', u'c'};
  EXPECT_EQ(BufferText(buffer), u"abc");
  const char16_t empty[2] = {u'\0', u'q'};
  EXPECT_EQ(BufferText(empty), u"");
}

}  // namespace
}  // namespace abacine
