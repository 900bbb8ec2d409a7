// HTML to the help document model: a small tokenizer and a table of tag actions.
#include "platform/help/HelpDocument.h"
#include "platform/help/HelpText.h"

#include <algorithm>

namespace help {
namespace {

// Turns HTML into a flat list of blocks with styled spans, plus a title, links and anchors.
// ParseHtml walks the input once, passes text runs to Builder::Text and tags to Builder::Element,
// and calls Finish at the end. Builder tracks open styles and quotes as counters and lists as a
// stack, so badly nested markup affects formatting but does not stop the parse. A tag that starts
// a text block only describes it in pending_; AppendSpan adds the block to the document when its
// first text arrives.
constexpr int kHeadingLevels = 6;
constexpr std::size_t kLongestReference = 32;
constexpr char16_t kBullet = 0x2022;

bool IsSpace(char16_t c) {
  return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\f';
}
// With the colon allowed, "o:p" is read as one name. It matches no tag action, so the tag is
// ignored and its text kept.
bool IsNameChar(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-' || c == u'_' ||
         c == u':';
}
char16_t Lower(char16_t c) {
  return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c;
}

struct Attribute {
  std::u16string name;  // lower case
  std::u16string value;
};

struct Tag {
  std::u16string name;  // lower case
  bool closing = false;
  std::vector<Attribute> attributes;
  // Null when the attribute is absent; the first of duplicates wins. The pointer refers into this
  // tag and must not outlive it.
  const std::u16string* Find(std::u16string_view attribute) const {
    for (const Attribute& a : attributes)
      if (a.name == attribute) return &a.value;
    return nullptr;
  }
};

// Replaces character references in raw text.
std::u16string DecodeReferences(std::u16string_view raw) {
  std::u16string out;
  out.reserve(raw.size());
  for (std::size_t i = 0; i < raw.size(); ++i) {
    // The ';' is looked for only as far as the longest reference reaches.
    std::size_t semi = raw[i] == u'&' ? raw.substr(i + 1, kLongestReference + 1).find(u';') : std::u16string_view::npos;
    // semi counts from i + 1. For "&amp;" at i = 0 it is 3, the name is "amp", and i moves to 4,
    // the ';', which the loop's ++i then passes. Without a known reference the '&' is kept as
    // plain text.
    if (semi != std::u16string_view::npos && AppendCharacterReference(raw.substr(i + 1, semi), out)) {
      i += semi + 1;
      continue;
    }
    out.push_back(raw[i]);
  }
  return out;
}

// ---- building the document --------------------------------------------------

struct ListFrame {
  bool ordered;
  // Items so far in this list. Each open list has its own, so numbering resumes correctly after a
  // nested list.
  int counter;
};

// Parser state: the document so far, open inline styles, lists and the next block.
class Builder {
 public:
  Document document;

  void Text(std::u16string_view raw) {
    if (skipDepth_ > 0) return;
    std::u16string text = DecodeReferences(raw);
    if (inTitle_) {
      AppendCollapsed(document.title, text, titleSpace_);
      return;
    }
    // Preformatted text keeps its spaces and line breaks.
    if (preDepth_ > 0) {
      AppendSpan(text);
      return;
    }
    std::u16string collapsed;
    // Starting as if after a space drops leading white space, so blanks between block tags open no
    // block. Within a block the state carries over from the previous run: "one " followed by "
    // two" in another style gives "one two".
    bool space = open_ ? lastSpace_ : true;
    for (char16_t c : text) {
      bool isSpace = IsSpace(c);
      if (isSpace && space) continue;
      collapsed.push_back(isSpace ? u' ' : c);
      space = isSpace;
    }
    if (collapsed.empty()) return;
    AppendSpan(collapsed);
    // Set after AppendSpan, which resets lastSpace_ to true when it opens a block.
    lastSpace_ = space;
  }

