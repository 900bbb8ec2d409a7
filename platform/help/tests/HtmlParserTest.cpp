// HTML parsing into blocks, spans, anchors and links.
#include "platform/help/HelpDocument.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using help::BlockKind;
using help::Document;
using help::ParseHtml;

// The text of a block, spans joined.
std::u16string TextOf(const help::Block& block) {
  std::u16string text;
  for (const help::Span& s : block.spans) text += s.text;
  return text;
}

// The title becomes a field of the document, not a block. Style, script and comment contents
// vanish, and neither the "<" in the script nor the <p> in the comment may be taken for markup.
TEST(HtmlParser, BlocksOfATypicalHelpPage) {
  Document d = ParseHtml(
      u"<!DOCTYPE html><html><head><title> Keyboard\n help </title>"
      u"<style>p { color: red }</style><script>if (a < b) x();</script></head>"
      u"<body><h1>Contents</h1><!-- a comment <p>not here</p> -->"
      u"<p>First   paragraph\n spans lines.</p>"
      u"<h2>Lists</h2><ul><li>one</li><li>two<ol><li>inner</li><li>next</li></ol></li></ul>"
      u"<hr><pre>a  b\n  c</pre></body></html>");
  EXPECT_EQ(d.title, u"Keyboard help");
  // In these rows level is the heading's number and 0 elsewhere, while indent is the depth of list
  // nesting: "inner" stands in an ol within a ul, so 2. The ordered list counts its own items from
  // 1.
  struct Row {
    BlockKind kind;
    int level, indent;
    std::u16string marker, text;
  } expected[] = {
      {BlockKind::Heading, 1, 0, u"", u"Contents"},
      {BlockKind::Paragraph, 0, 0, u"", u"First paragraph spans lines."},
      {BlockKind::Heading, 2, 0, u"", u"Lists"},
      {BlockKind::ListItem, 0, 1, u"\u2022", u"one"},
      {BlockKind::ListItem, 0, 1, u"\u2022", u"two"},
      {BlockKind::ListItem, 0, 2, u"1.", u"inner"},
      {BlockKind::ListItem, 0, 2, u"2.", u"next"},
      {BlockKind::Rule, 0, 0, u"", u""},
      {BlockKind::Preformatted, 0, 0, u"", u"a  b\n  c"},
  };
  // A fatal check, because the loop indexes expected by block number.
  ASSERT_EQ(d.blocks.size(), std::size(expected));
  for (std::size_t i = 0; i < d.blocks.size(); ++i) {
    const help::Block& b = d.blocks[i];
    EXPECT_EQ(b.kind, expected[i].kind) << i;
    EXPECT_EQ(b.level, expected[i].level) << i;
    EXPECT_EQ(b.indent, expected[i].indent) << i;
    EXPECT_EQ(b.marker, expected[i].marker) << i;
    EXPECT_EQ(TextOf(b), expected[i].text) << i;
  }
}

// A new span starts wherever the style or the link changes, so even the single spaces between
// elements become spans. Nested styles combine as bits: "both" is bold and italic. The link is an
// index into d.links, or -1 outside links.
TEST(HtmlParser, InlineStylesAndLinks) {
  Document d = ParseHtml(
      u"<p>plain <B>bold <i>both</i></b> <em>it</em> <a href=\"#keys\">see <b>keys</b></a>"
      u" <code>x</code></p>");
  ASSERT_EQ(d.blocks.size(), 1u);
  struct Row {
    std::u16string text;
    unsigned style;
    int link;
  } expected[] = {
      {u"plain ", 0, -1},
      {u"bold ", help::kBold, -1},
      {u"both", help::kBold | help::kItalic, -1},
      {u" ", 0, -1},
      {u"it", help::kItalic, -1},
      {u" ", 0, -1},
      {u"see ", 0, 0},
      {u"keys", help::kBold, 0},
      {u" ", 0, -1},
      {u"x", help::kMonospace, -1},
  };
  const auto& spans = d.blocks[0].spans;
  ASSERT_EQ(spans.size(), std::size(expected));
  for (std::size_t i = 0; i < spans.size(); ++i) {
    EXPECT_EQ(spans[i].text, expected[i].text) << i;
    EXPECT_EQ(spans[i].style, expected[i].style) << i;
    EXPECT_EQ(spans[i].link, expected[i].link) << i;
  }
  // "see " and "keys" differ in style but share one link, so there is a single entry, with its
  // target kept as written.
  ASSERT_EQ(d.links.size(), 1u);
  EXPECT_EQ(d.links[0], u"#keys");
}

