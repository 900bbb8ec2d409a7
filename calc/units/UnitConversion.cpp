// Conversion, new base unit, typed rates and dates.
#include "calc/units/UnitConversion.h"

#include <algorithm>
#include <cmath>

#include "calc/engine/NumberFormat.h"
#include "calc/keypad/DataText.h"

namespace abacine {
namespace {

// Does the arithmetic on a unit record and takes in edits from the rate table. Each factor gives a
// unit's size in base units, so converting is a ratio of two factors and changing the base
// rescales them all. CommitCell routes typed rates through ParseRateText and RateText, then stores
// factor and text together and stamps the date, because the text is what gets saved.
bool ValidUnit(int32_t unit) {
  return unit >= 0 && unit < kMaxUnits;
}

// An index out of range or an unusable factor counts as 1, so ConvertedValue never divides by
// zero.
double FactorOf(const UnitCategory& record, int32_t unit) {
  return ValidUnit(unit) && UsableFactor(record.factors[unit]) ? record.factors[unit] : 1.0;
}

bool DateNumber(std::u16string_view text, int32_t& value) {
  // Five digits at most keep the value within 99999, far from overflow.
  if (text.empty() || text.size() > 5) return false;
  value = 0;
  for (char16_t ch : text) {
    if (ch < u'0' || ch > u'9') return false;
    value = value * 10 + (ch - u'0');
  }
  return true;
}

constexpr int32_t kMonths = 12;
constexpr double kRateTolerance = 1e-9;  // relative difference a plain rate text may have
constexpr int32_t kLongestMonth = 31;

}  // namespace

double ConvertedValue(const UnitCategory& record, double v) {
  double from = FactorOf(record, record.fromUnit);
  double to = FactorOf(record, record.toUnit);
  // With factors 1000 (from) and 1 (to), 2 in the upper box gives 2000; typed in the lower box it
  // gives 0.002.
  return record.inputBox == 0 ? from / to * v : to / from * v;
}

bool Rebase(UnitCategory& record, int32_t unit) {
  if (!ValidUnit(unit) || !UsableFactor(record.factors[unit])) return false;
  const double r = 1.0 / record.factors[unit];
  // All results are checked here before the record is touched, so a refusal leaves it unchanged.
  double scaled[kMaxUnits];
  for (int32_t u = 0; u < kMaxUnits; ++u) {
    // The new base is set to exactly 1, since a factor times its rounded reciprocal may miss 1
    // slightly.
    scaled[u] = u == unit ? 1.0 : record.factors[u] * r;
    if (!UsableFactor(scaled[u])) return false;
  }
  for (int32_t u = 0; u < kMaxUnits; ++u) {
    record.factors[u] = scaled[u];
    CopyBounded(record.valueTexts[u], kUnitTextChars, RateText(scaled[u]));
  }
  record.baseUnit = unit;
  return true;
}

std::u16string NormaliseRateText(std::u16string_view text, const FormatSettings& settings) {
  const bool comma = settings.decimalComma != 0;
  const char16_t grouping = comma ? u'.' : u',';
  std::u16string out;
  // Grouping must go before the decimal comma is replaced, or the new point would be removed as
  // grouping: "1.234,5" becomes "1234.5".
  for (char16_t ch : text)
    if (!settings.groupingSetting || ch != grouping) out += ch;
  if (comma) {
    std::size_t at = out.find(u',');
    if (at != std::u16string::npos) out[at] = u'.';
  }
  return out;
}

std::optional<double> ParseRateText(std::u16string_view typed, const FormatSettings& settings) {
  if (typed.find_first_of(u"eE") != std::u16string_view::npos) return std::nullopt;
  double factor = ParseNumber(NormaliseRateText(typed, settings), 0.0);
  return UsableFactor(factor) ? factor : 1.0;
}

std::u16string RateText(double factor) {
  // Digits after the point so that at most 15 significant digits show (no binary noise).
  const int32_t magnitude = factor > 0 ? static_cast<int32_t>(std::floor(std::log10(factor))) : 0;
  // 1234.5 has magnitude 3 and gets 15 - 1 - 3 = 11 digits; 0.001 would get 17 and is held to 14.
  const int32_t digits = std::clamp(kRateSignificantDigits - 1 - magnitude, 0, kRatePrecision);
  std::u16string text = FormatNumber(factor, digits, false);
  // Too long for its buffer, or too small for the digits after the point.
  const double back = ParseNumber(text, 0.0);
  // 1.23456789e-10 keeps only five significant digits in 14 decimals, far outside the tolerance,
  // so it turns scientific.
  if (text.size() >= static_cast<std::size_t>(kUnitTextChars) || std::fabs(back - factor) > factor * kRateTolerance)
    text = FormatNumber(factor, kRatePrecision, true);
  return text;
}

std::u16string DateText(const CalendarDate& date) {
  return DecimalText(date.year) + u':' + DecimalText(date.month) + u':' + DecimalText(date.day);
}

std::optional<CalendarDate> ParseDateText(std::u16string_view text) {
  std::size_t first = text.find(u':');
  // A third colon ends up in the day part, where DateNumber refuses it.
  std::size_t second = first == std::u16string_view::npos ? first : text.find(u':', first + 1);
  if (second == std::u16string_view::npos) return std::nullopt;
  CalendarDate d{};
  if (!DateNumber(text.substr(0, first), d.year) || !DateNumber(text.substr(first + 1, second - first - 1), d.month) ||
      !DateNumber(text.substr(second + 1), d.day))
    return std::nullopt;
  // The day is not checked against its month, so "2024:2:30" is accepted.
  if (d.month < 1 || d.month > kMonths || d.day < 1 || d.day > kLongestMonth) return std::nullopt;
  return d;
}

bool CommitCell(UnitCategory& record, int32_t cell, std::u16string_view text, bool leavingCell,
                const CalendarDate& today, const FormatSettings& settings) {
  if (cell < kFirstNameCell || cell > kLastEditableCell) return false;
  int32_t unit = 0;
  bool changed = false;
  if (cell < kFirstRateCell) {
    unit = cell - kFirstNameCell;
    // Cut before comparing, or an overlong name would differ from its stored form each time and be
    // dated again.
    text = text.substr(0, kUnitNameChars - 1);
    changed = text != std::u16string_view(record.unitNames[unit]);
    CopyBounded(record.unitNames[unit], kUnitNameChars, text);
  } else {
    unit = cell - kFirstRateCell;
    if (text == FormatForDisplay(record.valueTexts[unit], settings)) return false;  // passed through, not edited
    std::optional<double> factor = ParseRateText(text, settings);
    if (!factor && !leavingCell) return false;  // OK keeps the previous rate
    // A missing factor gets here only when the cell is being left, and then becomes 1.
    double value = factor.value_or(1.0);
    std::u16string rate = RateText(value);
    // Compared as plain texts after RateText, so the typed spelling alone does not decide whether
    // the unit is dated.
    changed = rate != std::u16string_view(record.valueTexts[unit]);
    record.factors[unit] = value;
    CopyBounded(record.valueTexts[unit], kUnitTextChars, rate);
  }
  if (changed) CopyBounded(record.dateTexts[unit], kUnitTextChars, DateText(today));
  return changed;
}

}  // namespace abacine
