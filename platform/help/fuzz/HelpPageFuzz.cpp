// Feeds any bytes to the help viewer as a page file: decodes the text, parses the HTML and
// lays it out on a narrow and a wide page. Checks that links and anchors point into the
// document and that every piece lies on the page.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/help/HelpLayout.h"
#include "platform/help/HelpText.h"

namespace {

constexpr int kCharWidth = 6;
constexpr int kLineHeight = 13;
constexpr int kPageWidths[] = {40, 240};

int TextWidth(void*, const help::TextStyle&, std::u16string_view text) {
  return static_cast<int>(text.size()) * kCharWidth;
}

int LineHeight(void*, const help::TextStyle& style) {
  return kLineHeight + style.heading;
}

void CheckDocument(const help::Document& document) {
  for (const help::Block& block : document.blocks)
    for (const help::Span& span : block.spans)
      if (span.link != help::kNoLink && (span.link < 0 || static_cast<std::size_t>(span.link) >= document.links.size()))
        std::abort();
  for (const help::Anchor& anchor : document.anchors)
    if (anchor.block > document.blocks.size()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::u16string text = help::DecodeFileText(std::string_view(reinterpret_cast<const char*>(data), size));
  const help::Document document = help::ParseHtml(text);
  CheckDocument(document);
  help::Measure measure;
  measure.textWidth = TextWidth;
  measure.lineHeight = LineHeight;
  for (int width : kPageWidths) {
    const help::PageLayout layout = help::LayoutDocument(document, width, measure);
    if (layout.blockTops.size() != document.blocks.size() || layout.height < 0) std::abort();
    for (const help::Piece& piece : layout.pieces) {
      if (piece.y < 0 || piece.y + piece.height > layout.height) std::abort();
      if (piece.link != help::kNoLink && static_cast<std::size_t>(piece.link) >= document.links.size()) std::abort();
    }
    for (const help::Anchor& anchor : document.anchors) {
      if (help::AnchorOffset(document, layout, anchor.name) > layout.height) std::abort();
    }
    help::LinkAt(layout, width / 2, layout.height / 2);
  }
  return 0;
}
