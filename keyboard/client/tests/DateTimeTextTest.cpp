// The date and time actions and the neutral texts.
#include "keyboard/client/DateTimeText.h"

#include <gtest/gtest.h>

#include "keyboard/client/tests/KeyOutputFixture.h"

namespace zendra {
namespace {

// Codes 25 and 35 ask for a date, 26 and 36 for a time. The flags of 36 differ from those of 26 by
// the bit 2, and the neutral text for 36 has no seconds.
TEST(DateTimeRequestFor, EachCodeAsksItsFormat) {
  struct Row {
    std::uint16_t code;
    bool found;
    DateTimeKind kind;
    std::uint32_t flags;
  };
  const Row rows[] = {
      {25, true, DateTimeKind::Date, 2},           {35, true, DateTimeKind::Date, 1},
      {26, true, DateTimeKind::Time, 0x80000000u}, {36, true, DateTimeKind::Time, 0x80000002u},
      {24, false, DateTimeKind::Date, 0},          {7, false, DateTimeKind::Date, 0},
  };
  for (const Row& r : rows) {
    DateTimeRequest request{DateTimeKind::Date, 0};
    ASSERT_EQ(DateTimeRequestFor(r.code, &request), r.found) << r.code;
    // For a code that asks for no date or time, the contents of the request are left unchecked.
    if (!r.found) continue;
    EXPECT_EQ(request.kind, r.kind);
    EXPECT_EQ(request.flags, r.flags);
  }
}

// The fields run year, month, day, weekday (0 is Sunday), hour, minute, second. Hours 0 and 12
// both print as 12, with AM and PM, and 13 prints as 1 PM. The year is padded to four digits (987
// gives 0987), but month and day are not. The weekday comes from its own field and is not worked
// out from the date: 9 is clamped to 6, Saturday, beside month 13 clamped to December and day 40
// to 31.
TEST(FormatDateTimeText, NeutralFormats) {
  struct Row {
    std::uint16_t code;
    CivilTime time;
    std::u16string text;
  };
  const Row rows[] = {
      {25, {2026, 12, 16, 3, 10, 18, 39}, u"Wednesday, December 16, 2026"},
      {25, {2027, 1, 3, 0, 0, 0, 0}, u"Sunday, January 3, 2027"},
      {35, {2026, 12, 16, 3, 10, 18, 39}, u"12/16/2026"},
      {35, {987, 2, 5, 1, 0, 0, 0}, u"2/5/0987"},
      {26, {2026, 1, 1, 4, 0, 5, 9}, u"12:05:09 AM"},
      {26, {2026, 1, 1, 4, 12, 0, 0}, u"12:00:00 PM"},
      {26, {2026, 1, 1, 4, 23, 59, 59}, u"11:59:59 PM"},
      {36, {2026, 1, 1, 4, 9, 7, 59}, u"9:07 AM"},
      {36, {2026, 1, 1, 4, 13, 30, 0}, u"1:30 PM"},
      // Out-of-range fields are clamped, never read past a table.
      {25, {2026, 13, 40, 9, 0, 0, 0}, u"Saturday, December 31, 2026"},
      {25, {-5, 0, 0, -1, 0, 0, 0}, u"Sunday, January 1, 0000"},
      {26, {2026, 1, 1, 4, 99, -3, 75}, u"11:00:59 PM"},
  };
  for (const Row& r : rows) {
    DateTimeRequest request{};
    ASSERT_TRUE(DateTimeRequestFor(r.code, &request));
    EXPECT_EQ(FormatDateTimeText(request, r.time), r.text) << r.code;
  }
}

TEST(PerformAction, DateAndTimeAreTypedStraightToTheServer) {
  ClientFixture f;
  // With this clock the short date is "3/4/2026" and the short time "8:09 AM"; the expected lines
  // spell them out by character code, 51 for "3" and 47 for "/".
  f.log.now = CivilTime{2026, 3, 4, 3, 8, 9, 10};
  f.Perform({{34, 0}});
  EXPECT_EQ(f.Perform({{35, 0}}), (Lines{"date-format flags=0x1", "server 7 51", "server 7 47", "server 7 52",
                                         "server 7 47", "server 7 50", "server 7 48", "server 7 50", "server 7 54"}));
  EXPECT_EQ(f.keys.shift, 1);  // the characters do not reset the one-shots
  EXPECT_EQ(f.Perform({{36, 0}}), (Lines{"time-format flags=0x80000002", "server 7 56", "server 7 58", "server 7 48",
                                         "server 7 57", "server 7 32", "server 7 65", "server 7 77"}));
}

// A platform whose text holds line feeds.
class LineFeedLog : public ClientEffectLog {
 public:
  // Ignores the request, so the text is the same whichever code asks for it.
  std::u16string FormatDateTime(const DateTimeRequest&) override { return u"a\nb\r"; }
};

TEST(PerformAction, DateAndTimeLeaveOutLineFeeds) {
  KeyboardState keys;
  KeyOutputState state;
  LineFeedLog log;
  // Put together by hand because ClientFixture brings its own log, and this test needs the one
  // with line feeds.
  KeyOutput out{keys, state, log};
  PerformAction(out, 25, 0);
  // Of "a", line feed, "b" and carriage return, the line feed alone is dropped; the carriage
  // return still goes out as 13.
  EXPECT_EQ(Narrow(log.lines), (Lines{"server 7 97", "server 7 98", "server 7 13"}));
}

}  // namespace
}  // namespace zendra
