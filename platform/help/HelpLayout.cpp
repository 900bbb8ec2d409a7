// Page layout: greedy word wrapping of styled spans into lines.
#include "platform/help/HelpLayout.h"

#include <algorithm>

namespace help {
namespace {

bool IsBreakSpace(char16_t c) {
  return c == u' ' || c == u'\t';
}

// Collects the pieces of one line and places them when the line ends.
class LineBuilder {
 public:
  LineBuilder(const Measure& measure, PageLayout& out, int left, int right, bool keepSpaces)
      : measure_(measure), out_(out), left_(left), right_(right), x_(left), keepSpaces_(keepSpaces) {}

  // Adds text, breaking lines between words and inside words wider than a line.
  void Add(std::u16string_view text, const TextStyle& style, int link) {
    while (!text.empty()) {
      std::size_t end = 0;
      while (end < text.size() && !IsBreakSpace(text[end])) ++end;
      std::size_t word = end;
      while (end < text.size() && IsBreakSpace(text[end])) ++end;
      AddWord(text.substr(0, end), word, style, link);
      text.remove_prefix(end);
    }
  }

  // A piece at a fixed place on the first line, such as a list marker.
  void AddFixed(Piece piece) {
    piece.height = Height(piece.textStyle);
    line_.push_back(std::move(piece));
    fixed_ = line_.size();
  }

  // Ends the line; an empty line still takes the height of the given style.
  void Break(const TextStyle& style) {
    int height = Height(style);
    for (const Piece& p : line_) height = std::max(height, p.height);
    for (Piece& p : line_) {
      p.y = out_.height + height - p.height;
      out_.pieces.push_back(std::move(p));
    }
    line_.clear();
    fixed_ = 0;
    out_.height += height;
    x_ = left_;
    hasText_ = false;
  }

  bool Empty() const { return !hasText_; }

 private:
  int Width(const TextStyle& style, std::u16string_view text) const {
    return measure_.textWidth(measure_.context, style, text);
  }
  int Height(const TextStyle& style) const { return measure_.lineHeight(measure_.context, style); }

  void AddWord(std::u16string_view token, std::size_t wordLength, const TextStyle& style, int link) {
    if (!hasText_ && !keepSpaces_) {
      std::size_t lead = 0;
      while (lead < token.size() && IsBreakSpace(token[lead])) ++lead;
      token.remove_prefix(lead);
      wordLength = wordLength > lead ? wordLength - lead : 0;
      if (token.empty()) return;
    }
    int wordWidth = Width(style, token.substr(0, wordLength));
    // A word that goes on from the last piece (a new style inside a word) takes its
    // beginning along to the next line.
    const bool continues = hasText_ && !endsWithSpace_ && wordLength > 0;
    if (hasText_ && x_ + wordWidth > right_) {
      if (continues) {
        BreakBeforeWord(style);
        if (x_ + wordWidth > right_) {
          SplitLongWord(token, style, link);
          return;
        }
      } else {
        Break(style);
      }
    }
    if (!hasText_ && x_ + wordWidth > right_) {
      SplitLongWord(token, style, link);
      return;
    }
    Place(token, style, link);
  }

  // Ends the line before the word its last pieces begin, and starts the next line with
  // them; a line that is one word only breaks where it is.
  void BreakBeforeWord(const TextStyle& style) {
    std::size_t first = line_.size();
    std::size_t cut = 0;
    while (first > fixed_) {
      const std::u16string& text = line_[first - 1].text;
      std::size_t space = text.size();
      while (space > 0 && !IsBreakSpace(text[space - 1])) --space;
      if (space > 0) {
        cut = space;
        break;
      }
      --first;
    }
    if (first == fixed_) {
      Break(style);
      return;
    }
    // line_[first - 1] keeps its text up to cut; the rest of it and every later piece move.
    std::vector<Piece> carried;
    Piece& split = line_[first - 1];
    if (cut < split.text.size()) {
      Piece tail = split;
      tail.text = split.text.substr(cut);
      carried.push_back(std::move(tail));
      split.text.resize(cut);
      split.width = Width(split.textStyle, split.text);
    }
    for (std::size_t i = first; i < line_.size(); ++i) carried.push_back(std::move(line_[i]));
    line_.resize(first);
    Break(style);
    for (const Piece& p : carried) Place(p.text, p.textStyle, p.link);
  }

  // A word wider than the line goes character by character.
  void SplitLongWord(std::u16string_view token, const TextStyle& style, int link) {
    std::size_t start = 0;
    for (std::size_t end = 1; end <= token.size(); ++end) {
      if (end - start > 1 && x_ + Width(style, token.substr(start, end - start)) > right_) {
        Place(token.substr(start, end - 1 - start), style, link);
        Break(style);
        start = end - 1;
      }
    }
    if (start < token.size()) Place(token.substr(start), style, link);
  }

