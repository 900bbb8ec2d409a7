// Small marks drawn as whole-pixel blocks instead of font text at the small keyboard's
// sizes, so that they stay apart: the dot of "." against the tail of ",", and the
// two dots of "÷" apart from its bar.
#pragma once

#include <cstdint>
#include <vector>

namespace zendra {

// A block of pixels, relative to the mark's origin: x from its centre, y from the
// baseline, growing downwards.
struct MarkBlock {
  std::int32_t left, top, width, height;
};

// The blocks of `mark` at a font size in pixels; empty when the mark is not drawn so,
// or the font is large enough to tell it apart by itself.
std::vector<MarkBlock> MarkBlocks(char16_t mark, double fontSize);

}  // namespace zendra