  void Element(const Tag& tag) {
    // Inside a skipped element other tags have no effect, not even their ids.
    if (skipDepth_ > 0) {
      if (tag.closing && IsSkipped(tag.name)) --skipDepth_;
      return;
    }
    if (const std::u16string* id = tag.Find(u"id"); id && !tag.closing) AddAnchor(*id);
    tag.closing ? Close(tag) : Open(tag);
  }

  void Finish() {
    CloseBlock();
    // An anchor after the last text points one past the final block; it is moved back to that
    // block. With no blocks at all it keeps its index.
    for (Anchor& a : document.anchors)
      if (!document.blocks.empty() && a.block >= document.blocks.size()) a.block = document.blocks.size() - 1;
    std::u16string& t = document.title;
    while (!t.empty() && t.back() == u' ') t.pop_back();
  }

 private:
  static bool IsSkipped(const std::u16string& name) {
    return name == u"script" || name == u"style" || name == u"noscript";
  }
  static int HeadingLevel(const std::u16string& name) {
    // Exactly "h1" to "h6"; 0 means no heading, which lets callers use the result as a condition.
    if (name.size() == 2 && name[0] == u'h' && name[1] >= u'1' && name[1] <= u'0' + kHeadingLevels)
      return name[1] - u'0';
    return 0;
  }
  static bool IsParagraphLike(const std::u16string& name) {
    static const char16_t* const kNames[] = {u"p",      u"div",   u"center",  u"dt",      u"dd", u"address",
                                             u"tr",     u"table", u"section", u"article", u"dl", u"header",
                                             u"footer", u"nav",   u"body",    u"caption"};
    return std::any_of(std::begin(kNames), std::end(kNames), [&](const char16_t* n) { return name == n; });
  }
  static bool IsBold(const std::u16string& n) { return n == u"b" || n == u"strong"; }
  static bool IsItalic(const std::u16string& n) {
    return n == u"i" || n == u"em" || n == u"cite" || n == u"var" || n == u"dfn";
  }
  static bool IsMono(const std::u16string& n) { return n == u"code" || n == u"tt" || n == u"kbd" || n == u"samp"; }

  void Open(const Tag& tag) {
    // The first matching branch wins. A tag that matches none changes nothing, and the text around
    // it flows on.
    const std::u16string& n = tag.name;
    if (IsSkipped(n))
      ++skipDepth_;
    else if (n == u"title")
      inTitle_ = true;
    else if (int level = HeadingLevel(n))
      StartBlock(BlockKind::Heading, level);
    else if (n == u"ul" || n == u"ol")
      OpenList(n == u"ol");
    else if (n == u"li")
      StartListItem();
    else if (n == u"blockquote") {
      CloseBlock();
      ++quoteDepth_;
    } else if (n == u"pre") {
      // StartBlock comes before the counters rise, because it closes the previous block, and
      // CloseBlock also strips line breaks while preDepth_ is above zero.
      StartBlock(BlockKind::Preformatted, 0);
      ++preDepth_;
      ++monoDepth_;
    } else if (n == u"br")
      LineBreak();
    else if (n == u"hr")
      AddRule();
    else if (n == u"a")
      OpenLink(tag);
    else if (n == u"img")
      AddImageText(tag);
    else if (n == u"td" || n == u"th")
      CellGap(n == u"th");
    else if (IsBold(n))
      ++boldDepth_;
    else if (IsItalic(n))
      ++italicDepth_;
    else if (IsMono(n))
      ++monoDepth_;
    else if (IsParagraphLike(n))
      StartParagraph();
  }

  void Close(const Tag& tag) {
    const std::u16string& n = tag.name;
    if (n == u"title")
      inTitle_ = false;
    else if (HeadingLevel(n))
      CloseBlock();
    else if (n == u"ul" || n == u"ol")
      CloseList();
    else if (n == u"li")
      CloseBlock();
    else if (n == u"blockquote") {
      CloseBlock();
      Decrement(quoteDepth_);
    } else if (n == u"pre") {
      // The block is closed while preDepth_ is still raised, so that the line breaks before the
      // end tag are trimmed too.
      CloseBlock();
      Decrement(preDepth_);
      Decrement(monoDepth_);
    } else if (n == u"a")
      link_ = kNoLink;
    else if (n == u"th")
      Decrement(boldDepth_);
    else if (IsBold(n))
      Decrement(boldDepth_);
    else if (IsItalic(n))
      Decrement(italicDepth_);
    else if (IsMono(n))
      Decrement(monoDepth_);
    else if (IsParagraphLike(n))
      CloseBlock();
  }

