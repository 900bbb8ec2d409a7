// The calculator's display settings and skin choice, kept in "groupnr.dat" in the data folder.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "calc/engine/FormatSettings.h"  // kMaxPrecision
#include "calc/keypad/SkinRecord.h"

namespace abacine {

constexpr char16_t kSettingsFileName[] = u"groupnr.dat";
constexpr int32_t kSettingsFieldCount = 7;
constexpr int32_t kMaxSkins = kMaxSkinCount;
constexpr int32_t kDefaultSkinCount = 3;  // when neither file says how many skins there are
constexpr int32_t kDefaultCalculationPrecision = 10;
constexpr int32_t kDefaultCurrencyPrecision = 2;

struct CalculatorSettings {
  int32_t skinCount;             // 1..5
  int32_t skinIndex;             // 0 .. skinCount - 1
  int32_t calculationPrecision;  // 0..15 digits of ordinary results
  int32_t currencyPrecision;     // 0..15 digits in units mode
  bool scientificSetting;        // false decimal (fixed), true scientific
  bool groupingSetting;          // 3-digit grouping symbols on
  int32_t decimalComma;          // 1: the decimal character is the comma
};

// Settings for a missing file: skin 0 of skinRecordCount skins (3 when the skin record file
// has no complete record), precision 10, currency precision 2, decimal, no grouping, point.
CalculatorSettings DefaultSettings(int32_t skinRecordCount);

// The settings from the file's text. Fields the text lacks keep the defaults; skinCount is
// kept within 1..5, a skinIndex outside 0 .. skinCount - 1 becomes 0, precisions stay in 0..15.
CalculatorSettings ParseSettingsText(std::u16string_view text, int32_t skinRecordCount);

// ";" skinCount ";" skinIndex ";" ... ";" decimalComma ";", every number as "%d".
std::u16string BuildSettingsText(const CalculatorSettings& settings);

// Reads the settings file at path; a missing file gives DefaultSettings. Returns whether it was read.
bool LoadSettings(std::u16string_view path, int32_t skinRecordCount, CalculatorSettings& settings);

// Replaces the settings file at path; on failure the old file stays as it was.
bool SaveSettings(std::u16string_view path, const CalculatorSettings& settings);

// The skin after skinIndex (forward, wrapping to 0) or before it (wrapping to skinCount - 1).
int32_t StepSkinIndex(int32_t skinIndex, int32_t skinCount, bool forward);

// Moves settings to the next or previous skin and saves the file; the precisions and formats
// stay. Returns whether the file was saved (the new index is kept either way).
bool StepSkin(std::u16string_view path, CalculatorSettings& settings, bool forward);

}  // namespace abacine
