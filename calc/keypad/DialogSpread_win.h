// Dialogs made from templates on the face's own scale: their font grows with the text
// (ScaleText), which on a landscape screen grows less than the face's width (ScaleX), so
// their controls move apart across the width as the face's rectangles do.
#pragma once

#include <windows.h>

namespace abacine {

// Moves and widens every child of dialog by the face's width over the text's width.
void SpreadOverFace(HWND dialog, int screenHeight);

}  // namespace abacine
