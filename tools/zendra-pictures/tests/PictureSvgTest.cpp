// zendra-pictures: which layouts get a picture, the key labels, and the SVG text.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "keyboard/client/LayoutSettings.h"
#include "keyboard/client/LayoutTables.h"
#include "keyboard/client/PanelGeometry.h"
#include "keyboard/common/ActionCode.h"
#include "tools/zendra-pictures/KeyIcons.h"
#include "tools/zendra-pictures/KeyLabels.h"
#include "tools/zendra-pictures/KeyMarks.h"
#include "tools/zendra-pictures/LayoutNames.h"
#include "tools/zendra-pictures/PictureSvg.h"

namespace zendra {
namespace {

const char16_t* const kAllLayouts[] = {
    u"LetterNormal",  u"LetterAcute",    u"LetterCircum",      u"LetterGrave",
    u"LetterUmlaut",  u"CapsNormal",     u"CapsAcute",         u"CapsCircum",
    u"CapsGrave",     u"CapsUmlaut",     u"NumberCalcul",      u"NumberPhone",
    u"NumberShifted", u"SymbolNormal",   u"SymbolDigits",      u"SymbolPunctuation",
    u"SymbolAcute",   u"SymbolCircum",   u"SymbolGrave",       u"SymbolUmlaut",
    u"SymbolShifted", u"LeftAbc",        u"Left123",           u"RightAbc",
    u"Right123",      u"LeftAccents",    u"LeftArrows",        u"RightAccents",
    u"RightArrows",   u"SidebarAccents", u"LeftSidebarArrows", u"RightSidebarArrows",
};

Panel Built(const char16_t* name, std::int32_t size = kSizeSmall) {
  Panel panel;
  const LayoutVariant* variant = FindLayout(name);
  if (variant != nullptr) BuildPanel(panel, *variant, size, 0);
  return panel;
}

std::size_t Count(const std::string& text, const char* needle) {
  std::size_t n = 0;
  for (std::size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
  return n;
}

TEST(LayoutNames, EveryVariantTheClientCanShowOnce) {
  std::vector<std::u16string> names = ShownLayoutNames();
  std::vector<std::u16string> expected(std::begin(kAllLayouts), std::end(kAllLayouts));
  // Both lists are sorted because only the set matters here. The vectors are compared whole, so a
  // name that is missing, extra or repeated makes the test fail.
  std::sort(names.begin(), names.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(names, expected);
}

// Every key of every layout shows something: a symbol with a drawing, or a text.
TEST(KeyLabels, EveryCellOfEveryLayoutHasALabel) {
  for (const char16_t* name : kAllLayouts) {
    const Panel panel = Built(name);
    // An ASSERT, since the loop below reads through this pointer and must not run without it.
    ASSERT_NE(panel.mapA, nullptr);
    for (std::int32_t cell = 0; cell < panel.rows * panel.columns; ++cell) {
      // Both maps are read for every panel, not just for those with split keys, so mapB has to be
      // filled as well.
      for (const std::uint16_t* map : {panel.mapA, panel.mapB}) {
        const KeyLabel label = LabelOfCell(panel, map[cell]);
        // An icon counts only if IconPath has a drawing for it; otherwise the key would come out
        // blank although its label names a symbol.
        const bool drawn = label.icon != kIconNone ? IconPath(label.icon) != nullptr : !label.text.empty();
        EXPECT_TRUE(drawn) << std::string(name, name + std::char_traits<char16_t>::length(name)) << " cell " << cell;
      }
    }
  }
}

// One cell value with the label it must give. The kind decides whether the value is read as a
// character or as an action code, and text is empty for labels that are drawn as symbols.
struct LabelCase {
  std::int32_t kind;
  std::uint16_t value;
  KeyIcon icon;
  const char16_t* text;
  LabelStyle style;
};

TEST(KeyLabels, SpecialCharactersAndActions) {
  const LabelCase cases[] = {
      {kKindMainGrid, u'q', kIconNone, u"q", kLabelGlyph},
      {kKindMainGrid, 0x20AC, kIconNone, u"\u20AC", kLabelGlyph},
      {kKindMainGrid, 0x0020, kIconSpace, u"", kLabelGlyph},
      {kKindMainGrid, 0x00A0, kIconNone, u"nbsp", kLabelCode},
      {kKindMainGrid, 0x00AD, kIconNone, u"shy", kLabelCode},
      {kKindMainGrid, 0x0081, kIconNone, u"81", kLabelCode},
      {kKindMainGrid, 0x009D, kIconNone, u"9D", kLabelCode},
      {kKindMainGrid, 0x007F, kIconNone, u"7F", kLabelCode},
      {kKindSymbolPanel, u'&', kIconNone, u"&", kLabelGlyph},
      {kKindModeColumn, kActionEsc, kIconNone, u"Esc", kLabelWord},
      {kKindModeColumn, kActionNumbers, kIconNone, u"123", kLabelWord},
      {kKindModeColumn, kActionCaps, kIconCaps, u"", kLabelWord},
      {kKindSidePanel, kActionShift, kIconShift, u"", kLabelWord},
      {kKindSidePanel, kActionWideRight, kIconWideRight, u"", kLabelWord},
      {kKindSideBar, kActionInfo, kIconMenu, u"", kLabelWord},
      // A code no layout uses: nothing to show.
      {kKindSideBar, kActionRotate, kIconNone, u"", kLabelGlyph},
  };
  for (const LabelCase& c : cases) {
    // The panel is never built, because LabelOfCell looks at nothing in it but characterCells.
    Panel panel;
    panel.kind = c.kind;
    panel.characterCells = KindCharacterCells(c.kind);
    const KeyLabel label = LabelOfCell(panel, c.value);
    EXPECT_EQ(label.icon, c.icon) << c.value;
    EXPECT_EQ(label.text, std::u16string(c.text)) << c.value;
    EXPECT_EQ(label.style, c.style) << c.value;
  }
}

TEST(PanelSvg, HasThePanelsSizeAndEscapesItsTexts) {
  const Panel panel = Built(u"NumberCalcul", kSizeMedium);
  const std::string svg = PanelSvg(panel);
  // The size is the panel's last pixel plus one, so 165 x 112 stands for right = 164 and bottom =
  // 111.
  EXPECT_NE(svg.find("width=\"165\" height=\"112\" viewBox=\"0 0 165 112\""), std::string::npos);
  EXPECT_NE(svg.find(">&lt;</text>"), std::string::npos);
  EXPECT_NE(svg.find(">&gt;</text>"), std::string::npos);
  EXPECT_NE(svg.find(">&amp;</text>"), std::string::npos);
  EXPECT_NE(svg.find(">\xE2\x82\xAC</text>"), std::string::npos);  // the euro sign in UTF-8
  // A "<" label written without escaping would look exactly like this and break the XML.
  EXPECT_EQ(svg.find("><</text>"), std::string::npos);
}

// One face per key: the two space cells of the letter grid are one key, the side
// panel's doubled codes one wide key each.
TEST(PanelSvg, DrawsOneFacePerKey) {
  // The expected faces are keys, not cells: PanelSvg marks all cells of a key as covered when it
  // draws the first one, so a key over two cells counts once.
  struct Case {
    const char16_t* name;
    std::size_t faces;
  } cases[] = {{u"LetterNormal", 28}, {u"RightArrows", 7}, {u"SidebarAccents", 5}, {u"SymbolNormal", 10}};
  for (const Case& c : cases) {
    // Every document has one background rectangle, and a split key adds a second one inside its
    // clip path. Ten split keys therefore give 1 + 10 + 10 = 21 rectangles, and taking off 1 and
    // the 10 clip paths leaves 10 faces.
    const std::string svg = PanelSvg(Built(c.name));
    // Less the background and the split keys' clip boxes.
    EXPECT_EQ(Count(svg, "<rect") - 1 - Count(svg, "<clipPath"), c.faces);
  }
}

// The pixels of a drawn mark, as (x, y) from its origin.
std::set<std::pair<int, int>> MarkPixels(char16_t mark, double size) {
  std::set<std::pair<int, int>> pixels;
  for (const MarkBlock& b : MarkBlocks(mark, size)) {
    for (int y = b.top; y < b.top + b.height; ++y)
      for (int x = b.left; x < b.left + b.width; ++x) pixels.insert({x, y});
  }
  return pixels;
}

// The rows a mark's pixels fill, as separate runs of rows: its parts one above another.
int VerticalParts(const std::set<std::pair<int, int>>& pixels) {
  std::set<int> rows;
  for (const auto& p : pixels) rows.insert(p.second);
  int parts = 0, last = 0;
  for (int row : rows) {
    if (parts == 0 || row != last + 1) ++parts;
    last = row;
  }
  return parts;
}

// At the font sizes of the small keyboard's half and full cells, the marks that fonts
// draw alike at a few pixels stay apart: the comma has a tail below the line that the
// full stop has not, and the division sign's dots are apart from its bar. Larger
// sizes keep the font's forms.
TEST(KeyMarks, SmallMarksStayApartAtTheSmallSizes) {
  for (double size : {13.6, 16.5, 22.5}) EXPECT_TRUE(MarkBlocks(u',', size).empty()) << size;
  for (double size : {7.0, 9.3, 11.25}) {
    const char16_t marks[] = {u'.', u',', u':', u';', u'\u00F7'};
    for (std::size_t i = 0; i < std::size(marks); ++i) {
      ASSERT_FALSE(MarkPixels(marks[i], size).empty()) << size;
      for (std::size_t j = i + 1; j < std::size(marks); ++j)
        EXPECT_NE(MarkPixels(marks[i], size), MarkPixels(marks[j], size)) << size << " " << i << " " << j;
    }
    const auto below = [&](char16_t mark) {
      const auto pixels = MarkPixels(mark, size);
      return std::any_of(pixels.begin(), pixels.end(), [](const auto& p) { return p.second >= 0; });
    };
    EXPECT_FALSE(below(u'.')) << size;
    EXPECT_TRUE(below(u',')) << size;
    EXPECT_TRUE(below(u';')) << size;
    EXPECT_EQ(VerticalParts(MarkPixels(u':', size)), 2) << size;
    EXPECT_EQ(VerticalParts(MarkPixels(u'\u00F7', size)), 3) << size;
    EXPECT_TRUE(MarkBlocks(u'+', size).empty());
  }
}

// The small pictures draw those marks as blocks, in the half cells and in full cells
// alike; the medium ones as text.
TEST(PanelSvg, SmallMarksAreDrawnAsBlocksOnTheSmallKeyboard) {
  const char* const marks[] = {">.</text>", ">,</text>", ">:</text>", ">;</text>"};
  const char* const division = ">\xC3\xB7</text>";  // the division sign in UTF-8
  const std::string symbols = PanelSvg(Built(u"SymbolNormal"));
  const std::string punctuation = PanelSvg(Built(u"SymbolPunctuation"));
  const std::string numbers = PanelSvg(Built(u"NumberCalcul"));
  for (const char* text : marks) {
    EXPECT_EQ(symbols.find(text), std::string::npos) << text;
    EXPECT_EQ(punctuation.find(text), std::string::npos) << text;
  }
  EXPECT_EQ(numbers.find(division), std::string::npos);
  EXPECT_NE(numbers.find(">+</text>"), std::string::npos);
  EXPECT_EQ(Count(symbols, "<path d=\"M"), 3u);      // the half cells' , . :
  EXPECT_EQ(Count(punctuation, "<path d=\"M"), 3u);  // the full cells' , . :
  const std::string medium = PanelSvg(Built(u"SymbolNormal", kSizeMedium));
  for (const char* text : {">.</text>", ">,</text>", ">:</text>"})
    EXPECT_NE(medium.find(text), std::string::npos) << text;
  EXPECT_NE(PanelSvg(Built(u"NumberCalcul", kSizeMedium)).find(division), std::string::npos);
}

}  // namespace
}  // namespace zendra