  // Stops at zero, so a stray end tag cannot cancel the next opening tag.
  static void Decrement(int& depth) { depth = depth > 0 ? depth - 1 : 0; }

  // Depths rather than flags: in nested "b" and "strong" the text stays bold until both are
  // closed.
  unsigned Style() const {
    return (boldDepth_ > 0 ? kBold : 0u) | (italicDepth_ > 0 ? kItalic : 0u) | (monoDepth_ > 0 ? kMonospace : 0u);
  }

  // The next text starts a block of this kind.
  void StartBlock(BlockKind kind, int level) {
    // Only describes the block. When two block tags follow each other without text, as in a "div"
    // around a "p", the later description replaces the earlier one.
    CloseBlock();
    pending_ = Block{};
    pending_.kind = kind;
    pending_.level = level;
    pending_.indent = static_cast<int>(lists_.size()) + quoteDepth_;
  }

  // A paragraph inside a list item that has no text yet keeps the item's marker.
  void StartParagraph() {
    // Otherwise "<li><p>text" would lose its bullet or number to a plain paragraph.
    if (!open_ && pending_.kind == BlockKind::ListItem) return;
    StartBlock(BlockKind::Paragraph, 0);
  }

  void OpenList(bool ordered) {
    CloseBlock();
    lists_.push_back({ordered, 0});
  }

  void CloseList() {
    CloseBlock();
    if (!lists_.empty()) lists_.pop_back();
  }

  void StartListItem() {
    StartBlock(BlockKind::ListItem, 0);
    // An item outside any list gets a bullet and the indent of a single list level.
    if (lists_.empty()) {
      pending_.indent = 1 + quoteDepth_;
      pending_.marker = std::u16string(1, kBullet);
      return;
    }
    ListFrame& list = lists_.back();
    // Raised before use, so an ordered list starts at "1.".
    ++list.counter;
    if (!list.ordered) {
      pending_.marker = std::u16string(1, kBullet);
      return;
    }
    std::string digits = std::to_string(list.counter);
    pending_.marker.assign(digits.begin(), digits.end());
    pending_.marker.push_back(u'.');
  }

  void LineBreak() {
    // Marking a space as just written drops the white space that follows the tag in the source.
    AppendSpan(u"\n");
    lastSpace_ = true;
  }

  void AddRule() {
    // A rule has no text, so it goes straight into the document instead of through pending_. Its
    // indent follows quotes only, not lists.
    CloseBlock();
    Block rule;
    rule.kind = BlockKind::Rule;
    rule.indent = quoteDepth_;
    document.blocks.push_back(rule);
  }

  void OpenLink(const Tag& tag) {
    if (const std::u16string* name = tag.Find(u"name")) AddAnchor(*name);
    const std::u16string* href = tag.Find(u"href");
    // Cleared first, so an "a" without a usable href also ends a link left open before it.
    link_ = kNoLink;
    if (!href || href->empty()) return;
    document.links.push_back(*href);
    link_ = static_cast<int>(document.links.size()) - 1;
  }

  void AddImageText(const Tag& tag) {
    const std::u16string* alt = tag.Find(u"alt");
    // The alternative text stands in for the picture and flows into the current block; an empty
    // one adds nothing.
    if (alt && !alt->empty()) Text(*alt);
  }

  void CellGap(bool header) {
    if (header) ++boldDepth_;
    // Separates cells of a row, which share one block. Nothing is added before the first text or
    // after a space, and marking the space drops white space at the start of the cell.
    if (open_ && !lastSpace_) {
      AppendSpan(u"  ");
      lastSpace_ = true;
    }
  }

