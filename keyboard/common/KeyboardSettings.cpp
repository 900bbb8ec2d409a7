// Loading and saving the keyboard's options, and reading the product key's strings.
#include "keyboard/common/KeyboardSettings.h"

namespace zendra {
namespace {

// How a stored value is accepted.
enum class Rule {
  Range,       // inside [low, high], else the fallback
  ClampAbove,  // above high becomes the fallback
  AtLeast,     // below low becomes low
  Any,         // taken as it is
};

struct Acceptance {
  Rule rule;
  std::uint32_t low;
  std::uint32_t high;
  std::uint32_t fallback;  // also the default; Any has none
};

// Rows in the order of kSettingTable.
const Acceptance kAcceptance[kSettingCount] = {
    {Rule::Range, 1, 3, 3},       // Keyboard size
    {Rule::Range, 1, 2, 1},       // Produce key at down or up
    {Rule::Range, 1, 2, 2},       // Side bar position
    {Rule::Range, 1, 2, 2},       // Numbers layout
    {Rule::Range, 1, 2, 1},       // Shifting
    {Rule::ClampAbove, 0, 1, 1},  // Arrows
    {Rule::ClampAbove, 0, 2, 0},  // Symbols
    {Rule::ClampAbove, 0, 2, 0},  // Use slides for
    {Rule::ClampAbove, 0, 1, 1},  // Slide to choice
    {Rule::AtLeast, 10, 0, 30},   // Slide distance
    {Rule::AtLeast, 5, 0, 20},    // Slide step
    {Rule::Any, 0, 0, 0},         // Slides font size
    {Rule::Any, 0, 0, 0},         // Slides font bold
    {Rule::Any, 0, 0, 0},         // Slides font italic
};

std::size_t IndexOf(const SettingDescriptor& setting) {
  return static_cast<std::size_t>(&setting - kSettingTable);
}

bool ReadStringValue(SettingsStore& store, const char16_t* keyPath, const char16_t* name, std::u16string* value) {
  value->clear();
  const std::u16string key = keyPath;
  if (store.OpenOrCreateKey(key) != KeyOpenResult::Existing) return false;
  if (store.ReadString(key, name, value)) return true;
  value->clear();
  return false;
}

}  // namespace

const SettingDescriptor kSettingTable[kSettingCount] = {
    {u"Keyboard size", &KeyboardSettings::keyboardSize},
    {u"Produce key at down or up", &KeyboardSettings::produceKeyAt},
    {u"Side bar position", &KeyboardSettings::sideBarPosition},
    {u"Numbers layout", &KeyboardSettings::numbersLayout},
    {u"Shifting", &KeyboardSettings::shifting},
    {u"Arrows", &KeyboardSettings::arrows},
    {u"Symbols", &KeyboardSettings::symbols},
    {u"Use slides for", &KeyboardSettings::useSlidesFor},
    {u"Slide to choice", &KeyboardSettings::slideToChoice},
    {u"Slide distance", &KeyboardSettings::slideDistance},
    {u"Slide step", &KeyboardSettings::slideStep},
    {u"Slides font size", &KeyboardSettings::slidesFontSize},
    {u"Slides font bold", &KeyboardSettings::slidesFontBold},
    {u"Slides font italic", &KeyboardSettings::slidesFontItalic},
};

const SettingDescriptor* FindSetting(const std::u16string& name) {
  for (const SettingDescriptor& s : kSettingTable) {
    if (name == s.name) return &s;
  }
  return nullptr;
}

std::uint32_t AcceptSetting(const SettingDescriptor& setting, std::uint32_t stored) {
  const Acceptance& a = kAcceptance[IndexOf(setting)];
  switch (a.rule) {
    case Rule::Range:
      return stored >= a.low && stored <= a.high ? stored : a.fallback;
    case Rule::ClampAbove:
      return stored > a.high ? a.fallback : stored;
    case Rule::AtLeast:
      return stored < a.low ? a.low : stored;
    case Rule::Any:
      break;
  }
  return stored;
}

void LoadKeyboardSettings(SettingsStore& store, KeyboardSettings& settings) {
  for (const SettingDescriptor& s : kSettingTable) {
    const Acceptance& a = kAcceptance[IndexOf(s)];
    if (a.rule != Rule::Any) settings.*s.member = a.fallback;
  }
  const std::u16string key = kOptionsKeyPath;
  if (store.OpenOrCreateKey(key) == KeyOpenResult::Failed) return;
  for (const SettingDescriptor& s : kSettingTable) {
    std::uint32_t stored = 0;
    if (store.ReadNumber(key, s.name, &stored)) settings.*s.member = AcceptSetting(s, stored);
  }
}

bool SetOption(SettingsStore& store, KeyboardSettings& settings, const std::u16string& name, std::uint32_t value) {
  const SettingDescriptor* s = FindSetting(name);
  if (s == nullptr) return false;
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
