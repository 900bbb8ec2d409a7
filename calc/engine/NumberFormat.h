// Number text in both directions: result formatting, parsing, display grouping.
// Digits and exponents are produced here, never by the C runtime's printf, so both
// toolchains give the same text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "calc/engine/EngineState.h"
#include "calc/engine/FormatSettings.h"

namespace abacine {

// A fixed text longer than this (a value above about 1e240) is written in scientific
// form, so every result fits ResultText.
constexpr std::size_t kMaxFixedLength = 255;

// Spellings chosen for the infinities (ParseNumber reads them back).
constexpr std::u16string_view kInfinityText = u"Infinity";
constexpr std::u16string_view kNegativeInfinityText = u"-Infinity";

// After loading or the settings dialog, and when units mode switches on or off:
// workingPrecision and scientificNow from the settings.
void UpdateWorkingFormat(FormatSettings& settings, bool unitsMode);

// "iFrac1" (form 1) and "iFrac2" (form 2): set that form, or back to 0 when already set.
void ToggleFractionDisplay(FormatSettings& settings, int32_t form);

// value with `precision` (0..15) digits after the point, fixed without trailing zeros
// ("2.5", "3") or scientific ("3.3333e-01"). NaN writes "0" and sets *notANumber.
std::u16string FormatNumber(double value, int32_t precision, bool scientific, bool* notANumber = nullptr);

// At the working precision and form; NaN gives "0" and the "Overflow!" box.
std::u16string FormatValue(EngineState& state, double value);

// Text to number: "" and "0" are 0; "e", "pi"; "Ans" is `answer`; otherwise the
// leading decimal number (digits, point, exponent), 0 when there is none.
double ParseNumber(std::u16string_view text, double answer);

// The same, "Ans" being memory slot 10.
double ParseNumber(const EngineState& state, std::u16string_view text);

// The result text again from the last result's value, in the working form: after a
// settings change the display follows at once. Ans, history and memories are untouched.
void ReformatResult(EngineState& state);

// The result text's value in scientific form at the working precision, for a display too
// narrow for its fixed form; "" without a result text.
std::u16string ScientificResultText(const EngineState& state);

// Decimal comma and three-digit grouping for the screen.
std::u16string FormatForDisplay(std::u16string_view numberText, const FormatSettings& settings);
std::u16string FormatForDisplay(const EngineState& state, std::u16string_view numberText);

}  // namespace abacine
