// Walks every keyboard state and option that changes a shown variant and collects the
// names the layout selection gives, so a picture exists for each one the client loads.
#include "tools/zendra-pictures/LayoutNames.h"

#include <algorithm>
#include <cstdint>

#include "keyboard/client/KeyboardState.h"
#include "keyboard/client/LayoutSettings.h"
#include "keyboard/client/Layouts.h"

namespace zendra {
namespace {

// Collects layout names by brute force: eight combinations of options, each with forty keyboard
// states, are put through the five name selection functions. Add keeps a name the first time it
// turns up, which fixes the order of the result. This constant is the number of accent values
// tried, 0 to 4, and must grow with any new accent mode, or its layouts would be missed.
constexpr std::int32_t kAccentModes = 5;

void Add(std::vector<std::u16string>& names, const char16_t* name) {
  // A null name cannot be compared or turned into a string, so it adds nothing.
  if (name == nullptr) return;
  if (std::find(names.begin(), names.end(), name) == names.end()) names.emplace_back(name);
}

// The names for every keyboard state under the settings.
void AddEveryState(std::vector<std::u16string>& names, const LayoutSettings& settings) {
  for (std::int32_t bits = 0; bits < 8 * kAccentModes; ++bits) {
    KeyboardState state;
    state.mode = bits & 1;
    state.capsLock = (bits >> 1) & 1;
    state.shift = (bits >> 2) & 1;
    state.accent = bits >> 3;
    Add(names, MainGridLayoutName(state, settings));
    Add(names, SymbolPanelLayoutName(state, settings));
    Add(names, ModeColumnLayoutName(state, settings));
    Add(names, SidePanelLayoutName(settings));
    Add(names, SideBarLayoutName(settings));
  }
}

}  // namespace

std::vector<std::u16string> ShownLayoutNames() {
  std::vector<std::u16string> names;
  const std::int32_t sideBarPositions[] = {kSideBarLeft, kSideBarRight};
  const std::int32_t numbersLayouts[] = {kNumbersPhone, kNumbersCalculator};
  const std::int32_t arrowsOptions[] = {kArrowsInSidePanel, kAccentsInSidePanel};
  const std::int32_t symbolsOptions[] = {kSymbolsHalfCells, kSymbolsDigits, kSymbolsPunctuation};
  for (std::int32_t position : sideBarPositions) {
    for (std::int32_t numbers : numbersLayouts) {
      for (std::int32_t arrows : arrowsOptions) {
        for (std::int32_t symbols : symbolsOptions) {
          LayoutSettings settings;
          settings.sideBarPosition = position;
          settings.numbersLayout = numbers;
          settings.arrows = arrows;
          settings.symbols = symbols;
          AddEveryState(names, settings);
        }
      }
    }
  }
  return names;
}

}  // namespace zendra
