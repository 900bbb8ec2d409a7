// The slides font chooser's rules and its writes to the options.
#include "keyboard/tools/slidesfont/SlidesFontChoice.h"

namespace zendra {
namespace {

// Works out which font the slides chooser starts from and turns choices into option writes.
// LoadSlidesFontChoice fills a SlidesFontChoice, which the caller then hands to the Choose
// functions; these change the struct first and write afterwards. Its faceStored flag steers the
// writes: while it is false, the first accepted choice stores face, size, bold and italic together
// and sets the flag, and later choices write just their own option.
constexpr char16_t kVerticalMark = u'@';

// The first choice without a stored face writes the whole font shown.
void StoreWholeFont(SettingsStore& store, KeyboardSettings& settings, SlidesFontChoice& choice) {
  store.WriteString(kOptionsKeyPath, kSlidesFontNameValue, choice.face);
  SetOption(store, settings, kOptionSlidesFontSize, choice.points);
  SetOption(store, settings, kOptionSlidesFontBold, choice.bold ? 1 : 0);
  SetOption(store, settings, kOptionSlidesFontItalic, choice.italic ? 1 : 0);
  store.Flush();
  choice.faceStored = true;
}

// Writes one option of the font, or the whole font while no face is stored.
void StoreChoice(SettingsStore& store, KeyboardSettings& settings, SlidesFontChoice& choice, const char16_t* name,
                 std::uint32_t value) {
  if (choice.faceStored) {
    SetOption(store, settings, name, value);
  } else {
    StoreWholeFont(store, settings, choice);
  }
}

}  // namespace

bool UsableFaceName(const std::u16string& name) {
  // The strict comparison leaves room for the terminator: 31 characters pass, 32 do not.
  return !name.empty() && name.size() < kFaceNameCapacity && name.find(u'\0') == std::u16string::npos;
}

bool ListedFontFamily(const std::u16string& name) {
  // UsableFaceName comes first, so name[0] is read only from a non-empty name.
  return UsableFaceName(name) && name[0] != kVerticalMark;
}

SlidesFontChoice LoadSlidesFontChoice(SettingsStore& store, KeyboardSettings& settings) {
  LoadKeyboardSettings(store, settings);
  SlidesFontChoice choice;
  std::u16string face;
  if (ReadSlidesFontName(store, &face) && UsableFaceName(face)) {
    choice.face = face;
    choice.faceStored = true;
    choice.points = settings.slidesFontSize;
    choice.bold = settings.slidesFontBold != 0;
    choice.italic = settings.slidesFontItalic != 0;
  } else {
    // Size and style keep the struct's defaults here, so a stored size of 14 without a usable face
    // still gives 9 bold.
    choice.face = kDefaultSlidesFace;
  }
  return choice;
}

std::u16string PreviewText(const SlidesFontChoice& choice) {
  return choice.face;
}

std::u16string SizeText(std::uint32_t points) {
  std::u16string digits;
  do {
    // The lowest digit comes first, so each goes in at the front: 13 gives "3", then "13". Zero
    // still yields "0", as the test follows the body.
    digits.insert(digits.begin(), static_cast<char16_t>(u'0' + points % 10));
    points /= 10;
  } while (points != 0);
  return digits;
}

bool ChooseFace(SettingsStore& store, KeyboardSettings& settings, SlidesFontChoice& choice,
                const std::u16string& name) {
  if (!UsableFaceName(name)) return false;
  choice.face = name;
  if (!choice.faceStored) {
    StoreWholeFont(store, settings, choice);
    return true;
  }
  store.WriteString(kOptionsKeyPath, kSlidesFontNameValue, name);
  store.Flush();
  return true;
}

bool ChooseSize(SettingsStore& store, KeyboardSettings& settings, SlidesFontChoice& choice, int index) {
  // A negative index must be caught before the cast, which would make it a huge unsigned number.
  if (index < 0 || static_cast<std::size_t>(index) >= kSlidesFontSizeCount) return false;
  choice.points = kSlidesFontSizes[index];
  StoreChoice(store, settings, choice, kOptionSlidesFontSize, choice.points);
  return true;
}

void ChooseBold(SettingsStore& store, KeyboardSettings& settings, SlidesFontChoice& choice, bool ticked) {
  choice.bold = ticked;
  StoreChoice(store, settings, choice, kOptionSlidesFontBold, ticked ? 1 : 0);
}

void ChooseItalic(SettingsStore& store, KeyboardSettings& settings, SlidesFontChoice& choice, bool ticked) {
  choice.italic = ticked;
  StoreChoice(store, settings, choice, kOptionSlidesFontItalic, ticked ? 1 : 0);
}

}  // namespace zendra
