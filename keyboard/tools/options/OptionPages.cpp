// The option pages' item tables and the writes behind each choice.
#include "keyboard/tools/options/OptionPages.h"

#include <iterator>

namespace zendra {
namespace {

// Items of each list, in the order they are added: text, value.
const OptionItem kKeyboardSizeItems[] = {{u"Small", 1}, {u"Medium", 2}, {u"Large", 3}};
const OptionItem kSideBarItems[] = {{u"Right", 2}, {u"Left", 1}};
const OptionItem kNumbersItems[] = {{u"Calculator", 2}, {u"Phone", 1}};
const OptionItem kShiftingItems[] = {{u"Show", 1}, {u"Don't Show", 2}};
const OptionItem kProduceKeyItems[] = {{u"Pen down", 1}, {u"Pen up", 2}};

// Effective width each keyboard size needs, row for row with kKeyboardSizeItems.
const std::int32_t kKeyboardSizeMinWidth[] = {0, kMediumKeyboardMinWidth, kLargeKeyboardMinWidth};

template <std::size_t N>
std::vector<OptionItem> AllOf(const OptionItem (&items)[N]) {
  return std::vector<OptionItem>(std::begin(items), std::end(items));
}

}  // namespace

const char16_t* OptionListName(OptionList list) {
  switch (list) {
    case OptionList::KeyboardSize:
      return u"Keyboard size";
    case OptionList::SideBarPosition:
      return u"Side bar position";
    case OptionList::NumbersLayout:
      return u"Numbers layout";
    case OptionList::Shifting:
      return u"Shifting";
    case OptionList::ProduceKey:
      return u"Produce key at down or up";
  }
  return u"";
}

std::vector<OptionItem> OptionListItems(OptionList list, std::int32_t effectiveWidth) {
  switch (list) {
    case OptionList::KeyboardSize: {
      std::vector<OptionItem> items;
      for (std::size_t i = 0; i < std::size(kKeyboardSizeItems); ++i) {
        if (effectiveWidth >= kKeyboardSizeMinWidth[i]) items.push_back(kKeyboardSizeItems[i]);
      }
      return items;
    }
    case OptionList::SideBarPosition:
      return AllOf(kSideBarItems);
    case OptionList::NumbersLayout:
      return AllOf(kNumbersItems);
    case OptionList::Shifting:
      return AllOf(kShiftingItems);
    case OptionList::ProduceKey:
      return AllOf(kProduceKeyItems);
  }
  return {};
}

int SelectedOptionItem(const std::vector<OptionItem>& items, std::uint32_t value) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].value == value) return static_cast<int>(i);
  }
  return -1;
}

std::int32_t EffectiveScreenWidth(std::int32_t screenWidth, bool hasLogical, std::uint32_t logicalPixelsPerInch,
                                  std::int32_t screenPixelsPerInch) {
  if (!hasLogical || screenPixelsPerInch <= 0) return screenWidth;
  const std::int64_t factor = logicalPixelsPerInch / static_cast<std::uint32_t>(screenPixelsPerInch);
  const std::int64_t width = screenWidth * factor;
  constexpr std::int64_t kLargest = INT32_MAX;
  return static_cast<std::int32_t>(width < kLargest ? width : kLargest);
}

HalfCellsView HalfCellsViewFor(std::uint32_t symbols) {
  switch (symbols) {
    case kSymbolsHalfCells:
      return {true, false, false, false, u""};
    case kSymbolsPunctuation:
      return {false, true, true, false, kPunctuationLine};
    default:
      return {false, true, false, true, kDigitsLine};
  }
}

int UseSlidesButton(std::uint32_t useSlidesFor) {
  return useSlidesFor < kUseSlidesChoices ? static_cast<int>(useSlidesFor) : -1;
}

std::int32_t ShownSlideDistance(std::uint32_t stored) {
  if (stored < static_cast<std::uint32_t>(kSlideDistanceMin)) return kSlideDistanceMin;
  if (stored > static_cast<std::uint32_t>(kSlideDistanceMax)) return kSlideDistanceMax;
  return static_cast<std::int32_t>(stored);
}

std::int32_t SlideDistanceAfterStep(std::int32_t position, std::int32_t delta) {
  const std::int64_t next = static_cast<std::int64_t>(position) + delta;
  if (next < kSlideDistanceMin) return kSlideDistanceMin;
  if (next > kSlideDistanceMax) return kSlideDistanceMax;
  return static_cast<std::int32_t>(next);
}

void StartOptions(OptionsSession& session) {
  LoadKeyboardSettings(session.store, session.settings);
}

bool ChooseOptionItem(OptionsSession& session, OptionList list, const std::vector<OptionItem>& items, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= items.size()) return false;
  return SetOption(session.store, session.settings, OptionListName(list), items[index].value);
}

HalfCellsView ChooseHalfCells(OptionsSession& session, int item) {
  const std::uint32_t symbols = item == kHalfCellsItem ? kSymbolsHalfCells : kSymbolsDigits;
  SetOption(session.store, session.settings, u"Symbols", symbols);
  return HalfCellsViewFor(symbols);
}

HalfCellsView ChooseSymbolsButton(OptionsSession& session, std::uint32_t symbols) {
  SetOption(session.store, session.settings, u"Symbols", symbols);
  return HalfCellsViewFor(symbols);
}

void ChooseUseSlidesFor(OptionsSession& session, std::uint32_t useSlidesFor) {
  SetOption(session.store, session.settings, u"Use slides for", useSlidesFor);
  session.effects.PostClientSlides();
}

void ChooseSlideToChoice(OptionsSession& session, bool ticked) {
  SetOption(session.store, session.settings, u"Slide to choice", ticked ? 1 : 0);
}

std::int32_t StepSlideDistance(OptionsSession& session, std::int32_t position, std::int32_t delta) {
  const std::int32_t next = SlideDistanceAfterStep(position, delta);
  SetOption(session.store, session.settings, u"Slide distance", static_cast<std::uint32_t>(next));
  return next;
}

void FinishOptions(OptionsSession& session) {
  session.store.Flush();
  session.effects.PostClientSettings();
}

}  // namespace zendra
