// The settings that govern number formatting, and their limits.
#pragma once

#include <cstddef>
#include <cstdint>

namespace abacine {

constexpr int32_t kMaxPrecision = 15;         // digits after the point, 0..15
constexpr int32_t kEvaluationPrecision = 15;  // WorkingPrecision while evaluating

// fractionDisplay values
constexpr int32_t kFractionOff = 0;
constexpr int32_t kFractionMixed = 1;     // "iFrac1"
constexpr int32_t kFractionImproper = 2;  // "iFrac2"

struct FormatSettings {
  int32_t calculationPrecision;  // "Calculate Precision"
  int32_t currencyPrecision;     // "Currency Precision", used in units mode
  uint8_t scientificSetting;     // "Data Format": 1 scientific
  uint8_t groupingSetting;       // three-digit separators
  int32_t decimalComma;          // 1: "," is the decimal sign
  int32_t workingPrecision;      // the precision FormatValue uses now
  uint8_t scientificNow;         // the form FormatValue uses now
  int32_t fractionDisplay;       // kFractionOff / kFractionMixed / kFractionImproper
};

// Precision 10 and 2, decimal, no grouping, decimal point, fraction display off.
inline FormatSettings DefaultFormatSettings() {
  return FormatSettings{10, 2, 0, 0, 0, 10, 0, kFractionOff};
}

}  // namespace abacine
