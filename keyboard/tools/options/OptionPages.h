// The option pages' rules: which control items carry which option values, what each
// page shows for the stored values, and what a user's choice writes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "keyboard/common/KeyboardSettings.h"
#include "keyboard/common/SettingsStore.h"

namespace zendra {

// The drop-down lists that write one option each.
enum class OptionList {
  KeyboardSize,     // "Visual": Small, Medium, Large as the screen allows
  SideBarPosition,  // "Visual": Right, Left
  NumbersLayout,    // "Visual": Calculator, Phone
  Shifting,         // "Visual": Show, Don't Show
  ProduceKey,       // "Operations": Pen down, Pen up
};

// One item of a list: its text and the value it writes.
struct OptionItem {
  const char16_t* text;
  std::uint32_t value;
};

// The option a list writes.
const char16_t* OptionListName(OptionList list);

// The list's items in the order they are added.
std::vector<OptionItem> OptionListItems(OptionList list, std::int32_t effectiveWidth);

// The index of the item carrying value, or -1 (no selection).
int SelectedOptionItem(const std::vector<OptionItem>& items, std::uint32_t value);

// screenWidth * (logical pixels per inch / screen pixels per inch), the division in whole
// numbers; without a logical value (or without a screen value to divide by) the factor is 1.
std::int32_t EffectiveScreenWidth(std::int32_t screenWidth, bool hasLogical, std::uint32_t logicalPixelsPerInch,
                                  std::int32_t screenPixelsPerInch);

// "Half-Cells": what the page shows for a "Symbols" value. The punctuation button
// chooses kSymbolsDigits (punctuation by sliding), the digits button kSymbolsPunctuation.
inline const char16_t kPunctuationLine[] = u"Punctuations are obtained by sliding";
inline const char16_t kDigitsLine[] = u"Digits are obtained by sliding";

struct HalfCellsView {
  bool halfCells;           // "Half Cells" selected, else "Full Cells"
  bool buttonsEnabled;      // the radio buttons and their caption; their checks apply only when enabled
  bool punctuationChecked;  //
  bool digitsChecked;       //
  const char16_t* line;     // the text line
};
HalfCellsView HalfCellsViewFor(std::uint32_t symbols);

// "Half-Cells" list items, in order.
inline constexpr int kFullCellsItem = 0;
inline constexpr int kHalfCellsItem = 1;
inline const char16_t kFullCellsText[] = u"Full Cells";
inline const char16_t kHalfCellsText[] = u"Half Cells";

// "Sliding": the number field's range and the radio button of a "Use slides for" value.
inline constexpr std::int32_t kSlideDistanceMin = 10;
inline constexpr std::int32_t kSlideDistanceMax = 200;
inline constexpr std::uint32_t kUseSlidesChoices = 3;  // custom, capitals only, minimum

// The button index (0..2) of the value, or -1 for none.
int UseSlidesButton(std::uint32_t useSlidesFor);

// The value the number field shows for a stored distance: within the field's range.
std::int32_t ShownSlideDistance(std::uint32_t stored);

// Where one step of the arrows from position by delta ends: within the range.
std::int32_t SlideDistanceAfterStep(std::int32_t position, std::int32_t delta);

// What the sheet does outside the registry: messages to the running client.
class OptionsEffects {
 public:
  virtual ~OptionsEffects() = default;
  virtual void PostClientSlides() = 0;    // the slide set changed
  virtual void PostClientSettings() = 0;  // the sheet has closed
};

// The sheet's state: the options as loaded, where they are written, and the effects.
struct OptionsSession {
  SettingsStore& store;
  OptionsEffects& effects;
  KeyboardSettings settings;
};

// Loads the options: the sheet's initialisation, before any page shows them.
void StartOptions(OptionsSession& session);

// A list item chosen: writes its value. False (nothing written) for an index off the list.
bool ChooseOptionItem(OptionsSession& session, OptionList list, const std::vector<OptionItem>& items, int index);

// "Half-Cells" choices; each writes "Symbols" and returns what the page shows now.
HalfCellsView ChooseHalfCells(OptionsSession& session, int item);
HalfCellsView ChooseSymbolsButton(OptionsSession& session, std::uint32_t symbols);

// "Sliding": a radio button writes "Use slides for" and tells the client at once.
void ChooseUseSlidesFor(OptionsSession& session, std::uint32_t useSlidesFor);
void ChooseSlideToChoice(OptionsSession& session, bool ticked);
// One step of the arrows: writes and returns the new distance.
std::int32_t StepSlideDistance(OptionsSession& session, std::int32_t position, std::int32_t delta);

// After the sheet has closed: the registry is flushed and the client reloads.
void FinishOptions(OptionsSession& session);

}  // namespace zendra
