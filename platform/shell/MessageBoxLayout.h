// The handheld message box's layout: its text wrapped at the width the screen leaves,
// over-long words broken, a long caption shortened with "…", and the box's size.
// Standard headers only; the window code measures text through TextWidth.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace msgbox {

// Measures a run of text in pixels in the box's font.
class TextWidth {
 public:
  virtual ~TextWidth() = default;
  virtual std::int32_t Of(std::u16string_view text) const = 0;
};

// Breaks text into lines no wider than maxWidth: at blanks where a line can break,
// inside a word that alone is wider. CR LF, CR and LF end a line; blanks at a break
// are dropped. At least one character goes on each line, however narrow maxWidth is.
std::vector<std::u16string> WrapText(std::u16string_view text, std::int32_t maxWidth, const TextWidth& width);

// The caption as it is when it fits maxWidth, else cut with "…" so that it does.
std::u16string FitCaption(std::u16string_view caption, std::int32_t maxWidth, const TextWidth& width);

// Sizes of the box's parts, in pixels.
struct BoxMetrics {
  std::int32_t lineHeight;
  std::int32_t margin;       // around the text and the buttons, and between them
  std::int32_t buttonWidth;  // the narrowest button
  std::int32_t buttonHeight;
  std::int32_t buttonGap;    // between two buttons
  std::int32_t frameWidth;   // the window's frame beside the client area, both sides
  std::int32_t frameHeight;  // caption and frame above and below the client area
  std::int32_t scrollBarWidth;
  std::int32_t captionExtra;  // the caption bar's room besides its text (frame, close button)
};

struct BoxLayout {
  std::int32_t width;  // the window, frame included
  std::int32_t height;
  std::int32_t textWidth;  // the text area in the client area, at (margin, margin)
  std::int32_t textHeight;
  bool scrolls;  // the text is taller than its area: it gets a scroll bar
  std::vector<std::u16string> lines;
  std::u16string caption;    // fitted to the caption bar
  std::int32_t buttonWidth;  // each button's
  std::int32_t buttonsLeft;  // in the client area; the row's top is textHeight + 2 * margin
};

// Lays out a box with the text, the caption and buttonCount buttons inside a visible
// area of areaWidth x areaHeight: as wide as its text, buttons and caption need, but no
// wider and no taller than the area; the text wrapped to what the area leaves and
// scrolling when it is taller than that; the caption shortened to what the box has.
BoxLayout LayOutBox(std::u16string_view text, std::u16string_view caption, std::int32_t buttonCount,
                    std::int32_t areaWidth, std::int32_t areaHeight, const BoxMetrics& metrics, const TextWidth& width,
                    const TextWidth& captionWidth);

}  // namespace msgbox
