// Result texts, number parsing and display grouping. The digits come from
// std::to_chars / std::from_chars (the same library code on both toolchains); the
// exponent and the special values are spelled here.
#include "calc/engine/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "calc/engine/AngleUnit.h"
#include "calc/engine/ErrorCode.h"
#include "calc/engine/ExpressionLine.h"
#include "calc/engine/MemoryState.h"

namespace abacine {

namespace {

// The largest double has 309 digits before the point; with a sign, the point and 15 decimals that
// makes 326 characters.
constexpr std::size_t kScratchSize = 400;  // fixed text of the largest float64 and 15 decimals
constexpr int kMinExponentDigits = 2;
constexpr std::size_t kGroupSize = 3;
constexpr std::u16string_view kOverflowText = u"Overflow!";

// Each char becomes one char16_t without decoding, which is right only for ASCII such as the
// output of std::to_chars.
std::u16string Widen(const char* begin, const char* end) {
  return std::u16string(begin, end);
}

// Fixed text without trailing zeros; empty when it would be longer than kMaxFixedLength.
std::u16string FixedText(double value, int precision) {
  char buf[kScratchSize];
  auto r = std::to_chars(buf, buf + kScratchSize, value, std::chars_format::fixed, precision);
  if (r.ec != std::errc()) return {};
  std::string text(buf, r.ptr);
  // Zeros are stripped only behind a point; otherwise 100 at precision 0 would become 1. The point
  // also stops the loop.
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  // The length is tested after stripping. 1e300 has 301 digits, so the empty result sends
  // FormatNumber to the scientific form.
  if (text.size() > kMaxFixedLength) return {};
  // A small negative value can round to zero: -0.0004 with 3 decimals is "-0.000", then "-0", and
  // is shown as "0".
  if (text == "-0") text = "0";
  return Widen(text.data(), text.data() + text.size());
}

// Mantissa with `precision` decimals, "e", the exponent's sign and at least two digits.
std::u16string ScientificText(double value, int precision) {
  char buf[kScratchSize];
  auto r = std::to_chars(buf, buf + kScratchSize, value, std::chars_format::scientific, precision);
  if (r.ec != std::errc()) return u"0";
  const char* e = std::find(buf, r.ptr, 'e');
  int exponent = 0;
  if (e != r.ptr) {
    const char* digits = e + 1;
    // std::from_chars accepts a minus but no plus, so the plus has to be skipped.
    if (digits != r.ptr && *digits == '+') ++digits;
    std::from_chars(digits, r.ptr, exponent);
  }
  std::u16string text = Widen(buf, e);
  text += exponent < 0 ? u"e-" : u"e+";
  std::string number = std::to_string(exponent < 0 ? -exponent : exponent);
  // The exponent is rebuilt from its absolute value: 12345 at precision 2 has exponent 4, is
  // padded to "04" and gives "1.23e+04". Mantissa zeros are kept, unlike in FixedText.
  for (int k = static_cast<int>(number.size()); k < kMinExponentDigits; ++k) text += u'0';
  text += Widen(number.data(), number.data() + number.size());
  return text;
}

// Decimal exponent sign of the leading number in s (for a value from_chars could not hold):
// true when it is large (overflow), false when tiny (underflow).
bool LeadingNumberIsLarge(const char* s, const char* end) {
  // std::from_chars reports both overflow and underflow as out of range, so the magnitude is
  // estimated here. "1e400" gives 1 + 400, which is large; "0.001e-400" gives -2 - 400, which is
  // tiny.
  long position = 0;  // digits before the point, minus zeros after it
  bool seenNonZero = false, afterPoint = false;
  for (; s != end; ++s) {
    if (*s == '.') {
      afterPoint = true;
      continue;
    }
    if (*s < '0' || *s > '9') break;
    if (!afterPoint && (seenNonZero || *s != '0')) ++position;
    if (afterPoint && !seenNonZero && *s == '0') --position;
    if (*s != '0') seenNonZero = true;
  }
  long exponent = 0;
  if (s != end && (*s == 'e' || *s == 'E')) {
    const char* digits = s + 1;
    bool negative = digits != end && *digits == '-';
    if (digits != end && (*digits == '-' || *digits == '+')) ++digits;
    // The cap keeps a very long exponent from overflowing long, which has 32 bits on some
    // platforms.
    for (; digits != end && *digits >= '0' && *digits <= '9'; ++digits)
      exponent = std::min(exponent * 10 + (*digits - '0'), 100000L);
    if (negative) exponent = -exponent;
  }
  return position + exponent > 0;
}

// The standard decimal reading: optional blanks and sign, then the longest number.
double ReadLeadingNumber(const std::string& text) {
  const char* s = text.data();
  const char* end = s + text.size();
  while (s != end && (*s == ' ' || *s == '\t')) ++s;
  bool negative = false;
  // The sign is taken by hand because std::from_chars rejects a leading plus.
  if (s != end && (*s == '+' || *s == '-')) negative = *s++ == '-';
  // A second sign makes the text no number. Without this test "--5" would pass "-5" to
  // std::from_chars and come out as 5.
  if (s == end || *s == '+' || *s == '-') return 0.0;
  double value = 0.0;
  // Reading stops at the first character that does not fit, so "12abc" is 12. The infinity
  // spellings are accepted here as well, and the sign is applied at the end.
  auto r = std::from_chars(s, end, value, std::chars_format::general);
  if (r.ec == std::errc::result_out_of_range)
    value = LeadingNumberIsLarge(s, end) ? HUGE_VAL : 0.0;
  else if (r.ec != std::errc())
    value = 0.0;
  return negative ? -value : value;
}

}  // namespace

void UpdateWorkingFormat(FormatSettings& settings, bool unitsMode) {
  // Units mode uses its own precision and always the fixed form, whatever the scientific setting
  // says.
  settings.workingPrecision = unitsMode ? settings.currencyPrecision : settings.calculationPrecision;
  settings.scientificNow = unitsMode ? 0 : settings.scientificSetting;
}

void ToggleFractionDisplay(FormatSettings& settings, int32_t form) {
  if (form != kFractionMixed && form != kFractionImproper) return;
  settings.fractionDisplay = settings.fractionDisplay == form ? kFractionOff : form;
}

std::u16string FormatNumber(double value, int32_t precision, bool scientific, bool* notANumber) {
  if (notANumber) *notANumber = std::isnan(value);
  // NaN and the infinities are handled before any digits are made, so the helpers below see finite
  // values only.
  if (std::isnan(value)) return u"0";
  if (std::isinf(value)) return std::u16string(value < 0 ? kNegativeInfinityText : kInfinityText);
  int digits = static_cast<int>(std::clamp(precision, int32_t{0}, kMaxPrecision));
  // FixedText removes a negative zero itself, but ScientificText would keep its sign.
  if (value == 0) value = 0.0;  // no "-0"
  if (!scientific) {
    std::u16string fixed = FixedText(value, digits);
    if (!fixed.empty()) return fixed;
  }
  return ScientificText(value, digits);
}

std::u16string FormatValue(EngineState& state, double value) {
  bool notANumber = false;
  std::u16string text =
      FormatNumber(value, state.format.workingPrecision, state.format.scientificNow != 0, &notANumber);
  // The message needs a null-terminated text; data() provides one because the view covers a whole
  // literal.
  if (notANumber) ShowEngineMessage(state, kOverflowText.data());
  return text;
}

double ParseNumber(std::u16string_view text, double answer) {
  if (text.empty() || text == u"0") return 0.0;
  // Names match only as the whole text. "-pi" falls through to the number reader, which finds no
  // digits and returns 0.
  if (text == u"e") return std::exp(1.0);
  if (text == u"pi") return Pi();
  if (text == u"Ans") return answer;
  std::string narrow;
  narrow.reserve(text.size());
  // Non-ASCII characters become '?', which ends the number. A plain cast would keep the low byte
  // and could turn U+0131 into the digit 1.
  for (char16_t c : text) narrow += c < 0x80 ? static_cast<char>(c) : '?';
  return ReadLeadingNumber(narrow);
}

double ParseNumber(const EngineState& state, std::u16string_view text) {
  return ParseNumber(text, state.memory.slots[kAnswerSlot].value);
}

void ReformatResult(EngineState& state) {
  // Nothing is rewritten when there is no result or while the error code marks a message.
  if (state.resultText[0] == u'\0' || state.errorCode >= kFirstMessageCode) return;
  // The stored value is formatted, not the old text, so raising the precision brings back digits
  // that were rounded away.
  CopyToBuffer(state.resultText,
               FormatNumber(state.engine.result.value, state.format.workingPrecision, state.format.scientificNow != 0));
}

std::u16string ScientificResultText(const EngineState& state) {
  std::u16string_view text = BufferText(state.resultText);
  if (text.empty()) return {};
  // This starts from the text, so its rounding stays: "0.3333" at precision 4 gives "3.3330e-01".
  return FormatNumber(ParseNumber(text, 0.0), state.format.workingPrecision, true);
}

std::u16string FormatForDisplay(std::u16string_view numberText, const FormatSettings& settings) {
  bool grouping = settings.scientificSetting == 0 && settings.groupingSetting == 1;
  // The separator is the opposite of the decimal sign, so the two never coincide.
  char16_t separator = settings.decimalComma == 1 ? u'.' : u',';
  std::u16string out;
  std::size_t i = 0;
  if (i < numberText.size() && numberText[i] == u'-') out += numberText[i++];
  std::size_t runEnd = i;
  while (runEnd < numberText.size() && numberText[runEnd] >= u'0' && numberText[runEnd] <= u'9') ++runEnd;
  for (std::size_t k = i; k < runEnd; ++k) {
    // The digits left in the run decide: in "1234567" separators fall where 6 and 3 remain, giving
    // "1,234,567". k > i prevents one before the first digit, and the minus was copied earlier so
    // it does not count. With a decimal comma "-1234.5" becomes "-1.234,5".
    if (grouping && k > i && (runEnd - k) % kGroupSize == 0) out += separator;
    out += numberText[k];
  }
  for (std::size_t k = runEnd; k < numberText.size(); ++k) {
    char16_t c = numberText[k];
    out += (c == u'.' && settings.decimalComma == 1) ? u',' : c;
  }
  return out;
}

std::u16string FormatForDisplay(const EngineState& state, std::u16string_view numberText) {
  return FormatForDisplay(numberText, state.format);
}

}  // namespace abacine
