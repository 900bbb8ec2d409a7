// The message box's wrapping, caption and size, with a font of 6 pixels per character.
#include "platform/shell/MessageBoxLayout.h"

#include <gtest/gtest.h>

namespace msgbox {
namespace {

constexpr std::int32_t kCharWidth = 6;

class FixedWidth : public TextWidth {
 public:
  std::int32_t Of(std::u16string_view text) const override {
    return static_cast<std::int32_t>(text.size()) * kCharWidth;
  }
};

using Lines = std::vector<std::u16string>;

TEST(WrapText, BreaksAtBlanksThenInsideLongWords) {
  struct Row {
    const char16_t* text;
    std::int32_t columns;  // the width in characters
    Lines expected;
  };
  const Row rows[] = {
      {u"short", 10, {u"short"}},
      {u"", 10, {u""}},
      {u"one two three four", 10, {u"one two", u"three four"}},
      {u"one two   three", 7, {u"one two", u"three"}},  // blanks at a break dropped
      {u"abcdefghijklmnopqrstuvwxy", 10, {u"abcdefghij", u"klmnopqrst", u"uvwxy"}},
      {u"a abcdefghijklmn", 10, {u"a", u"abcdefghij", u"klmn"}},
      {u"line\r\nnext\rthird\nlast", 10, {u"line", u"next", u"third", u"last"}},
      {u"ends\n", 10, {u"ends", u""}},
      {u"wide", 0, {u"w", u"i", u"d", u"e"}},                 // at least one character a line
      {u"ab\U0001F600cd", 3, {u"ab", u"\U0001F600c", u"d"}},  // a pair stays whole
  };
  for (const Row& r : rows) {
    EXPECT_EQ(WrapText(r.text, r.columns * kCharWidth, FixedWidth()), r.expected) << r.columns;
  }
}

TEST(FitCaption, ShortensWithAnEllipsis) {
  struct Row {
    const char16_t* caption;
    std::int32_t columns;
    const char16_t* expected;
  };
  const Row rows[] = {
      {u"Zendra", 6, u"Zendra"},
      {u"Invalid slide definition", 24, u"Invalid slide definition"},
      {u"Invalid slide definition", 10, u"Invalid s\u2026"},
      {u"Invalid slide definition", 9, u"Invalid\u2026"},  // no blank before the ellipsis
      {u"Caption", 0, u"\u2026"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(FitCaption(r.caption, r.columns * kCharWidth, FixedWidth()), r.expected) << r.columns;
  }
}

constexpr BoxMetrics kMetrics{13, 6, 60, 20, 6, 8, 30, 16, 30};

TEST(LayOutBox, FitsTheVisibleArea) {
  struct Row {
    std::u16string text;
    const char16_t* caption;
    std::int32_t buttons, areaWidth, areaHeight;
    std::int32_t width, height;
    std::size_t lines;
    bool scrolls;
  };
  const std::u16string token(501, u'x');
  const Row rows[] = {
      // A short text: as wide as the text (or the buttons, or the caption) needs.
      {u"Saved", u"Zendra", 1, 240, 320, 8 + 72, 13 + 18 + 20 + 30, 1, false},
      {u"Saved", u"A much longer caption here", 1, 240, 320, 26 * 6 + 30, 81, 1, false},
      {u"Saved", u"Zendra", 3, 240, 320, 8 + 12 + 3 * 60 + 12, 81, 1, false},
      // Long texts wrap at the area's width: 240 - 8 - 12 leaves 36 characters a line;
      // the box is as wide as its widest line, "If you want to activate your custom".
      {u"If you want to activate your custom slides, choose Customization in the options", u"Zendra", 1, 240, 320,
       8 + 12 + 35 * 6, 3 * 13 + 68, 3, false},
      // Taller than the area: it scrolls, its lines leave room for the scroll bar.
      {token, u"Invalid slide definition", 1, 240, 200, 240, 200, 15, true},
      // Three buttons narrower than 60 share what a narrow area leaves.
      {u"x", u"", 3, 120, 320, 119, 81, 1, false},
  };
  for (const Row& r : rows) {
    const BoxLayout box =
        LayOutBox(r.text, r.caption, r.buttons, r.areaWidth, r.areaHeight, kMetrics, FixedWidth(), FixedWidth());
    EXPECT_EQ(box.width, r.width) << box.lines[0].size();
    EXPECT_EQ(box.height, r.height) << r.width;
    EXPECT_EQ(box.lines.size(), r.lines) << r.width;
    EXPECT_EQ(box.scrolls, r.scrolls) << r.width;
    EXPECT_LE(box.buttonsLeft + r.buttons * box.buttonWidth + (r.buttons - 1) * kMetrics.buttonGap,
              box.width - kMetrics.frameWidth);
    EXPECT_LE(FixedWidth().Of(box.caption) + kMetrics.captionExtra, box.width) << r.width;
  }
}

}  // namespace
}  // namespace msgbox
