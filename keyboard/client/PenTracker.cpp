// The pen state machine: press feedback, producing a cell's action at pen-down or
// pen-up, the choice list while the pen moves, and a tap or a slide at pen-up.
#include "keyboard/client/PenTracker.h"

#include "keyboard/client/HitTest.h"
#include "keyboard/client/Keys.h"
#include "keyboard/client/LatchedStates.h"
#include "keyboard/client/SlideOutput.h"

namespace zendra {
namespace {

// Inverts the key on screen and sets its latched bits: shown pressed (on 1) or released.
void ShowKey(PenContext& c, std::int32_t on) {
  c.out.effects.InvertKey(c.pen.panel, c.pen.cell);
  SetLatched(c.layouts.panels[c.pen.panel], c.pen.cell, on);
}

void HideList(PenContext& c) {
  const bool wasVisible = c.list.visible;
  HideChoiceList(c.list);
  if (wasVisible) c.out.effects.HideChoiceList();
}

// Brings the list in line with the point; returns 1 when it shows a selection.
std::int32_t TrackList(PenContext& c, PenPoint point) {
  const SlideGesture g = RecognizeSlide(c.pen.down, point, c.penSettings);
  if (!g.found) {
    HideList(c);
    return 0;
  }
  const bool wasVisible = c.list.visible;
  const std::int32_t change = UpdateChoiceList(c.list, c.slides, c.metrics, c.pen.action.code, c.pen.action.parameter,
                                               c.pen.down, point, g.step, g.direction, c.penSettings.slideToChoice);
  if (change == kChoiceListShown) c.out.effects.ShowChoiceList(c.list);
  if (change == kChoiceListHidden && wasVisible) c.out.effects.HideChoiceList();
  return SelectedChoice(c.list) != nullptr ? 1 : 0;
}

}  // namespace

void RefreshLayouts(PenContext& c) {
  const LayoutUpdates updates = SelectLayouts(c.layouts, c.out.keys, c.layoutSettings, 0);
  for (std::int32_t i = 0; i < updates.count; ++i) {
    if (updates.items[i].drawNow != 0) c.out.effects.DrawPanel(updates.items[i].panel);
  }
  const KeysToInvert keys = SyncLatchedStates(c.layouts, c.out.keys);
  for (std::int32_t i = 0; i < keys.count; ++i) c.out.effects.InvertKey(keys.items[i].panel, keys.items[i].cell);
}

std::int32_t PenDown(PenContext& c, std::int32_t x, std::int32_t y) {
  c.pen.down = PenPoint{x, y};
  const CellHit hit = HitTest(c.layouts, x, y);
  if (!hit.found) return 0;
  c.pen.panel = hit.panel;
  c.pen.cell = hit.cell;
  c.pen.action = hit.action;
  std::int32_t value = 0;
  c.pen.stateCell = IsStateCode(c.out.keys, hit.action.code, &value);
  c.pen.producedAtDown = ProducedAtDown(hit.action.code, c.penSettings);
  // A character goes to the server before its key is drawn pressed, so that the drawing
  // does not hold it back; nothing a character does changes how the key is drawn.
  const bool characterFirst = c.pen.producedAtDown && hit.action.code == kActionChar;
  if (characterFirst) PerformAction(c.out, c.pen.action.code, c.pen.action.parameter);
  // A state key that is on is shown released; everything else pressed.
  ShowKey(c, c.pen.stateCell && value != 0 ? 0 : 1);
  if (c.pen.producedAtDown && !characterFirst) {
    PerformAction(c.out, c.pen.action.code, c.pen.action.parameter);
    if (c.pen.stateCell) RefreshLayouts(c);
  }
  c.pen.penDown = true;
  c.out.effects.CapturePen(1);
  return 1;
}

void PenMove(PenContext& c, std::int32_t x, std::int32_t y) {
  if (!c.pen.penDown) return;
  TrackList(c, PenPoint{x, y});
}

void PenUp(PenContext& c, std::int32_t x, std::int32_t y) {
  if (!c.pen.penDown) return;
  c.pen.penDown = false;
  if (!c.pen.stateCell) ShowKey(c, 0);
  if (TrackList(c, PenPoint{x, y}) != 0) {
    const std::u16string text = SelectedChoice(c.list)->text;
    HideList(c);
    PerformSlide(c.out, c.pen.action.code, c.pen.producedAtDown, text);
  } else {
    HideList(c);
    if (!c.pen.producedAtDown) PerformAction(c.out, c.pen.action.code, c.pen.action.parameter);
  }
  RefreshLayouts(c);
  c.out.effects.CapturePen(0);
}

void PenCancel(PenContext& c) {
  if (!c.pen.penDown) return;
  c.pen.penDown = false;
  if (!c.pen.stateCell) ShowKey(c, 0);
  HideList(c);
  RefreshLayouts(c);
}

}  // namespace zendra
