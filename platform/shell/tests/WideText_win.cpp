// The char16_t / wchar_t helper at the Win32 boundary.
#include "platform/WideText.h"

#include <gtest/gtest.h>

namespace {

TEST(WideText, RoundTripsEveryUnit) {
  const std::u16string text = u"a\u00e9\u20ac\xd83d\xde00z";  // a surrogate pair included
  std::wstring w = wide::toWide(text);
  // The literal holds six units: three single characters, the two halves of the surrogate pair,
  // and z. Equal sizes show the pair stays two units.
  ASSERT_EQ(w.size(), text.size());
  EXPECT_EQ(w, L"a\u00e9\u20ac\xd83d\xde00z");
  EXPECT_EQ(wide::fromWide(w), text);
  EXPECT_EQ(wcscmp(wide::wideView(text), w.c_str()), 0);
}

TEST(WideText, BoundedCopiesTruncateAndTerminate) {
  // Capacity counts the terminator but the returned length does not: capacity 5 gives "hell" and
  // 4, capacity 1 only the terminator and 0.
  struct Case {
    std::size_t capacity;
    std::size_t copied;
    const wchar_t* expected;
  } cases[] = {{10, 5, L"hello"}, {6, 5, L"hello"}, {5, 4, L"hell"}, {1, 0, L""}};
  for (const Case& c : cases) {
    wchar_t buffer[10];
    wmemset(buffer, L'#', 10);
    EXPECT_EQ(wide::toWide(buffer, c.capacity, u"hello"), c.copied) << c.capacity;
    EXPECT_STREQ(buffer, c.expected);
    // At capacity 10 there is no element past the end to look at.
    if (c.capacity < 10) {
      EXPECT_EQ(buffer[c.capacity], L'#');  // nothing past the end
    }
  }
  EXPECT_EQ(wide::toWide(nullptr, 5, u"x"), 0u);
  char16_t out[3];
  EXPECT_EQ(wide::fromWide(out, 3, L"abc"), 2u);
  EXPECT_EQ(std::u16string(out), u"ab");
}

TEST(WideText, FixedBuffersStopAtTheirSize) {
  // With no terminator, only the array's size can end the copy.
  char16_t unterminated[3] = {u'x', u'y', u'z'};
  EXPECT_EQ(wide::toWide(unterminated), L"xyz");
  wchar_t terminated[8] = L"ab";
  EXPECT_EQ(wide::fromWide(terminated), u"ab");
}

}  // namespace
