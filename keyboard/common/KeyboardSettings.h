// The keyboard's persistent options: one copy per process, loaded from the options key
// with a default and an acceptance rule per value; plus the two strings of the product key.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "keyboard/common/KeyboardSizes.h"
#include "keyboard/common/SettingsStore.h"

namespace zendra {

inline const char16_t kProductKeyPath[] = u"Software\\Durnwell Solutions\\Zendra";
inline const char16_t kOptionsKeyPath[] = u"Software\\Durnwell Solutions\\Zendra\\Options";
inline const char16_t kInstallationDirectoryValue[] = u"Installation directory";
inline const char16_t kStartupInputMethodValue[] = u"Startup Input Method";
inline const char16_t kSlidesFontNameValue[] = u"Slides font name";

// The option names (values of the options key).
inline const char16_t kOptionKeyboardSize[] = u"Keyboard size";
inline const char16_t kOptionProduceKey[] = u"Produce key at down or up";
inline const char16_t kOptionSideBarPosition[] = u"Side bar position";
inline const char16_t kOptionNumbersLayout[] = u"Numbers layout";
inline const char16_t kOptionShifting[] = u"Shifting";
inline const char16_t kOptionArrows[] = u"Arrows";
inline const char16_t kOptionSymbols[] = u"Symbols";
inline const char16_t kOptionUseSlidesFor[] = u"Use slides for";
inline const char16_t kOptionSlideToChoice[] = u"Slide to choice";
inline const char16_t kOptionSlideDistance[] = u"Slide distance";
inline const char16_t kOptionSlideStep[] = u"Slide step";
inline const char16_t kOptionSlidesFontSize[] = u"Slides font size";
inline const char16_t kOptionSlidesFontBold[] = u"Slides font bold";
inline const char16_t kOptionSlidesFontItalic[] = u"Slides font italic";

// The values of the options that choose between named alternatives ("Keyboard size":
// keyboard/common/KeyboardSizes.h).
enum SideBarPosition : std::int32_t { kSideBarLeft = 1, kSideBarRight = 2 };
enum NumbersLayout : std::int32_t { kNumbersPhone = 1, kNumbersCalculator = 2 };
enum SymbolsOption : std::int32_t {
  kSymbolsHalfCells = 0,    // punctuation and digits, one in each half of a cell
  kSymbolsDigits = 1,       // full cells of digits; punctuation by sliding
  kSymbolsPunctuation = 2,  // full cells of punctuation; digits by sliding
};
enum ShiftingOption : std::int32_t { kShiftingRedraw = 1, kShiftingKeepPicture = 2 };
enum ArrowsOption : std::int32_t { kArrowsInSidePanel = 0, kAccentsInSidePanel = 1 };
enum ProduceOption : std::int32_t { kProduceAtDown = 1, kProduceAtUp = 2 };
enum UseSlidesOption : std::int32_t { kSlidesCustom = 0, kSlidesCapitalsOnly = 1, kSlidesMinimum = 2 };

// The options. The initialisers are the defaults: what an empty store gives, and what
// a stored value out of its range falls back to.
struct KeyboardSettings {
  std::uint32_t keyboardSize = kSizeLarge;
  std::uint32_t produceKeyAt = kProduceAtDown;
  std::uint32_t sideBarPosition = kSideBarRight;
  std::uint32_t numbersLayout = kNumbersCalculator;
  std::uint32_t shifting = kShiftingRedraw;
  std::uint32_t arrows = kAccentsInSidePanel;
  std::uint32_t symbols = kSymbolsHalfCells;
  std::uint32_t useSlidesFor = kSlidesCustom;
  std::uint32_t slideToChoice = 1;     // 1 a northward slide past the top edge picks a choice
  std::uint32_t slideDistance = 30;    // pixels before a movement is a slide
  std::uint32_t slideStep = 20;        // pixels per step through the slides
  std::uint32_t slidesFontSize = 0;    // points
  std::uint32_t slidesFontBold = 0;    // nonzero: weight 700
  std::uint32_t slidesFontItalic = 0;  // nonzero: italic
};

// The default of one option.
constexpr std::uint32_t DefaultOf(std::uint32_t KeyboardSettings::*member) {
  return KeyboardSettings{}.*member;
}

// How a stored value is accepted.
enum class Rule {
  Range,       // inside [low, high], else the default
  ClampAbove,  // above high becomes the default
  AtLeast,     // below low becomes low
  Any,         // taken as it is; loading an empty store leaves the member as it is
};

// One numeric option: its value name, where it lives in KeyboardSettings, and how a
// stored value is accepted.
struct SettingDescriptor {
  const char16_t* name;
  std::uint32_t KeyboardSettings::*member;
  Rule rule;
  std::uint32_t low;
  std::uint32_t high;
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
