// Token lines on a device context: measuring and drawing laid-out tokens.
#include "calc/shell/LineDrawing_win.h"

#include <string>

#include "calc/shell/Display_win.h"
#include "platform/WideText.h"

namespace abacine {
namespace {

// Measures and draws lines of tokens in two font sizes. A LineDrawing carries the device context
// and both sizes; LineMeasure passes it to the layout as the context of MeasureToken, and
// DrawLineBoxes then paints the resulting boxes. Measuring and drawing both choose their font
// here, so the widths the layout reserved match the text drawn. DrawTokenLine joins the two steps
// for one history entry.
void SelectLineFont(const LineDrawing& d, FontSize size) {
  if (size == FontSize::Full)
    SelectDisplayFont(*d.calculator, d.dc, d.fullWidth, d.fullHeight, FW_NORMAL);
  else
    SelectDisplayFont(*d.calculator, d.dc, d.halfWidth, d.halfHeight, FW_NORMAL);
}

int32_t MeasureToken(void* context, std::u16string_view text, FontSize size) {
  auto& d = *static_cast<LineDrawing*>(context);
  if (text.empty()) return 0;
  SelectLineFont(d, size);
  std::wstring wide = wide::toWide(text);
  SIZE extent{};
  GetTextExtentPoint32W(d.dc, wide.c_str(), static_cast<int>(wide.size()), &extent);
  return extent.cx;
}

void DrawIn(HDC dc, std::u16string_view text, RECT r, COLORREF fore, COLORREF back, UINT flags) {
  std::wstring wide = wide::toWide(text);
  SetTextColor(dc, fore);
  SetBkColor(dc, back);
  SetBkMode(dc, TRANSPARENT);
  DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &r, flags | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
}

}  // namespace

LineDrawing InputLineDrawing(CalculatorState& c, HDC dc) {
  const KeypadLayout& l = c.layout;
  // The half height is cut to a whole number: a display height of 25 gives 12.
  return LineDrawing{&c, dc, l.displayFontWidth, l.displayFontHeight, kNaturalWidth, l.displayFontHeight / 2};
}

LineDrawing HistoryLineDrawing(CalculatorState& c, HDC dc) {
  const KeypadLayout& l = c.layout;
  // Integer division rounds down: a 12 by 24 base gives 8 by 16, and the raised height below
  // becomes 16 * 2 / 3 = 10.
  int w = l.displayFontWidth * 2 / 3, h = l.displayFontHeight * 2 / 3;
  // Cells narrower than that run the digits together ("3" reads "]"): the font's own width.
  if (w < kSmallestTextWidth) w = kNaturalWidth;
  return LineDrawing{&c, dc, w, h, kNaturalWidth, h * 2 / 3};
}

// The result keeps a pointer to drawing, which must outlive each use of the measure.
TextMeasure LineMeasure(LineDrawing& drawing) {
  return TextMeasure{&drawing, MeasureToken};
}

void DrawLineBoxes(const LineDrawing& drawing, const LineLayout& layout, int originX, int originY, COLORREF fore,
                   COLORREF back) {
  HDC dc = drawing.dc;
  for (const TokenBox& t : layout.boxes) {
    RECT clip{t.clipped.left - originX, t.clipped.top - originY, t.clipped.right - originX, t.clipped.bottom - originY};
    if (clip.right <= clip.left) continue;
    // The token's own text takes textWidth and the raised text gets the rest: a box from 10 to 40
    // with textWidth 20 puts the text at 10 to 30 and the raised part at 30 to 40.
    RECT text{t.box.left - originX, t.box.top - originY, t.box.left - originX + t.textWidth, t.box.bottom - originY};
    // The surfaces carry no clip region of their own: clear the token's clip afterwards
    // (restoring a saved DC state costs far more under Wine).
    IntersectClipRect(dc, clip.left, clip.top, clip.right, clip.bottom);
    SelectLineFont(drawing, t.display.size);
    DrawIn(dc, t.display.text, text, fore, back, DT_CENTER | (t.display.size == FontSize::Full ? DT_BOTTOM : DT_TOP));
    if (!t.display.raised.empty()) {
      RECT raised{text.right, text.top, t.box.right - originX, text.bottom};
      SelectLineFont(drawing, FontSize::Half);
      DrawIn(dc, t.display.raised, raised, fore, back, DT_LEFT | DT_TOP);
    }
    // IntersectClipRect can only shrink the region, so without this the next token would be cut to
    // its overlap with this one.
    SelectClipRgn(dc, nullptr);
  }
}

void DrawTokenLine(LineDrawing& drawing, std::u16string_view text, const Rect& rect, COLORREF fore, COLORREF back) {
  TextMeasure measure = LineMeasure(drawing);
  // The rectangle is already in device context coordinates, hence the zero origin when drawing.
  LineLayout layout = LayoutHistoryLine(text, LineRect{rect.left, rect.top, rect.right, rect.bottom}, measure,
                                        drawing.calculator->engine.format.decimalComma != 0);
  DrawLineBoxes(drawing, layout, 0, 0, fore, back);
}

}  // namespace abacine
