// The pen state machine: pen-down, pen-move and pen-up on the keyboard window, as plain
// calls with points. Actions go to the key output, whose effects also show the pen's
// feedback. An action may change the keyboard state and the layout settings the
// PenContext refers to ("Arrows"); the layouts are refreshed from them after it.
#pragma once

#include <cstdint>
#include <string>

#include "keyboard/client/ChoiceList.h"
#include "keyboard/client/KeyOutput.h"
#include "keyboard/client/KeyboardState.h"
#include "keyboard/client/LayoutSettings.h"
#include "keyboard/client/Layouts.h"
#include "keyboard/common/ActionCode.h"

namespace zendra {

struct PenState {
  bool penDown = false;
  PenPoint down{0, 0};
  std::int32_t panel = -1;  // pressed cell
  std::int32_t cell = -1;
  Action action;
  bool stateCell = false;       // the pressed cell's code is a state code
  bool producedAtDown = false;  // its action was performed at pen-down
};

// Everything one pen event reads or changes.
struct PenContext {
  PenState& pen;
  LayoutsState& layouts;
  const LayoutSettings& layoutSettings;
  const PenSettings& penSettings;
  ChoiceListState& list;
  SlideStore& slides;
  const ChoiceMetrics& metrics;
  KeyOutput& out;  // performs the actions; its effects show the pen's feedback
};

// Returns 1 when the point hit a cell (the pen is then down and captured), else 0.
std::int32_t PenDown(PenContext& context, std::int32_t x, std::int32_t y);
void PenMove(PenContext& context, std::int32_t x, std::int32_t y);
void PenUp(PenContext& context, std::int32_t x, std::int32_t y);

// The pen was taken away before its pen-up (the window lost the capture, a box came
// up): the key is shown released and the list hidden; nothing more is produced.
void PenCancel(PenContext& context);

// SelectLayouts(0) and SyncLatchedStates, with their drawing through the effects.
void RefreshLayouts(PenContext& context);

}  // namespace zendra
