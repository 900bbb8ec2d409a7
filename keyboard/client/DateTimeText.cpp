// Date and time requests per action code, and the neutral locale's texts.
#include "keyboard/client/DateTimeText.h"

#include <string>

#include "keyboard/common/ActionCode.h"

namespace zendra {
namespace {

// Action code and what it asks for.
struct DateTimeRow {
  std::uint16_t code;
  DateTimeRequest request;
};

// Codes without a row here are not date or time actions. The time rows carry the no-override flag,
// the date rows do not.
constexpr DateTimeRow kDateTimeTable[] = {
    {kActionLongDate, {DateTimeKind::Date, kDateLongDate}},
    {kActionShortDate, {DateTimeKind::Date, kDateShortDate}},
    {kActionLongTime, {DateTimeKind::Time, kLocaleNoUserOverride}},
    {kActionShortTime, {DateTimeKind::Time, kLocaleNoUserOverride | kTimeNoSeconds}},
};

const char16_t* const kDayNames[] = {u"Sunday",   u"Monday", u"Tuesday", u"Wednesday",
                                     u"Thursday", u"Friday", u"Saturday"};
const char16_t* const kMonthNames[] = {u"January", u"February", u"March",     u"April",   u"May",      u"June",
                                       u"July",    u"August",   u"September", u"October", u"November", u"December"};

std::int32_t Clamp(std::int32_t v, std::int32_t low, std::int32_t high) {
  return v < low ? low : (v > high ? high : v);
}

// Decimal digits of a non-negative number, at least minDigits of them.
std::u16string Digits(std::int32_t value, std::size_t minDigits) {
  std::u16string out;
  // Negative input becomes 0 before the cast, which would otherwise wrap it to a huge number. With
  // minDigits 2, a 5 becomes "05".
  auto v = static_cast<std::uint32_t>(value < 0 ? 0 : value);
  do {
    out.insert(out.begin(), static_cast<char16_t>(u'0' + v % 10));
    v /= 10;
  } while (v != 0);
  while (out.size() < minDigits) out.insert(out.begin(), u'0');
  return out;
}

std::u16string DateText(std::uint32_t flags, const CivilTime& t) {
  // Clamping comes first because month and weekday index the name tables: month 0 reads as January
  // instead of index -1. The day is held to 1..31 only, whatever the month's length.
  const std::int32_t month = Clamp(t.month, 1, 12);
  const std::int32_t day = Clamp(t.day, 1, 31);
  const std::int32_t year = Clamp(t.year, 0, 9999);
  // The long format wins when both flags are set, and the short one is used when neither is.
  if ((flags & kDateLongDate) != 0) {
    return std::u16string(kDayNames[Clamp(t.dayOfWeek, 0, 6)]) + u", " + kMonthNames[month - 1] + u" " +
           Digits(day, 1) + u", " + Digits(year, 4);
  }
  return Digits(month, 1) + u"/" + Digits(day, 1) + u"/" + Digits(year, 4);
}

std::u16string TimeText(std::uint32_t flags, const CivilTime& t) {
  const std::int32_t hour = Clamp(t.hour, 0, 23);
  // Hours 0 and 12 both show as 12, and 13 shows as 1. AM or PM is taken from the 24-hour value,
  // so 0 is 12 AM and 12 is 12 PM.
  const std::int32_t hour12 = hour % 12 == 0 ? 12 : hour % 12;
  std::u16string out = Digits(hour12, 1) + u":" + Digits(Clamp(t.minute, 0, 59), 2);
  if ((flags & kTimeNoSeconds) == 0) out += u":" + Digits(Clamp(t.second, 0, 59), 2);
  return out + (hour < 12 ? u" AM" : u" PM");
}

}  // namespace

// On false the request is left as it was, so the result must be tested before using it.
bool DateTimeRequestFor(std::uint16_t code, DateTimeRequest* request) {
  for (const DateTimeRow& row : kDateTimeTable) {
    if (row.code == code) {
      *request = row.request;
      return true;
    }
  }
  return false;
}

std::u16string FormatDateTimeText(const DateTimeRequest& request, const CivilTime& time) {
  // The kind has to be checked before the flags are read: 2 means the long format for a date but
  // no seconds for a time.
  return request.kind == DateTimeKind::Date ? DateText(request.flags, time) : TimeText(request.flags, time);
}

}  // namespace zendra
