// Wrapping, caption fitting and sizing of the handheld message box.
#include "platform/shell/MessageBoxLayout.h"

#include <algorithm>

namespace msgbox {
namespace {

// Turns the message box's text, caption and button count into wrapped lines and pixel sizes,
// without touching a window. WrapText splits the text at line ends and fills each line as far as
// it fits. LayOutBox settles the button width first, wraps the text, wraps it again when a scroll
// bar takes room, and only then fixes the box's width, which FitCaption needs.
constexpr char16_t kEllipsis[] = u"\u2026";

bool IsBlank(char16_t c) {
  return c == u' ' || c == u'\t';
}

bool IsLowSurrogate(char16_t c) {
  return c >= 0xDC00 && c <= 0xDFFF;
}

std::u16string_view TrimEnd(std::u16string_view s) {
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// The end of the longest run from the start of s that fits: at least one character,
// never between the halves of a surrogate pair.
std::size_t FittingEnd(std::u16string_view s, std::int32_t maxWidth, const TextWidth& width) {
  std::size_t end = 1;
  while (end < s.size() && width.Of(s.substr(0, end + 1)) <= maxWidth) ++end;
  // A cut before a low surrogate steps back one unit, from 2 to 1, or takes the whole pair when
  // stepping back would leave nothing.
  if (end < s.size() && IsLowSurrogate(s[end])) end = end > 1 ? end - 1 : end + 1;
  return end;
}

void WrapParagraph(std::u16string_view s, std::int32_t maxWidth, const TextWidth& width,
                   std::vector<std::u16string>& lines) {
  if (s.empty()) {
    lines.emplace_back();
    return;
  }
  while (!s.empty()) {
    const std::size_t fit = FittingEnd(s, maxWidth, width);
    std::size_t next = fit;
    if (fit < s.size()) {
      // Starting at s[fit] keeps a word that fits exactly whole: "ab cd" with room for two
      // characters breaks at index 2. A blank at index 0 does not count, as the line would be
      // empty, so the cut stays at fit.
      std::size_t blank = fit;  // the last place to break: a blank at or before the end
      while (blank > 0 && !IsBlank(s[blank])) --blank;
      if (blank > 0) next = blank;
    }
    lines.emplace_back(TrimEnd(s.substr(0, next)));
    s.remove_prefix(next);
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  }
}

std::int32_t WidestLine(const std::vector<std::u16string>& lines, const TextWidth& width) {
  std::int32_t widest = 0;
  for (const std::u16string& line : lines) widest = std::max(widest, width.Of(line));
  return widest;
}

}  // namespace

std::vector<std::u16string> WrapText(std::u16string_view text, std::int32_t maxWidth, const TextWidth& width) {
  std::vector<std::u16string> lines;
  std::size_t start = 0;
  // Runs one step past the end so that the last paragraph is wrapped too. Empty text therefore
  // gives one empty line.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != u'\r' && text[i] != u'\n') continue;
    WrapParagraph(text.substr(start, i - start), maxWidth, width, lines);
    if (i + 1 < text.size() && text[i] == u'\r' && text[i + 1] == u'\n') ++i;
    start = i + 1;
  }
  return lines;
}

std::u16string FitCaption(std::u16string_view caption, std::int32_t maxWidth, const TextWidth& width) {
  if (width.Of(caption) <= maxWidth) return std::u16string(caption);
  std::size_t n = caption.size();
  std::u16string cut;
  // With n at 0 only the ellipsis is left, and it is returned even if it is too wide.
  do {
    --n;
    if (n > 0 && IsLowSurrogate(caption[n])) --n;
    cut = std::u16string(TrimEnd(caption.substr(0, n))) + kEllipsis;
  } while (n > 0 && width.Of(cut) > maxWidth);
  return cut;
}

BoxLayout LayOutBox(std::u16string_view text, std::u16string_view caption, std::int32_t buttonCount,
                    std::int32_t areaWidth, std::int32_t areaHeight, const BoxMetrics& m, const TextWidth& width,
                    const TextWidth& captionWidth) {
  BoxLayout box{};
  const std::int32_t count = std::max<std::int32_t>(buttonCount, 1);
  const std::int32_t clientMax = std::max<std::int32_t>(areaWidth - m.frameWidth, 2 * m.margin + 1);
  const std::int32_t textMax = clientMax - 2 * m.margin;
  // Buttons shrink to share the row: three in 220 pixels with gaps of 6 get at most (220 - 12) / 3
  // = 69 each.
  box.buttonWidth = std::max<std::int32_t>(1, std::min(m.buttonWidth, (textMax - (count - 1) * m.buttonGap) / count));
  const std::int32_t row = count * box.buttonWidth + (count - 1) * m.buttonGap;

  box.lines = WrapText(text, textMax, width);
  box.textHeight = static_cast<std::int32_t>(box.lines.size()) * m.lineHeight;
  // At least one line of text keeps its room, however low the area is.
  const std::int32_t room = std::max(m.lineHeight, areaHeight - m.frameHeight - 3 * m.margin - m.buttonHeight);
  if (box.textHeight > room) {
    box.scrolls = true;
    box.lines = WrapText(text, std::max<std::int32_t>(1, textMax - m.scrollBarWidth), width);
    box.textHeight = room;
  }
  box.textWidth = std::min(textMax, WidestLine(box.lines, width) + (box.scrolls ? m.scrollBarWidth : 0));

  // Caption text of 100, extra of 40 and frame of 6 ask for a client width of 134; the window is
  // then 140 and FitCaption gets exactly 100.
  const std::int32_t captionWant = captionWidth.Of(caption) + m.captionExtra - m.frameWidth;
  const std::int32_t client =
      std::min(clientMax, std::max({box.textWidth + 2 * m.margin, row + 2 * m.margin, captionWant}));
  box.width = client + m.frameWidth;
  box.height = box.textHeight + 3 * m.margin + m.buttonHeight + m.frameHeight;
  box.buttonsLeft = (client - row) / 2;
  box.caption = FitCaption(caption, box.width - m.captionExtra, captionWidth);
  return box;
}

}  // namespace msgbox
