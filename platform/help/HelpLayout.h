// Page layout of a help document: blocks broken into lines of placed text pieces
// for a given width, with text measured through a callback record.
#pragma once

#include "platform/help/HelpDocument.h"

#include <string>
#include <string_view>
#include <vector>

namespace help {

// How a piece of text is drawn; heading 0 is body text, kTitleLevel the title line.
struct TextStyle {
  unsigned style = 0;  // kBold, kItalic, kMonospace
  int heading = 0;
  bool link = false;
  bool operator==(const TextStyle& o) const { return style == o.style && heading == o.heading && link == o.link; }
};

constexpr int kTitleLevel = 7;

// Text measuring supplied by the window code.
struct Measure {
  void* context = nullptr;
  int (*textWidth)(void* context, const TextStyle& style, std::u16string_view text) = nullptr;
  int (*lineHeight)(void* context, const TextStyle& style) = nullptr;
};

enum class PieceKind { Text, Rule };

struct Piece {
  PieceKind kind = PieceKind::Text;
  int x = 0, y = 0, width = 0, height = 0;
  TextStyle textStyle;
  std::u16string text;
  int link = kNoLink;
};

struct PageLayout {
  std::vector<Piece> pieces;
  std::vector<int> blockTops;  // top of each block of the document
  int height = 0;              // of the whole page
};

constexpr int kPageMargin = 4;
constexpr int kIndentStep = 14;
constexpr int kMarkerGap = 4;

// Lays the document out for a page of the given width.
PageLayout LayoutDocument(const Document& document, int width, const Measure& measure);

// The link under the point, or kNoLink.
int LinkAt(const PageLayout& layout, int x, int y);

// The page offset of the named anchor, or -1 when the document has no such anchor.
int AnchorOffset(const Document& document, const PageLayout& layout, std::u16string_view name);

}  // namespace help
