// The slides font being chosen: what the dialog starts from, which font families it
// lists, what the preview shows, and what each choice writes to the options.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "keyboard/common/KeyboardSettings.h"
#include "keyboard/common/SettingsStore.h"

namespace zendra {

// A face name fits the platform's field of 32 characters with its terminator.
inline constexpr std::size_t kFaceNameCapacity = 32;

// Without a usable stored face: Tahoma 9 bold, not italic.
inline const char16_t kDefaultSlidesFace[] = u"Tahoma";
inline constexpr std::uint32_t kDefaultSlidesPoints = 9;

// The sizes offered, in list order; each item carries its number.
inline constexpr std::uint32_t kSlidesFontSizes[] = {5, 6, 7, 8, 9, 10, 11, 12, 14, 16};
inline constexpr std::size_t kSlidesFontSizeCount = sizeof(kSlidesFontSizes) / sizeof(kSlidesFontSizes[0]);

struct SlidesFontChoice {
  std::u16string face;
  std::uint32_t points = kDefaultSlidesPoints;
  bool bold = true;
  bool italic = false;
  bool faceStored = false;  // "Slides font name" holds a usable face
};

// A name the face field can hold: not empty and at most 31 characters.
bool UsableFaceName(const std::u16string& name);

// Whether an enumerated font family goes into the face list: a usable name that is not
// a vertical variant ("@" first).
bool ListedFontFamily(const std::u16string& name);

// The font to start from: the stored face with the stored size, bold and italic, or
// Tahoma 9 bold when there is no stored face or it is not usable. Loads the options.
SlidesFontChoice LoadSlidesFontChoice(SettingsStore& store, KeyboardSettings& settings);

// The preview's text: the face name.
std::u16string PreviewText(const SlidesFontChoice& choice);

// The size box's text for a size: its number in decimal.
std::u16string SizeText(std::uint32_t points);

// Choices; each changes the font and writes its option. ChooseFace writes "Slides font
// name" and flushes; a name that is not usable changes nothing (false). ChooseSize
// takes an index into kSlidesFontSizes (false, nothing changed, when off the list).
// While no face is stored, the keyboard shows Tahoma 9 bold whatever else is stored:
// the first choice then writes the whole font shown (face, size, bold and italic), so
// that the keyboard uses what the preview shows.
bool ChooseFace(SettingsStore& store, KeyboardSettings& settings, SlidesFontChoice& choice, const std::u16string& name);
bool ChooseSize(SettingsStore& store, KeyboardSettings& settings, SlidesFontChoice& choice, int index);
void ChooseBold(SettingsStore& store, KeyboardSettings& settings, SlidesFontChoice& choice, bool ticked);
void ChooseItalic(SettingsStore& store, KeyboardSettings& settings, SlidesFontChoice& choice, bool ticked);

}  // namespace zendra