  void AddAnchor(const std::u16string& name) {
    if (name.empty()) return;
    // The open block, or else the index the next block will get: with 3 blocks in the document
    // that is 2 when the last is open and 3 when not.
    std::size_t block = open_ ? document.blocks.size() - 1 : document.blocks.size();
    document.anchors.push_back({name, block});
  }

  void AppendSpan(std::u16string_view text) {
    // The first text turns pending_ into a real block. From then on text goes to the last block in
    // the document, until CloseBlock.
    if (!open_) {
      document.blocks.push_back(pending_);
      pending_ = Block{};
      pending_.indent = static_cast<int>(lists_.size()) + quoteDepth_;
      open_ = true;
      lastSpace_ = true;
    }
    std::vector<Span>& spans = document.blocks.back().spans;
    unsigned style = Style();
    // Text with unchanged style and link extends the last span, so a run split by unknown tags
    // stays in one piece.
    if (!spans.empty() && spans.back().style == style && spans.back().link == link_) {
      spans.back().text.append(text);
      return;
    }
    spans.push_back({std::u16string(text), style, link_});
  }

  // Ends the open block, without the spaces at its end.
  void CloseBlock() {
    if (open_) {
      std::vector<Span>& spans = document.blocks.back().spans;
      // Works back over spans: if the last holds only spaces it is removed and the one before is
      // trimmed as well. The block itself stays even without spans, which keeps the block indices
      // in anchors valid.
      while (!spans.empty()) {
        std::u16string& t = spans.back().text;
        while (!t.empty() && (t.back() == u' ' || (preDepth_ > 0 && t.back() == u'\n'))) t.pop_back();
        if (!t.empty()) break;
        spans.pop_back();
      }
    }
    open_ = false;
    pending_ = Block{};
    pending_.indent = static_cast<int>(lists_.size()) + quoteDepth_;
  }

  // Like the collapsing in Text, but for the title, which belongs to no block; space carries over
  // between calls. A space at the end remains until Finish removes it.
  static void AppendCollapsed(std::u16string& out, const std::u16string& text, bool& space) {
    for (char16_t c : text) {
      bool isSpace = IsSpace(c);
      if (isSpace && (space || out.empty())) continue;
      out.push_back(isSpace ? u' ' : c);
      space = isSpace;
    }
  }

