// Units mode as the pen handling sees it: tab 3, taps on the units display and the unit
// and category lists. The units core implements it over its own state; tests record it.
#pragma once

#include <cstdint>

#include "calc/keypad/PopupMenus.h"

namespace abacine {

struct KeypadContext;

class UnitsDisplay {
 public:
  virtual ~UnitsDisplay() = default;
  // Tab 3: units mode on or off (the display areas swap, the line is cleared).
  virtual void Toggle(KeypadContext& context) = 0;
  // Pen down and up on the display while units mode is on.
  virtual void PenDown(KeypadContext& context, int32_t x, int32_t y) = 0;
  virtual void PenUp(KeypadContext& context, int32_t x, int32_t y) = 0;
  // Items of the unit name lists and the category list.
  virtual void FillList(int32_t popupId, PopupItemBuffer& items) = 0;
  // Item chosen in one of those lists.
  virtual void ListChosen(int32_t popupId, int32_t item) = 0;
};

}  // namespace abacine
