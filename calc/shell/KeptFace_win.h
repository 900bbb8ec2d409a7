// The last composed face and its background, each with the inputs it was drawn from: a
// redraw with the same inputs copies them instead of drawing them again.
#pragma once

#include "calc/keypad/Surface_win.h"
#include "calc/shell/FaceInputs.h"

namespace abacine {

struct CalculatorState;

// A picture of the whole screen and what it was drawn from (empty: nothing kept).
struct KeptLayer {
  Surface surface;
  FaceInputs inputs;
};

// Copies the kept face onto the back buffer when nothing it was drawn from changed since;
// false when the face must be drawn.
bool DrawKeptFace(CalculatorState& c);
// Keeps the face just composed on the back buffer with the inputs it was drawn from.
void KeepFace(CalculatorState& c);
// The same for the face's background (skin, overlays, tab and group names).
bool DrawKeptBackground(CalculatorState& c);
void KeepBackground(CalculatorState& c);
// The next redraw draws the face in full.
void ForgetKeptFace(CalculatorState& c);
void ReleaseKeptFace(CalculatorState& c);

}  // namespace abacine
