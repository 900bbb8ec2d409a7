// The keyboard's persistent options: one copy per process, loaded from the options key
// with a default and an acceptance rule per value; plus the two strings of the product key.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "keyboard/common/SettingsStore.h"

namespace zendra {

inline const char16_t kProductKeyPath[] = u"Software\\Durnwell Solutions\\Zendra";
inline const char16_t kOptionsKeyPath[] = u"Software\\Durnwell Solutions\\Zendra\\Options";
inline const char16_t kInstallationDirectoryValue[] = u"Installation directory";
inline const char16_t kStartupInputMethodValue[] = u"Startup Input Method";
inline const char16_t kSlidesFontNameValue[] = u"Slides font name";

// The options; defaults as an empty store gives them.
struct KeyboardSettings {
  std::uint32_t keyboardSize = 3;      // 1 small, 2 medium, 3 large
  std::uint32_t produceKeyAt = 1;      // 1 at pen down, 2 at pen up
  std::uint32_t sideBarPosition = 2;   // 1 side bar at the left, 2 at the right
  std::uint32_t numbersLayout = 2;     // 1 phone order, 2 calculator order
  std::uint32_t shifting = 1;          // 1 redraw at once, 2 keep the picture while shifted
  std::uint32_t arrows = 1;            // 0 arrows in the side panel, 1 accents
  std::uint32_t symbols = 0;           // 0 half cells, 1 digits, 2 punctuation
  std::uint32_t useSlidesFor = 0;      // 0 customization, 1 capitals only, 2 minimum
  std::uint32_t slideToChoice = 1;     // 1 a northward slide past the top edge picks a choice
  std::uint32_t slideDistance = 30;    // pixels before a movement is a slide
  std::uint32_t slideStep = 20;        // pixels per step through the slides
  std::uint32_t slidesFontSize = 0;    // points
  std::uint32_t slidesFontBold = 0;    // nonzero: weight 700
  std::uint32_t slidesFontItalic = 0;  // nonzero: italic
};

// One numeric option: its value name and where it lives in KeyboardSettings.
struct SettingDescriptor {
  const char16_t* name;
  std::uint32_t KeyboardSettings::*member;
};

// The numeric options in the order they are read; "Slides font name" is read apart.
inline constexpr std::size_t kSettingCount = 14;
extern const SettingDescriptor kSettingTable[kSettingCount];

// The descriptor for a value name, or nullptr.
const SettingDescriptor* FindSetting(const std::u16string& name);

// Applies a value's acceptance rule to a value as it was stored.
std::uint32_t AcceptSetting(const SettingDescriptor& setting, std::uint32_t stored);

// Resets the members that have defaults, then reads every numeric value of the options
// key (missing values keep the member as it is). The key is created if absent.
void LoadKeyboardSettings(SettingsStore& store, KeyboardSettings& settings);

// Sets the member in memory, then writes the value; a write failure is silent.
// Returns false for a name that is not a numeric option (nothing changes).
bool SetOption(SettingsStore& store, KeyboardSettings& settings, const std::u16string& name, std::uint32_t value);

// The string values. Each returns false (and leaves *value empty) when the key cannot
// be opened, had to be created, or does not hold the value.
bool ReadInstallationDirectory(SettingsStore& store, std::u16string* value);
bool ReadSlidesFontName(SettingsStore& store, std::u16string* value);
bool ReadStartupInputMethod(SettingsStore& store, std::u16string* value);

}  // namespace zendra
