// The last composed face and the inputs it was drawn from: a redraw with the same inputs
// copies it instead of drawing the face again.
#pragma once

namespace abacine {

// Copies the kept face onto the back buffer when nothing it was drawn from changed since;
// false when the face must be drawn.
bool DrawKeptFace();
// Keeps the face just composed on the back buffer with the inputs it was drawn from.
void KeepFace();
// The next redraw draws the face in full.
void ForgetKeptFace();

}  // namespace abacine
