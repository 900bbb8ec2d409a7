// Units mode on the face: tab 3, taps on the units display (the value boxes take the input
// line and the caret, the name boxes open the unit lists) and the unit and category lists.
#pragma once

#include <cstdint>

#include "calc/keypad/PenHandler.h"
#include "calc/units/UnitFiles.h"
#include "calc/units/UnitsMode.h"

namespace abacine {

class UnitsPen : public UnitsDisplay {
 public:
  // layout is the one the pen context reads; files names the category files.
  UnitsPen(UnitsState& units, KeypadLayout& layout, DataFileNamer files)
      : units_(units), layout_(layout), files_(std::move(files)) {}

  // Entering or leaving units mode ends any input-line selection.
  void Toggle(KeypadContext& context) override;
  // Pen down: in the input line's value area the caret goes to the pen and a line
  // selection starts; a name box shows its pressed picture on the screen until the redraw
  // that follows the pen up.
  void PenDown(KeypadContext& context, int32_t x, int32_t y) override;
  // Pen up: a value box becomes the input (the converted value moving into the input line
  // when it changed), the caret goes to the pen and the line is evaluated; a name box opens
  // its unit list.
  void PenUp(KeypadContext& context, int32_t x, int32_t y) override;
  // The category names, or the named units of the current category.
  void FillList(int32_t popupId, PopupItemBuffer& items) override;
  // A category is loaded (the boxes placed again in units mode), or a unit chosen.
  void ListChosen(int32_t popupId, int32_t item) override;

 private:
  UnitsState& units_;
  KeypadLayout& layout_;
  DataFileNamer files_;
};

}  // namespace abacine
