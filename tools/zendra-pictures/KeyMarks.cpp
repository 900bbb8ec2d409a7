// The drawn marks, one pixel a unit.
#include "tools/zendra-pictures/KeyMarks.h"

#include <iterator>

namespace zendra {
namespace {

// Above this font size the font's own forms are told apart.
constexpr double kLargestDrawnSize = 12.0;

// Blocks in pixels: left, top, width, height.
struct UnitBlock {
  std::int8_t left, top, width, height;
};

constexpr UnitBlock kDot[] = {{-1, -2, 2, 2}};
constexpr UnitBlock kComma[] = {{-1, -2, 2, 2}, {0, 0, 1, 1}, {-1, 1, 1, 1}};
constexpr UnitBlock kColon[] = {{-1, -2, 2, 2}, {-1, -6, 2, 2}};
constexpr UnitBlock kSemicolon[] = {{-1, -2, 2, 2}, {0, 0, 1, 1}, {-1, 1, 1, 1}, {-1, -6, 2, 2}};
constexpr UnitBlock kDivision[] = {{-1, -8, 2, 2}, {-3, -5, 6, 1}, {-1, -3, 2, 2}};

struct MarkShape {
  char16_t mark;
  const UnitBlock* blocks;
  std::size_t count;
};

constexpr MarkShape kShapes[] = {
    {u'.', kDot, std::size(kDot)},
    {u',', kComma, std::size(kComma)},
    {u':', kColon, std::size(kColon)},
    {u';', kSemicolon, std::size(kSemicolon)},
    {u'\u00F7', kDivision, std::size(kDivision)},
};

}  // namespace

std::vector<MarkBlock> MarkBlocks(char16_t mark, double fontSize) {
  std::vector<MarkBlock> blocks;
  if (fontSize > kLargestDrawnSize) return blocks;
  for (const MarkShape& shape : kShapes) {
    if (shape.mark != mark) continue;
    for (std::size_t i = 0; i < shape.count; ++i) {
      const UnitBlock& b = shape.blocks[i];
      blocks.push_back(MarkBlock{b.left, b.top, b.width, b.height});
    }
  }
  return blocks;
}

}  // namespace zendra
