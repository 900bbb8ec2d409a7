// The help viewer's document model: a title and a list of text blocks made of
// styled spans, with named anchors and link targets.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace help {

enum class BlockKind {
  Paragraph,
  Heading,       // level 1 to 6
  ListItem,      // marker and indent
  Preformatted,  // kept as written, lines end at '\n'
  Rule,          // a horizontal line, no spans
};

// Span style bits.
constexpr unsigned kBold = 1;
constexpr unsigned kItalic = 2;
constexpr unsigned kMonospace = 4;

constexpr int kNoLink = -1;

struct Span {
  std::u16string text;  // '\n' is a line break
  unsigned style = 0;
  int link = kNoLink;  // index into Document::links
};

struct Block {
  BlockKind kind = BlockKind::Paragraph;
  int level = 0;          // heading level
  int indent = 0;         // list and quotation depth
  std::u16string marker;  // list item marker: a bullet or "3."
  std::vector<Span> spans;
};

struct Anchor {
  std::u16string name;
  std::size_t block = 0;  // the block the anchor stands before or in
};

struct Document {
  std::u16string title;
  std::vector<Block> blocks;
  std::vector<Anchor> anchors;
  std::vector<std::u16string> links;  // href of each link, as written
};

// Parses HTML text into the document model; never fails, unknown markup is skipped.
Document ParseHtml(std::u16string_view html);

// The block an anchor names, or -1. Names compare exactly.
int FindAnchor(const Document& document, std::u16string_view name);

}  // namespace help
