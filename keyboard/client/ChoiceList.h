// The choice list: which slides it shows, in which order, where, and which one is
// selected. The window code draws what this record holds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "keyboard/client/SlideRecognition.h"
#include "keyboard/common/SlideStore.h"

namespace zendra {

struct ChoiceItem {
  std::u16string text;
  std::int32_t slideIndex;  // the slide's index in the store
};

// What the window code measures: text widths in the list's font, the item height,
// border sizes, the screen width and where the keyboard window's (0, 0) is on screen.
struct ChoiceMetrics {
  void* context;
  std::int32_t (*textWidth)(void* context, const std::u16string& text);
  std::int32_t itemHeight;
  std::int32_t borderWidth;
  std::int32_t borderHeight;
  std::int32_t screenWidth;
  std::int32_t keyboardScreenLeft;
  std::int32_t keyboardScreenTop;
};

struct ChoiceListState {
  std::uint16_t code = 0;  // of the last fill; 0 when hidden
  std::uint16_t parameter = 0;
  std::uint32_t direction = 0;
  std::int32_t selected = -1;  // -1 when hidden
  bool visible = false;
  std::vector<ChoiceItem> items;                          // top to bottom
  std::int32_t left = 0, top = 0, width = 0, height = 0;  // screen pixels
};

enum ChoiceListChange : std::int32_t {
  kChoiceListUnchanged = 0,  // nothing to redraw
  kChoiceListShown = 1,      // refilled or newly selected: select `selected` and show
  kChoiceListHidden = 2,     // no slides: the list is hidden
};

// Fills, places and selects for a recognized slide; returns a ChoiceListChange.
std::int32_t UpdateChoiceList(ChoiceListState& list, SlideStore& slides, const ChoiceMetrics& metrics,
                              std::uint16_t code, std::uint16_t parameter, PenPoint down, PenPoint current,
                              std::int32_t step, std::uint32_t direction, std::int32_t slideToChoice);

void HideChoiceList(ChoiceListState& list);

// The selected item, or null when nothing is selected.
const ChoiceItem* SelectedChoice(const ChoiceListState& list);

}  // namespace zendra
