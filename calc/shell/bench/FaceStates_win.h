// Fixed states of the calculator face, set on the live main window of this process, and
// the pixels a full redraw composes for them: the bench prints their checksums and the
// window test redraws them in another order, where every face must come out the same.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

namespace abacine {

struct FaceState {
  const char* name;
  void (*apply)(HWND window);
};

// Each state starts from the cleared calculator in its own settings.
const std::vector<FaceState>& FaceStates();

// RedrawAll into the window, then the back buffer's pixels, rows top first, 0x00RRGGBB.
std::vector<uint32_t> RenderFace(HWND window);

// FNV-1a over the pixels.
uint64_t PixelHash(const std::vector<uint32_t>& pixels);

// Leaves the states: no popup, units mode off, the cleared line, the start settings.
void ResetFace(HWND window);

}  // namespace abacine
