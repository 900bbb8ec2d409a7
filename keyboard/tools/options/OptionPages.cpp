// The option pages' item tables and the writes behind each choice.
#include "keyboard/tools/options/OptionPages.h"

#include <iterator>

#include "keyboard/common/KeyboardSizes.h"

namespace zendra {
namespace {

// Items of each list, in the order they are added: text, value.
const OptionItem kKeyboardSizeItems[] = {{u"Small", kSizeSmall}, {u"Medium", kSizeMedium}, {u"Large", kSizeLarge}};
const OptionItem kSideBarItems[] = {{u"Right", kSideBarRight}, {u"Left", kSideBarLeft}};
const OptionItem kNumbersItems[] = {{u"Calculator", kNumbersCalculator}, {u"Phone", kNumbersPhone}};
const OptionItem kShiftingItems[] = {{u"Show", kShiftingRedraw}, {u"Don't Show", kShiftingKeepPicture}};
const OptionItem kProduceKeyItems[] = {{u"Pen down", kProduceAtDown}, {u"Pen up", kProduceAtUp}};

// N is deduced from the array, so a table can gain an item without a count to update.
template <std::size_t N>
std::vector<OptionItem> AllOf(const OptionItem (&items)[N]) {
  return std::vector<OptionItem>(std::begin(items), std::end(items));
}

}  // namespace

const char16_t* OptionListName(OptionList list) {
  switch (list) {
    case OptionList::KeyboardSize:
      return kOptionKeyboardSize;
    case OptionList::SideBarPosition:
      return kOptionSideBarPosition;
    case OptionList::NumbersLayout:
      return kOptionNumbersLayout;
    case OptionList::Shifting:
      return kOptionShifting;
    case OptionList::ProduceKey:
      return kOptionProduceKey;
  }
  // Reached only by a value outside the enumeration. Without a default label, compilers can warn
  // when a new list has no case.
  return u"";
}

std::vector<OptionItem> OptionListItems(OptionList list, std::int32_t effectiveWidth) {
  switch (list) {
    case OptionList::KeyboardSize: {
      std::vector<OptionItem> items;
      for (const OptionItem& item : kKeyboardSizeItems) {
        // Sizes too large for the screen are left out, so an item's index does not identify a
        // size; its value does.
        if (ScreenHoldsSize(effectiveWidth, static_cast<std::int32_t>(item.value))) items.push_back(item);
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
  // Happens, for example, when the stored size is one that OptionListItems left out for this
  // screen.
  return -1;
}

std::int32_t EffectiveScreenWidth(std::int32_t screenWidth, bool hasLogical, std::uint32_t logicalPixelsPerInch,
                                  std::int32_t screenPixelsPerInch) {
  // Also keeps zero out of the division below, and a negative value from turning into a huge
  // unsigned one.
  if (!hasLogical || screenPixelsPerInch <= 0) return screenWidth;
  // The fraction is dropped: 192 / 96 gives 2 and turns a width of 480 into 960, 144 / 96 gives 1
  // and changes nothing, and 48 / 96 gives 0 and so a width of 0.
  const std::int64_t factor = logicalPixelsPerInch / static_cast<std::uint32_t>(screenPixelsPerInch);
  const std::int64_t width = screenWidth * factor;
  constexpr std::int64_t kLargest = INT32_MAX;
  // The product is formed in 64 bits and capped here, so the cast cannot overflow.
  return static_cast<std::int32_t>(width < kLargest ? width : kLargest);
}

HalfCellsView HalfCellsViewFor(std::uint32_t symbols) {
  switch (symbols) {
    case kSymbolsHalfCells:
      return {true, false, false, false, u""};
    case kSymbolsDigits:
      return {false, true, true, false, kPunctuationLine};
    // Takes in kSymbolsPunctuation and also any unknown stored value, so the page then shows full
    // cells with the digits button checked.
    default:
      return {false, true, false, true, kDigitsLine};
  }
}

int UseSlidesButton(std::uint32_t useSlidesFor) {
  // The value is unsigned, so one comparison is enough: 0 to 2 are buttons, 3 and above give -1.
  return useSlidesFor < kUseSlidesChoices ? static_cast<int>(useSlidesFor) : -1;
}

std::int32_t ShownSlideDistance(std::uint32_t stored) {
  // Compared as unsigned before any cast. A stored 0xFFFFFFFF therefore shows as 200; cast first,
  // it would be -1 and show as 10.
  if (stored < static_cast<std::uint32_t>(kSlideDistanceMin)) return kSlideDistanceMin;
  if (stored > static_cast<std::uint32_t>(kSlideDistanceMax)) return kSlideDistanceMax;
  return static_cast<std::int32_t>(stored);
}

std::int32_t SlideDistanceAfterStep(std::int32_t position, std::int32_t delta) {
  // Widened before adding, so extreme arguments cannot overflow. From 195 a step of 10 gives 205,
  // which ends at 200.
  const std::int64_t next = static_cast<std::int64_t>(position) + delta;
  if (next < kSlideDistanceMin) return kSlideDistanceMin;
  if (next > kSlideDistanceMax) return kSlideDistanceMax;
  return static_cast<std::int32_t>(next);
}

void StartOptions(OptionsSession& session) {
  LoadKeyboardSettings(session.store, session.settings);
}

// Pass the same items the list was filled from, since the index counts only the sizes that were
// offered. A list box without a selection reports -1, which is refused before anything is written.
bool ChooseOptionItem(OptionsSession& session, OptionList list, const std::vector<OptionItem>& items, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= items.size()) return false;
  return SetOption(session.store, session.settings, OptionListName(list), items[index].value);
}

HalfCellsView ChooseHalfCells(OptionsSession& session, int item) {
  // Going back to full cells selects kSymbolsPunctuation, whichever button was checked before half
  // cells were chosen.
  const std::uint32_t symbols = item == kHalfCellsItem ? kSymbolsHalfCells : kSymbolsPunctuation;
  SetOption(session.store, session.settings, kOptionSymbols, symbols);
  return HalfCellsViewFor(symbols);
}

HalfCellsView ChooseSymbolsButton(OptionsSession& session, std::uint32_t symbols) {
  SetOption(session.store, session.settings, kOptionSymbols, symbols);
  return HalfCellsViewFor(symbols);
}

void ChooseUseSlidesFor(OptionsSession& session, std::uint32_t useSlidesFor) {
  SetOption(session.store, session.settings, kOptionUseSlidesFor, useSlidesFor);
  // Posted after the write, so a client that rereads the option on this message finds the new
  // value.
  session.effects.PostClientSlides();
}

void ChooseSlideToChoice(OptionsSession& session, bool ticked) {
  SetOption(session.store, session.settings, kOptionSlideToChoice, ticked ? 1 : 0);
}

std::int32_t StepSlideDistance(OptionsSession& session, std::int32_t position, std::int32_t delta) {
  // The limited value is both written and returned, so the field and the stored option agree. A
  // step at the end of the range still writes: 200 plus 1 stores 200 again.
  const std::int32_t next = SlideDistanceAfterStep(position, delta);
  SetOption(session.store, session.settings, kOptionSlideDistance, static_cast<std::uint32_t>(next));
  return next;
}

void FinishOptions(OptionsSession& session) {
  // Flushed before the client is told to reload.
  session.store.Flush();
  session.effects.PostClientSettings();
}

}  // namespace zendra
