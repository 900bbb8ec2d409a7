// Reading, writing and stepping the calculator settings.
#include "calc/shell/CalculatorSettings.h"

#include <algorithm>
#include <vector>

#include "calc/keypad/DataText.h"
#include "platform/files/FileIo.h"

namespace abacine {
namespace {

constexpr int32_t kDecimalBase = 10;

// Fields in file order.
enum SettingsField : size_t {
  // The first four fields must stay in the order of the numbers array in ParseSettingsText, and
  // all seven in that of BuildSettingsText.
  kFieldSkinCount,
  kFieldSkinIndex,
  kFieldCalculationPrecision,
  kFieldCurrencyPrecision,
  kFieldScientific,
  kFieldGrouping,
  kFieldDecimalComma,
};

// Puts every field back into its range.
void Normalise(CalculatorSettings& s) {
  // The count comes first because the index is checked against it.
  s.skinCount = std::clamp(s.skinCount, 1, kMaxSkins);
  // An index out of range goes to the first skin, not to the nearest one.
  if (s.skinIndex < 0 || s.skinIndex >= s.skinCount) s.skinIndex = 0;
  s.calculationPrecision = std::clamp(s.calculationPrecision, 0, kMaxPrecision);
  s.currencyPrecision = std::clamp(s.currencyPrecision, 0, kMaxPrecision);
  // Every value but 1 means the point, so 2 or -1 becomes 0.
  s.decimalComma = s.decimalComma == 1 ? 1 : 0;
}

}  // namespace

CalculatorSettings DefaultSettings(int32_t skinRecordCount) {
  CalculatorSettings s{};
  // A count of 0 or less means that no record was found, hence the fixed default.
  s.skinCount = skinRecordCount > 0 ? std::min(skinRecordCount, kMaxSkins) : kDefaultSkinCount;
  s.skinIndex = 0;
  s.calculationPrecision = kDefaultCalculationPrecision;
  s.currencyPrecision = kDefaultCurrencyPrecision;
  s.scientificSetting = false;
  s.groupingSetting = false;
  s.decimalComma = 0;
  return s;
}

CalculatorSettings ParseSettingsText(std::u16string_view text, int32_t skinRecordCount) {
  CalculatorSettings s = DefaultSettings(skinRecordCount);
  const std::vector<std::u16string_view> fields = SplitFields(text);
  // Fields 0 to 3 are stored through these pointers, over the defaults already in s.
  int32_t* const numbers[] = {&s.skinCount, &s.skinIndex, &s.calculationPrecision, &s.currencyPrecision};
  // A short text ends the loop early and leaves the remaining defaults; fields after the seventh
  // are ignored.
  for (size_t i = 0; i < fields.size() && i < kSettingsFieldCount; ++i) {
    const int32_t value = ParseLong(fields[i], kDecimalBase);
    if (i < std::size(numbers)) {
      *numbers[i] = value;
    } else if (i == kFieldScientific) {
      s.scientificSetting = value != 0;
    } else if (i == kFieldGrouping) {
      s.groupingSetting = value != 0;
    } else {
      s.decimalComma = value;
    }
  }
  // This waits until all fields are in, since the index may only be judged against the final
  // count: 9 skins with index 7 become kMaxSkins skins with index 0.
  Normalise(s);
  return s;
}

std::u16string BuildSettingsText(const CalculatorSettings& s) {
  const int32_t values[kSettingsFieldCount] = {s.skinCount,
                                               s.skinIndex,
                                               s.calculationPrecision,
                                               s.currencyPrecision,
                                               s.scientificSetting ? 1 : 0,
                                               s.groupingSetting ? 1 : 0,
                                               s.decimalComma};
  // The text opens with a separator, so 3 skins with index 0 begin ";3;0;".
  std::u16string text(1, kFieldEnd);
  for (int32_t value : values) text += DecimalText(value) + kFieldEnd;
  return text;
}

bool LoadSettings(std::u16string_view path, int32_t skinRecordCount, CalculatorSettings& settings) {
  std::string bytes;
  // Any failed read, not just a missing file, gives the defaults; settings is filled on both
  // paths, so a caller can go on after false.
  if (!files::ReadFileBytes(files::NativePath(path), bytes)) {
    settings = DefaultSettings(skinRecordCount);
    return false;
  }
  settings = ParseSettingsText(TextFromFileBytes(bytes), skinRecordCount);
  return true;
}

bool SaveSettings(std::u16string_view path, const CalculatorSettings& settings) {
  // Every result other than Written counts as a failure.
  return files::SafeWriteFile(files::NativePath(path), FileBytesFromText(BuildSettingsText(settings))) ==
         files::SafeWriteResult::Written;
}

// With 3 skins, forward from 2 gives 0 and back from 0 gives 2. skinCount must be at least 1, or
// stepping back from 0 would give a negative index.
int32_t StepSkinIndex(int32_t skinIndex, int32_t skinCount, bool forward) {
  if (forward) {
    const int32_t next = skinIndex + 1;
    return next < skinCount ? next : 0;
  }
  const int32_t previous = skinIndex - 1;
  return previous < 0 ? skinCount - 1 : previous;
}

bool StepSkin(std::u16string_view path, CalculatorSettings& settings, bool forward) {
  // The index changes before the save because the whole of settings is written.
  settings.skinIndex = StepSkinIndex(settings.skinIndex, settings.skinCount, forward);
  return SaveSettings(path, settings);
}

}  // namespace abacine
