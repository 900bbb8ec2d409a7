// The arithmetic of units: conversion between two units, a new base unit, the rate texts
// typed in the editor and the date stamp of a changed rate.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calc/engine/FormatSettings.h"
#include "calc/units/UnitCategory.h"

namespace abacine {

constexpr int32_t kRatePrecision = 14;          // digits after the point of a rate text, at most
constexpr int32_t kRateSignificantDigits = 15;  // and significant digits

// The value of the box that is not the input: v in the input box's unit converted into
// the other box's unit.
double ConvertedValue(const UnitCategory& record, double v);

// Makes unit the base (factor 1) and rescales every factor and rate text. Returns false and
// changes nothing for a unit outside 0..19 or when a factor would stop being usable.
bool Rebase(UnitCategory& record, int32_t unit);

// A rate text as the settings write numbers: with grouping on, the grouping characters
// ("." with the decimal comma, "," otherwise) go; with the decimal comma the first ","
// becomes ".".
std::u16string NormaliseRateText(std::u16string_view text, const FormatSettings& settings);

// The factor of a typed rate: empty without a number or with an exponent ("e", "E");
// 0, negative and unusable values are 1.
std::optional<double> ParseRateText(std::u16string_view typed, const FormatSettings& settings);

// Plain text of a factor: fixed, at most 14 digits after the point and 15 significant
// digits; scientific when the fixed text would not fit its buffer.
std::u16string RateText(double factor);

struct CalendarDate {
  int32_t year, month, day;
};
// "%d:%d:%d".
std::u16string DateText(const CalendarDate& date);
// A date text year:month:day with a plausible month and day; empty otherwise.
std::optional<CalendarDate> ParseDateText(std::u16string_view text);

// Cells of the rate table, 1-based: names 1..20, rates 21..40, dates 41..60.
constexpr int32_t kFirstNameCell = 1;
constexpr int32_t kFirstRateCell = 21;
constexpr int32_t kFirstDateCell = 41;
constexpr int32_t kLastEditableCell = 40;

// Stores an edited cell. A name is taken as typed. A rate text equal to the cell's shown
// text was not edited and changes nothing. A rate with an exponent becomes "1" when
// the cell is left (leavingCell) and is ignored otherwise (OK); other rates are normalised,
// parsed and written back as plain text. A unit whose name or rate changed is dated
// `today`, on leaving the cell and on OK alike. Date cells and cells outside 1..40 change
// nothing. Returns whether the record changed.
bool CommitCell(UnitCategory& record, int32_t cell, std::u16string_view text, bool leavingCell,
                const CalendarDate& today, const FormatSettings& settings);

}  // namespace abacine