  void Place(std::u16string_view text, const TextStyle& style, int link) {
    int width = Width(style, text);
    Piece* last = line_.empty() ? nullptr : &line_.back();
    if (last && last->kind == PieceKind::Text && last->textStyle == style && last->link == link &&
        last->x + last->width == x_) {
      last->text.append(text);
      last->width += width;
    } else {
      Piece p;
      p.x = x_;
      p.width = width;
      p.height = Height(style);
      p.textStyle = style;
      p.text.assign(text);
      p.link = link;
      line_.push_back(std::move(p));
    }
    x_ += width;
    hasText_ = true;
    endsWithSpace_ = !text.empty() && IsBreakSpace(text.back());
  }

  const Measure& measure_;
  PageLayout& out_;
  int left_, right_, x_;
  bool keepSpaces_;
  bool hasText_ = false;
  bool endsWithSpace_ = false;
  std::size_t fixed_ = 0;  // pieces at fixed places (markers) at the line's start
  std::vector<Piece> line_;
};

TextStyle BaseStyle(const Block& block) {
  TextStyle s;
  if (block.kind == BlockKind::Heading) s.heading = block.level;
  if (block.kind == BlockKind::Preformatted) s.style = kMonospace;
  return s;
}

// Blank space after a block: half a body line.
int BlockGap(const Measure& measure) {
  return measure.lineHeight(measure.context, TextStyle{}) / 2;
}

void LayoutText(const Block& block, const Measure& measure, int width, PageLayout& out) {
  int left = kPageMargin + block.indent * kIndentStep;
  int right = std::max(left + 1, width - kPageMargin);
  TextStyle base = BaseStyle(block);
  LineBuilder line(measure, out, left, right, block.kind == BlockKind::Preformatted);
  if (!block.marker.empty()) {
    Piece marker;
    marker.textStyle = base;
    marker.text = block.marker;
    marker.width = measure.textWidth(measure.context, base, marker.text);
    marker.x = std::max(0, left - marker.width - kMarkerGap);
    line.AddFixed(marker);
  }
  for (const Span& span : block.spans) {
    TextStyle style = base;
    style.style |= span.style;
    style.link = span.link != kNoLink;
    std::u16string_view text = span.text;
    for (std::size_t nl = text.find(u'\n'); nl != std::u16string_view::npos; nl = text.find(u'\n')) {
      line.Add(text.substr(0, nl), style, span.link);
      line.Break(style);
      text.remove_prefix(nl + 1);
    }
    line.Add(text, style, span.link);
  }
  if (!line.Empty() || !block.marker.empty()) line.Break(base);
}

void LayoutRule(const Block& block, const Measure& measure, int width, PageLayout& out) {
  Piece rule;
  rule.kind = PieceKind::Rule;
  rule.x = kPageMargin + block.indent * kIndentStep;
  rule.width = std::max(1, width - kPageMargin - rule.x);
  rule.height = 1;
  out.height += BlockGap(measure);
  rule.y = out.height;
  out.pieces.push_back(rule);
  out.height += 1;
}

// The title line, unless the first heading already says the same.
void LayoutTitle(const Document& document, const Measure& measure, int width, PageLayout& out) {
  if (document.title.empty()) return;
  if (!document.blocks.empty() && document.blocks[0].kind == BlockKind::Heading) {
    std::u16string first;
    for (const Span& s : document.blocks[0].spans) first += s.text;
    if (first == document.title) return;
  }
  Block title;
  title.kind = BlockKind::Heading;
  title.level = kTitleLevel;
  title.spans.push_back({document.title, 0, kNoLink});
  LayoutText(title, measure, width, out);
  out.height += BlockGap(measure);
}

}  // namespace

PageLayout LayoutDocument(const Document& document, int width, const Measure& measure) {
  PageLayout out;
  out.height = kPageMargin;
  LayoutTitle(document, measure, width, out);
  for (const Block& block : document.blocks) {
    if (block.kind == BlockKind::Heading && !out.blockTops.empty()) out.height += BlockGap(measure);
    out.blockTops.push_back(out.height);
    if (block.kind == BlockKind::Rule)
      LayoutRule(block, measure, width, out);
    else
      LayoutText(block, measure, width, out);
    out.height += BlockGap(measure);
  }
  out.height += kPageMargin;
  return out;
}

int LinkAt(const PageLayout& layout, int x, int y) {
  for (const Piece& p : layout.pieces) {
    if (p.link != kNoLink && x >= p.x && x < p.x + p.width && y >= p.y && y < p.y + p.height) return p.link;
  }
  return kNoLink;
}

int AnchorOffset(const Document& document, const PageLayout& layout, std::u16string_view name) {
  int block = FindAnchor(document, name);
  if (block < 0) return -1;
  if (static_cast<std::size_t>(block) >= layout.blockTops.size()) return layout.height;
  return layout.blockTops[static_cast<std::size_t>(block)];
}

}  // namespace help