// An anchor between blocks names the block that follows: "keys" stands before the h2, which is
// block 2. "after" has nothing behind it and falls back to the last block, 4. Both id and name
// count, and values may be unquoted or in either kind of quotes.
TEST(HtmlParser, AnchorsNameTheBlockTheyStandIn) {
  Document d = ParseHtml(
      u"<h1 id=top>Top</h1><p>intro</p><a name='keys'></a><h2>Keys</h2>"
      u"<p>text <a name=\"mid\">here</a></p><p id=\"last\">end</p><a name=\"after\"></a>");
  struct Row {
    const char16_t* name;
    int block;
  } expected[] = {{u"top", 0}, {u"keys", 2}, {u"mid", 3}, {u"last", 4}, {u"after", 4}, {u"none", -1}};
  // The label is cut to three characters, the length of the shortest name in the table.
  for (const Row& r : expected) EXPECT_EQ(help::FindAnchor(d, r.name), r.block) << std::string(r.name, r.name + 3);
}

TEST(HtmlParser, ReferencesAndBreaks) {
  Document d = ParseHtml(u"<p>a &amp; b &lt;c&gt; &#233;&#x20AC; &unknown; &nbsp;x<br>next<br/>last &</p>");
  ASSERT_EQ(d.blocks.size(), 1u);
  // An unknown reference and a lone & stay as typed. The no-break space does not merge with the
  // ordinary space before it, and each br becomes a newline within the same block.
  EXPECT_EQ(TextOf(d.blocks[0]), u"a & b <c> \u00e9\u20ac &unknown; \u00a0x\nnext\nlast &");
  const std::u16string tooLong = u"&" + std::u16string(40, u'a') + u";&&amp;";
  // The forty letters match no reference and are kept with their & and semicolon. The next &
  // stands alone, and the &amp; right behind it must still be decoded, giving two in a row.
  EXPECT_EQ(TextOf(ParseHtml(tooLong).blocks.at(0)), u"&" + std::u16string(40, u'a') + u";&&");
}

// Only the item's first paragraph takes the number; the next one is a plain paragraph at the same
// indent. Numbering counts items, not blocks, so the third block is "2.", and its missing </li> is
// made up for by </ol>.
TEST(HtmlParser, ListItemParagraphKeepsTheMarker) {
  Document d = ParseHtml(u"<ol><li><p>first</p><p>more</p></li><li>second</ol>");
  ASSERT_EQ(d.blocks.size(), 3u);
  EXPECT_EQ(d.blocks[0].marker, u"1.");
  EXPECT_EQ(TextOf(d.blocks[0]), u"first");
  EXPECT_EQ(d.blocks[1].kind, BlockKind::Paragraph);
  EXPECT_EQ(d.blocks[1].indent, 1);
  EXPECT_EQ(d.blocks[2].marker, u"2.");
}

// Broken or truncated markup never loses the text before it or hangs.
TEST(HtmlParser, MalformedInputIsSafe) {
  const std::u16string input =
      u"<title>T</title><p class=\"a b\" data-x='1'>Text <b>bold</p><a href=\"#x\">link<ul><li>i</ul>"
      u"<p>1 < 2 and 3 <> 4</p><h9>h</h9></b></i></ul></ol>";
  // Parses each prefix, from empty to the full text, so the input is cut at every position inside
  // tags, attributes and words.
  for (std::size_t n = 0; n <= input.size(); ++n) {
    Document d = ParseHtml(std::u16string_view(input).substr(0, n));
    for (const help::Block& b : d.blocks) EXPECT_FALSE(b.spans.empty()) << n;
  }
  Document d = ParseHtml(input);
  EXPECT_EQ(d.title, u"T");
  ASSERT_GE(d.blocks.size(), 3u);
  // The </p> ends the block although the b is still open, and the text after it stays out.
  EXPECT_EQ(TextOf(d.blocks[0]), u"Text bold");
  // A "<" followed by a space and an empty "<>" are text, not tags. The h9 is no HTML heading, yet
  // its text is kept as the last block.
  EXPECT_EQ(TextOf(d.blocks[d.blocks.size() - 2]), u"1 < 2 and 3 <> 4");
  EXPECT_EQ(TextOf(d.blocks.back()), u"h");
  EXPECT_TRUE(ParseHtml(u"").blocks.empty());
  EXPECT_TRUE(ParseHtml(u"<p><b></b></p><!-- unterminated").blocks.empty());
}

}  // namespace
