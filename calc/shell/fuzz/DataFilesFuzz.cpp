// Feeds any bytes to the settings and skin record readers as file contents; checks that
// what they read lies in range and that what they write reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "calc/keypad/DataText.h"
#include "calc/keypad/SkinRecord.h"
#include "calc/shell/CalculatorSettings.h"

namespace {

// Each input goes through both readers, and a broken rule ends in abort, which the fuzzer reports
// as a crash. The settings and the skin record are checked apart: first the ranges of what was
// read, then a write and a second read that must give equal values. Nothing is kept between
// inputs.
bool SameSettings(const abacine::CalculatorSettings& a, const abacine::CalculatorSettings& b) {
  return a.skinCount == b.skinCount && a.skinIndex == b.skinIndex && a.calculationPrecision == b.calculationPrecision &&
         a.currencyPrecision == b.currencyPrecision && a.scientificSetting == b.scientificSetting &&
         a.groupingSetting == b.groupingSetting && a.decimalComma == b.decimalComma;
}

void CheckSettings(std::string_view bytes, int32_t records) {
  using namespace abacine;
  const CalculatorSettings s = ParseSettingsText(TextFromFileBytes(bytes), records);
  if (s.skinCount < 1 || s.skinCount > kMaxSkins || s.skinIndex < 0 || s.skinIndex >= s.skinCount) std::abort();
  if (s.calculationPrecision < 0 || s.calculationPrecision > kMaxPrecision) std::abort();
  if (s.currencyPrecision < 0 || s.currencyPrecision > kMaxPrecision) std::abort();
  if (s.decimalComma != 0 && s.decimalComma != 1) std::abort();
  // Read back with a record count of 0, so the skin count has to come from the written text
  // itself.
  if (!SameSettings(ParseSettingsText(BuildSettingsText(s), 0), s)) std::abort();
}

bool SameRecord(const abacine::SkinRecord& a, const abacine::SkinRecord& b) {
  if (std::u16string(a.imageName) != std::u16string(b.imageName)) return false;
  if (a.dialogTextColour != b.dialogTextColour || a.dialogDarkStyle != b.dialogDarkStyle) return false;
  for (int32_t i = 0; i < abacine::kSkinColourCount; ++i) {
    if (a.colours[i] != b.colours[i]) return false;
  }
  return true;
}

void CheckSkinRecord(std::string_view bytes, int32_t skinCount, int32_t skinIndex) {
  using namespace abacine;
  SkinRecord record{};
  const int32_t complete = ReadSkinRecord(bytes, skinCount, skinIndex, record);
  // The reader may not claim more complete records than the input can hold, at two bytes or more
  // for every field.
  if (complete < 0 || static_cast<size_t>(complete) * kSkinRecordFieldCount * 2 > bytes.size()) std::abort();
  if (std::u16string_view(record.imageName).size() > static_cast<size_t>(kSkinImageNameLength)) std::abort();
  // A name that holds a terminator cannot be written back whole.
  if (std::u16string(record.imageName).find(u'\0') != std::u16string::npos) return;
  SkinRecord back{};
  // One record is written, so the second read asks for index 0 of 1 and must report exactly one
  // complete record.
  if (ReadSkinRecord(FileBytesFromText(BuildSkinRecordText(&record, 1)), 1, 0, back) != 1) std::abort();
  if (!SameRecord(back, record)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // The first byte picks the arguments and also stays part of the contents. Empty input uses 0.
  const int32_t choice = size > 0 ? data[0] : 0;
  CheckSettings(bytes, choice % 8);
  // Gives counts 0 to 6 and indexes -1 to 5, so indexes outside the count are tried too. A first
  // byte of 50 gives count 1 and index -1.
  CheckSkinRecord(bytes, choice % 7, (choice / 7) % 7 - 1);
  return 0;
}
