#include "calc/shell/KeptFace_win.h"

#include <utility>

#include "calc/shell/CalculatorWindow_win.h"

namespace abacine {
namespace {

// Everything the full redraw reads besides the surfaces it fills itself. The redraw
// writes back into some of it (the caret's place, the hit areas of the memory labels,
// the converted value), so the inputs are taken after it.
void NoteInputs(const CalculatorState& c, FaceInputs& inputs) {
  const DrawingState& d = c.drawing;
  ClearInputs(inputs);
  AddValue(inputs, d.skinGeneration);
  AddValue(inputs, d.dialogBackground);
  AddValue(inputs, c.layout);
  AddValue(inputs, c.engine);
  AddValue(inputs, c.skin);
  AddValue(inputs, c.dynamic);
  AddValue(inputs, c.units.record);
  AddValue(inputs, c.units.on);
  AddText(inputs, c.units.convertedText);
  AddText(inputs, c.units.categoryName);
}

// A popup list is drawn from surfaces of its own, and a text log must see every text.
bool MayKeep(const CalculatorState& c) {
  return !c.popup.open && !c.drawing.textLog;
}

}  // namespace

bool DrawKeptFace() {
  CalculatorState& c = Calculator();
  DrawingState& d = c.drawing;
  if (!MayKeep(c) || !d.kept.dc || d.keptInputs.bytes.empty()) return false;
  NoteInputs(c, d.nextInputs);
  if (!SameInputs(d.nextInputs, d.keptInputs)) return false;
  BitBlt(d.backBuffer.dc, 0, 0, d.kept.width, d.kept.height, d.kept.dc, 0, 0, SRCCOPY);
  return true;
}

void KeepFace() {
  CalculatorState& c = Calculator();
  DrawingState& d = c.drawing;
  ForgetKeptFace();
  if (!MayKeep(c)) return;
  const int w = c.layout.screenWidth, h = c.layout.screenHeight;
  if (d.kept.dc && (d.kept.width != w || d.kept.height != h)) ReleaseSurface(d.kept);
  if (!d.kept.dc) CreateSurface(d.kept, d.backBuffer.dc, w, h);
  if (!d.kept.dc) return;
  BitBlt(d.kept.dc, 0, 0, w, h, d.backBuffer.dc, 0, 0, SRCCOPY);
  NoteInputs(c, d.keptInputs);
}

void ForgetKeptFace() {
  ClearInputs(Calculator().drawing.keptInputs);
}

}  // namespace abacine