  Block pending_;
  // True while the last block in the document still accepts text.
  bool open_ = false;
  bool lastSpace_ = true;
  bool inTitle_ = false;
  bool titleSpace_ = false;
  // Above zero inside script, style or noscript, where text is dropped.
  int skipDepth_ = 0;
  int preDepth_ = 0;
  int boldDepth_ = 0;
  int italicDepth_ = 0;
  int monoDepth_ = 0;
  int quoteDepth_ = 0;
  // Index into document.links that new spans receive, or kNoLink.
  int link_ = kNoLink;
  std::vector<ListFrame> lists_;
};

// ---- tokenizer --------------------------------------------------------------

// Reads an attribute list up to '>' from position i; returns the position after '>'.
std::size_t ReadAttributes(std::u16string_view html, std::size_t i, Tag& tag) {
  while (i < html.size() && html[i] != u'>') {
    if (IsSpace(html[i]) || html[i] == u'/') {
      ++i;
      continue;
    }
    Attribute a;
    while (i < html.size() && !IsSpace(html[i]) && html[i] != u'=' && html[i] != u'>' && html[i] != u'/')
      a.name.push_back(Lower(html[i++]));
    while (i < html.size() && IsSpace(html[i])) ++i;
    if (i < html.size() && html[i] == u'=') {
      ++i;
      while (i < html.size() && IsSpace(html[i])) ++i;
      std::size_t start = i, end = i;
      // A quoted value may contain '>' without ending the tag. If the closing quote is missing,
      // the value takes the rest of the input.
      if (i < html.size() && (html[i] == u'"' || html[i] == u'\'')) {
        end = html.find(html[i], i + 1);
        if (end == std::u16string_view::npos) end = html.size();
        start = i + 1;
        i = end < html.size() ? end + 1 : end;
      } else {
        while (i < html.size() && !IsSpace(html[i]) && html[i] != u'>') ++i;
        // An unquoted value ends at white space or '>', but not at '/', so href=a/b.htm is read
        // whole.
        end = i;
      }
      a.value = DecodeReferences(html.substr(start, end - start));
    }
    if (!a.name.empty())
      tag.attributes.push_back(std::move(a));
    else if (i < html.size() && html[i] != u'>')
      ++i;  // a stray character
  }
  // Steps over the '>', or stays at the end of the input when the tag is cut off.
  return i < html.size() ? i + 1 : i;
}

// Skips a comment, declaration or processing instruction at i; returns the position after it.
std::size_t SkipMarkup(std::u16string_view html, std::size_t i) {
  // A comment ends only at "-->", so a '>' inside it does not count. Left unclosed, it swallows
  // the rest of the input.
  if (html.substr(i, 4) == u"<!--") {
    std::size_t end = html.find(u"-->", i + 4);
    return end == std::u16string_view::npos ? html.size() : end + 3;
  }
  std::size_t end = html.find(u'>', i);
  return end == std::u16string_view::npos ? html.size() : end + 1;
}

// Raw text of a script or style element: everything up to its end tag.
std::size_t SkipRawText(std::u16string_view html, std::size_t i, const std::u16string& name) {
  for (std::size_t at = html.find(u"</", i); at != std::u16string_view::npos; at = html.find(u"</", at + 2)) {
    std::size_t k = 0;
    while (k < name.size() && at + 2 + k < html.size() && Lower(html[at + 2 + k]) == name[k]) ++k;
    // Returns the position of "</" rather than the one after the tag, so ParseHtml still reads the
    // end tag and Builder leaves the skipped element.
    if (k == name.size()) return at;
  }
  return html.size();
}

}  // namespace

Document ParseHtml(std::u16string_view html) {
  Builder builder;
  std::size_t i = 0;
  while (i < html.size()) {
    std::size_t lt = html.find(u'<', i);
    // Without a further '<' the rest of the input is one last text run.
    if (lt == std::u16string_view::npos) lt = html.size();
    if (lt > i) builder.Text(html.substr(i, lt - i));
    if (lt >= html.size()) break;
    char16_t next = lt + 1 < html.size() ? html[lt + 1] : 0;
    if (next == u'!' || next == u'?') {
      i = SkipMarkup(html, lt);
      continue;
    }
    bool closing = next == u'/';
    std::size_t nameStart = lt + (closing ? 2 : 1);
    // Also covers a '<' at the very end. Only that character is consumed, so "a < b" keeps its
    // text and parsing goes on behind it.
    if (nameStart >= html.size() || !IsNameChar(html[nameStart])) {
      builder.Text(u"<");  // a lone '<' is text
      i = lt + 1;
      continue;
    }
    Tag tag;
    tag.closing = closing;
    std::size_t k = nameStart;
    while (k < html.size() && IsNameChar(html[k])) tag.name.push_back(Lower(html[k++]));
    i = ReadAttributes(html, k, tag);
    builder.Element(tag);
    // Scripts and styles may contain '<', which must not be read as tags. This follows Element,
    // which has already started skipping.
    if (!closing && (tag.name == u"script" || tag.name == u"style")) i = SkipRawText(html, i, tag.name);
  }
  builder.Finish();
  // The move is explicit because a member of a local object would otherwise be copied.
  return std::move(builder.document);
}

// Returns the block index of the first anchor with exactly this name, case included, or -1.
int FindAnchor(const Document& document, std::u16string_view name) {
  for (const Anchor& a : document.anchors)
    if (a.name == name) return static_cast<int>(a.block);
  return -1;
}

}  // namespace help
