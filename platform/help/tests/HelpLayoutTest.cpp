// Page layout with a fixed-width measure: wrapping, markers, links and anchors.
#include "platform/help/HelpLayout.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every character is 6 pixels wide (12 in headings); lines are 10 high (20 in headings).
int FakeWidth(void*, const help::TextStyle& s, std::u16string_view text) {
  return static_cast<int>(text.size()) * (s.heading ? 12 : 6);
}
int FakeHeight(void*, const help::TextStyle& s) {
  return s.heading ? 20 : 10;
}
// Both callbacks ignore their void* argument, so it can stay null here.
const help::Measure kMeasure{nullptr, FakeWidth, FakeHeight};

// Lines of text pieces: (y, text) in page order.
std::vector<std::pair<int, std::u16string>> Lines(const help::PageLayout& layout) {
  std::vector<std::pair<int, std::u16string>> lines;
  for (const help::Piece& p : layout.pieces) {
    if (p.kind != help::PieceKind::Text) continue;
    // A piece joins the current line when its y matches the last one. This relies on the pieces of
    // a line standing next to each other in layout.pieces.
    if (lines.empty() || lines.back().first != p.y) lines.push_back({p.y, u""});
    lines.back().second += p.text;
  }
  return lines;
}

TEST(HelpLayout, WrapsBetweenWordsAndInsideLongWords) {
  // 68 pixels wide: 60 for text between the margins, ten characters.
  help::Document d = help::ParseHtml(u"<p>one two three four five</p><p>abcdefghijklmnopqrstuvwxy</p>");
  help::PageLayout layout = help::LayoutDocument(d, 68, kMeasure);
  auto lines = Lines(layout);
  // "one two three" would need 13 characters, so "three" wraps. "three four" is exactly ten, and
  // its trailing space hangs over the edge. The 25 letters have no break between them and are cut
  // into 10, 10 and 5.
  const std::u16string expected[] = {u"one two ", u"three four ", u"five", u"abcdefghij", u"klmnopqrst", u"uvwxy"};
  ASSERT_EQ(lines.size(), std::size(expected));
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].second, expected[i]) << i;
  // The right margin starts at 68 - 4 = 64, and the 6 taken off is one space.
  for (const help::Piece& p : layout.pieces) EXPECT_LE(p.x + p.width - 6, 64);  // a trailing space may overhang
  EXPECT_EQ(layout.blockTops, (std::vector<int>{4, 39}));                       // 3 lines + half a line between blocks
  // The second block starts at 39 and has three lines of 10. The half-line gap of 5 follows the
  // last block too, then the bottom margin of 4: 78 in all.
  EXPECT_EQ(layout.height, 39 + 30 + 5 + 4);
}

// In the first case "one two (" is nine characters and would fit, but the bracket belongs to
// "(abc)", so it moves down with it. The third word has 13 letters and fits on no line, so it is
// cut where the style changes, not after the tenth letter. In the list the indent of 14 leaves 46
// pixels, or seven characters, and "ab cdefg" needs eight.
TEST(HelpLayout, AWordMadeOfSeveralStylesMovesToTheNextLineWhole) {
  // Ten characters a line: "(abc)" must not be split at a change of style.
  const struct {
    const char16_t* html;
    std::vector<std::u16string> lines;
  } cases[] = {
      {u"<p>one two (<b>abc</b>)</p>", {u"one two ", u"(abc)"}},
      {u"<p>one <i>two</i>-<b>three</b></p>", {u"one ", u"two-three"}},
      {u"<p>abcdefghi<b>jklm</b></p>", {u"abcdefghi", u"jklm"}},         // one word: broken at the style change
      {u"<ul><li>ab cde<b>fg</b></li></ul>", {u"\u2022ab ", u"cdefg"}},  // the marker stays
  };
  // The HTML is narrowed to char to label a failure, which works because the cases are plain
  // ASCII.
  for (const auto& c : cases) {
    auto lines = Lines(help::LayoutDocument(help::ParseHtml(c.html), 68, kMeasure));
    std::vector<std::u16string> texts;
    for (const auto& line : lines) texts.push_back(line.second);
    EXPECT_EQ(texts, c.lines) << std::string(c.html, c.html + std::char_traits<char16_t>::length(c.html));
  }
}

