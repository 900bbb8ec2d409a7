// Loading and saving the keyboard's options, and reading the product key's strings.
#include "keyboard/common/KeyboardSettings.h"

namespace zendra {
namespace {

// A table of numeric options drives loading, lookup and setting: each row ties a value name to a
// member of KeyboardSettings and to the rule that loading applies. Loading puts defaults in place,
// opens the key, then reads and accepts value by value. Setting finds the row by name and changes
// memory before the store. The string readers share one helper, which empties the result first and
// treats a key it has just created as holding nothing.
bool ReadStringValue(SettingsStore& store, const char16_t* keyPath, const char16_t* name, std::u16string* value) {
  value->clear();
  const std::u16string key = keyPath;
  if (store.OpenOrCreateKey(key) != KeyOpenResult::Existing) return false;
  if (store.ReadString(key, name, value)) return true;
  value->clear();
  return false;
}

}  // namespace

// ClampAbove does not look at low, AtLeast does not look at high, and Any uses neither. The rows
// must number exactly kSettingCount: a missing one would be zero-filled, and its null name would
// break the comparison in FindSetting.
const SettingDescriptor kSettingTable[kSettingCount] = {
    // name, member, rule, low, high
    {kOptionKeyboardSize, &KeyboardSettings::keyboardSize, Rule::Range, kSizeSmall, kSizeLarge},
    {kOptionProduceKey, &KeyboardSettings::produceKeyAt, Rule::Range, kProduceAtDown, kProduceAtUp},
    {kOptionSideBarPosition, &KeyboardSettings::sideBarPosition, Rule::Range, kSideBarLeft, kSideBarRight},
    {kOptionNumbersLayout, &KeyboardSettings::numbersLayout, Rule::Range, kNumbersPhone, kNumbersCalculator},
    {kOptionShifting, &KeyboardSettings::shifting, Rule::Range, kShiftingRedraw, kShiftingKeepPicture},
    {kOptionArrows, &KeyboardSettings::arrows, Rule::ClampAbove, 0, kAccentsInSidePanel},
    {kOptionSymbols, &KeyboardSettings::symbols, Rule::ClampAbove, 0, kSymbolsPunctuation},
    {kOptionUseSlidesFor, &KeyboardSettings::useSlidesFor, Rule::ClampAbove, 0, kSlidesMinimum},
    {kOptionSlideToChoice, &KeyboardSettings::slideToChoice, Rule::ClampAbove, 0, 1},
    {kOptionSlideDistance, &KeyboardSettings::slideDistance, Rule::AtLeast, 10, 0},
    {kOptionSlideStep, &KeyboardSettings::slideStep, Rule::AtLeast, 5, 0},
    {kOptionSlidesFontSize, &KeyboardSettings::slidesFontSize, Rule::Any, 0, 0},
    {kOptionSlidesFontBold, &KeyboardSettings::slidesFontBold, Rule::Any, 0, 0},
    {kOptionSlidesFontItalic, &KeyboardSettings::slidesFontItalic, Rule::Any, 0, 0},
};

const SettingDescriptor* FindSetting(const std::u16string& name) {
  for (const SettingDescriptor& s : kSettingTable) {
    if (name == s.name) return &s;
  }
  return nullptr;
}

// With Range, a stored keyboard size of 0 or 4 gives the default, 3. With AtLeast, a slide
// distance of 4 becomes the limit 10, not the default 30.
std::uint32_t AcceptSetting(const SettingDescriptor& setting, std::uint32_t stored) {
  const std::uint32_t fallback = DefaultOf(setting.member);
  switch (setting.rule) {
    case Rule::Range:
      return stored >= setting.low && stored <= setting.high ? stored : fallback;
    case Rule::ClampAbove:
      return stored > setting.high ? fallback : stored;
    case Rule::AtLeast:
      return stored < setting.low ? setting.low : stored;
    case Rule::Any:
      break;
  }
  return stored;
}

void LoadKeyboardSettings(SettingsStore& store, KeyboardSettings& settings) {
  for (const SettingDescriptor& s : kSettingTable) {
    // Members under Rule::Any keep what the caller's object held, so reloading into a used object
    // does not reset the slides font values.
    if (s.rule != Rule::Any) settings.*s.member = DefaultOf(s.member);
  }
  const std::u16string key = kOptionsKeyPath;
  // The defaults are already in place here, so a failed open still leaves usable settings.
  if (store.OpenOrCreateKey(key) == KeyOpenResult::Failed) return;
  for (const SettingDescriptor& s : kSettingTable) {
    std::uint32_t stored = 0;
    if (store.ReadNumber(key, s.name, &stored)) settings.*s.member = AcceptSetting(s, stored);
  }
}

bool SetOption(SettingsStore& store, KeyboardSettings& settings, const std::u16string& name, std::uint32_t value) {
  const SettingDescriptor* s = FindSetting(name);
  if (s == nullptr) return false;
  // The value is stored as given; the acceptance rule runs only on loading. A slide distance of 4
  // stays 4 in memory and becomes 10 at the next load.
  settings.*s->member = value;
  store.WriteNumber(kOptionsKeyPath, name, value);
  return true;
}

bool ReadInstallationDirectory(SettingsStore& store, std::u16string* value) {
  return ReadStringValue(store, kProductKeyPath, kInstallationDirectoryValue, value);
}

bool ReadSlidesFontName(SettingsStore& store, std::u16string* value) {
  return ReadStringValue(store, kOptionsKeyPath, kSlidesFontNameValue, value);
}

bool ReadStartupInputMethod(SettingsStore& store, std::u16string* value) {
  return ReadStringValue(store, kProductKeyPath, kStartupInputMethodValue, value);
}

}  // namespace zendra
