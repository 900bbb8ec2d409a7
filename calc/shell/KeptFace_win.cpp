#include "calc/shell/KeptFace_win.h"

#include "calc/shell/CalculatorState_win.h"

namespace abacine {
namespace {

using NoteInputs = void (*)(const CalculatorState& c, FaceInputs& inputs);

void NoteBackgroundInputs(const CalculatorState& c, FaceInputs& inputs) {
  ClearInputs(inputs);
  AddValue(inputs, c.drawing.skinGeneration);
  AddValue(inputs, c.drawing.dialogBackground);
  AddValue(inputs, c.layout);
  AddValue(inputs, c.skin);
  AddValue(inputs, c.dynamic);
  AddValue(inputs, c.engine.unitsMode);
  AddValue(inputs, c.engine.memory.buttons.activeButton);
  AddValue(inputs, c.engine.format.decimalComma);
  AddValue(inputs, c.units.record);
  AddValue(inputs, c.units.on);
  AddText(inputs, c.units.categoryName);
}

// Everything the full redraw reads besides the surfaces it fills itself. The redraw
// writes back into some of it (the caret's place, the converted value), so the inputs are taken after it.
void NoteFaceInputs(const CalculatorState& c, FaceInputs& inputs) {
  NoteBackgroundInputs(c, inputs);
  AddValue(inputs, c.engine);
  AddText(inputs, c.units.convertedText);
}

// A text log must see every text drawn.
bool MayKeepBackground(const CalculatorState& c) {
  return !c.drawing.textLog;
}
// A popup list is drawn from surfaces of its own.
bool MayKeepFace(const CalculatorState& c) {
  return MayKeepBackground(c) && !c.popup.open;
}

// A kept layer, what it is drawn from and when it may be kept.
struct LayerRule {
  KeptLayer DrawingState::*layer;
  NoteInputs note;
  bool (*mayKeep)(const CalculatorState& c);
};
constexpr LayerRule kFace{&DrawingState::keptFace, NoteFaceInputs, MayKeepFace};
constexpr LayerRule kBackground{&DrawingState::keptBackground, NoteBackgroundInputs, MayKeepBackground};

bool DrawKept(CalculatorState& c, const LayerRule& rule) {
  DrawingState& d = c.drawing;
  const KeptLayer& layer = d.*rule.layer;
  if (!rule.mayKeep(c) || !layer.surface.dc || layer.inputs.bytes.empty()) return false;
  rule.note(c, d.nextInputs);
  if (!SameInputs(d.nextInputs, layer.inputs)) return false;
  BitBlt(d.backBuffer.dc, 0, 0, layer.surface.width, layer.surface.height, layer.surface.dc, 0, 0, SRCCOPY);
  return true;
}

void Keep(CalculatorState& c, const LayerRule& rule) {
  DrawingState& d = c.drawing;
  KeptLayer& layer = d.*rule.layer;
  ClearInputs(layer.inputs);
  if (!rule.mayKeep(c)) return;
  const int w = c.layout.screenWidth, h = c.layout.screenHeight;
  if (layer.surface.dc && (layer.surface.width != w || layer.surface.height != h)) ReleaseSurface(layer.surface);
  if (!layer.surface.dc) CreateSurface(layer.surface, d.backBuffer.dc, w, h);
  if (!layer.surface.dc) return;
  BitBlt(layer.surface.dc, 0, 0, w, h, d.backBuffer.dc, 0, 0, SRCCOPY);
  rule.note(c, layer.inputs);
}

}  // namespace

bool DrawKeptFace(CalculatorState& c) {
  return DrawKept(c, kFace);
}
void KeepFace(CalculatorState& c) {
  Keep(c, kFace);
}
bool DrawKeptBackground(CalculatorState& c) {
  return DrawKept(c, kBackground);
}
void KeepBackground(CalculatorState& c) {
  Keep(c, kBackground);
}

void ForgetKeptFace(CalculatorState& c) {
  DrawingState& d = c.drawing;
  ClearInputs(d.keptFace.inputs);
  ClearInputs(d.keptBackground.inputs);
}

void ReleaseKeptFace(CalculatorState& c) {
  DrawingState& d = c.drawing;
  ForgetKeptFace(c);
  ReleaseSurface(d.keptFace.surface);
  ReleaseSurface(d.keptBackground.surface);
}

}  // namespace abacine