TEST(HelpLayout, MarkersHangLeftOfTheirItems) {
  help::Document d = help::ParseHtml(u"<ol><li>a</li></ol><ul><li><ul><li>b</li></ul></ul>");
  help::PageLayout layout = help::LayoutDocument(d, 200, kMeasure);
  ASSERT_EQ(layout.pieces.size(), 4u);
  const help::Piece& marker = layout.pieces[0];
  EXPECT_EQ(marker.text, u"1.");
  // Left margin 4 plus one indent of 14 is where the text starts; the marker ends 4 pixels before
  // that and "1." is 12 wide, so it starts at 2.
  EXPECT_EQ(marker.x, 4 + 14 - 12 - 4);
  EXPECT_EQ(layout.pieces[1].x, 4 + 14);
  EXPECT_EQ(layout.pieces[1].y, marker.y);
  EXPECT_EQ(layout.pieces[3].x, 4 + 2 * 14);  // the outer item had no text: one marker
  EXPECT_EQ(layout.pieces[2].text, u"\u2022");
}

TEST(HelpLayout, LinksAndAnchorsAreFoundOnThePage) {
  help::Document d =
      help::ParseHtml(u"<title>T</title><h1>Help</h1><p>go <a href=\"#k\">keys</a></p><p>x</p><h2 id=k>Keys</h2>");
  help::PageLayout layout = help::LayoutDocument(d, 200, kMeasure);
  auto lines = Lines(layout);
  ASSERT_GE(lines.size(), 1u);
  EXPECT_EQ(lines[0].second, u"T");  // the title line, since the first heading differs
  const help::Piece* link = nullptr;
  // The link field is an index into the document's links, and the only link on this page has index
  // 0.
  for (const help::Piece& p : layout.pieces)
    if (p.link == 0) link = &p;
  ASSERT_NE(link, nullptr);
  EXPECT_TRUE(link->textStyle.link);
  // A piece covers x up to x + width - 1 and y up to y + height - 1. The two corners inside hit
  // the link; one pixel to the left or one row below misses it.
  EXPECT_EQ(help::LinkAt(layout, link->x, link->y), 0);
  EXPECT_EQ(help::LinkAt(layout, link->x + link->width - 1, link->y + link->height - 1), 0);
  EXPECT_EQ(help::LinkAt(layout, link->x - 1, link->y), help::kNoLink);
  EXPECT_EQ(help::LinkAt(layout, link->x, link->y + link->height), help::kNoLink);
  // Block 3 is the h2, counting from the h1 as 0. The title line takes room on the page but has no
  // entry in blockTops.
  EXPECT_EQ(help::AnchorOffset(d, layout, u"k"), layout.blockTops[3]);
  EXPECT_EQ(help::AnchorOffset(d, layout, u"missing"), -1);
}

TEST(HelpLayout, TitleEqualToTheFirstHeadingIsShownOnce) {
  help::Document d = help::ParseHtml(u"<title>Help</title><h1>Help</h1>");
  EXPECT_EQ(Lines(help::LayoutDocument(d, 200, kMeasure)).size(), 1u);
}

// The newline inside pre starts a new line, and both double spaces survive, where a paragraph
// would collapse them to one.
TEST(HelpLayout, PreformattedLinesKeepTheirSpaces) {
  help::Document d = help::ParseHtml(u"<pre>a  b\n  c</pre>");
  auto lines = Lines(help::LayoutDocument(d, 200, kMeasure));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].second, u"a  b");
  EXPECT_EQ(lines[1].second, u"  c");
}

// Three list levels indent by 42 and the margins take 8, so even a width of 50 leaves no room for
// text. The layout must still place something on each line or it would never end. The lines are
// joined before the search because the word may be split across them.
TEST(HelpLayout, NarrowPagesStillMakeProgress) {
  help::Document d = help::ParseHtml(u"<ul><ul><ul><li>deep text</li></ul></ul></ul>");
  for (int width : {0, 1, 10, 50}) {
    help::PageLayout layout = help::LayoutDocument(d, width, kMeasure);
    std::u16string all;
    for (const auto& line : Lines(layout)) all += line.second;
    EXPECT_NE(all.find(u"deep"), std::u16string::npos) << width;
  }
}

}  // namespace
