// The date and time texts typed by "<longdate>", "<shortdate>", "<longtime>" and
// "<shorttime>": which format each asks the platform for, and the neutral locale's
// spelling of a given moment in those formats.
#pragma once

#include <cstdint>
#include <string>

namespace zendra {

// Date format flags.
inline constexpr std::uint32_t kDateShortDate = 1;
inline constexpr std::uint32_t kDateLongDate = 2;
// Time format flags.
inline constexpr std::uint32_t kLocaleNoUserOverride = 0x80000000;
inline constexpr std::uint32_t kTimeNoSeconds = 2;
// The neutral locale the texts are asked in.
inline constexpr std::uint32_t kNeutralLocale = 0;

enum class DateTimeKind { Date, Time };

// One request to the platform's date or time formatting.
struct DateTimeRequest {
  DateTimeKind kind;
  std::uint32_t flags;
};

// The request of kActionLongDate, kActionLongTime, kActionShortDate or kActionShortTime;
// false for any other code.
bool DateTimeRequestFor(std::uint16_t code, DateTimeRequest* request);

// A moment on the calendar, as the platform's clock gives it.
struct CivilTime {
  std::int32_t year, month, day;  // month 1..12, day 1..31
  std::int32_t dayOfWeek;         // 0 Sunday .. 6 Saturday
  std::int32_t hour, minute, second;
};

// The moment in the neutral (US English) formats: long date "Wednesday, December 16,
// 2026", short date "12/16/2026", time "10:18:39 AM" or without seconds "10:18 AM".
// Fields out of range are clamped.
std::u16string FormatDateTimeText(const DateTimeRequest& request, const CivilTime& time);

}  // namespace zendra
