// Draws a panel as SVG from its tables: the same row and column spans, insets and key
// extents that the hit test and the pressed-key inversion use.
#include "tools/zendra-pictures/PictureSvg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "keyboard/client/Keys.h"
#include "platform/Utf8Text.h"
#include "tools/zendra-pictures/KeyIcons.h"
#include "tools/zendra-pictures/KeyLabels.h"
#include "tools/zendra-pictures/KeyMarks.h"
#include "tools/zendra-pictures/PicturePalette.h"

namespace zendra {
namespace {

// Label sizes as parts of the height of a plain row.
constexpr double kGlyphSize = 0.75;
constexpr double kWordSize = 0.56;
constexpr double kCodeSize = 0.44;
constexpr double kHalfGlyphSize = 0.62;
constexpr double kIconSize = 0.66;         // of the key face's smaller side
constexpr double kStrokeWidth = 1.0 / 13;  // of the row height, in pixels
constexpr double kMinStroke = 1.1;
constexpr double kBaselineDrop = 0.36;  // baseline below the centre, of the font size
constexpr double kAdvance = 0.62;       // rough width of a character, of the font size
constexpr double kTextMargin = 2.0;     // pixels kept free at each side of a text
constexpr double kMarkSize = 1.35;      // a spacing mark on a wide key, of the glyph size

// Spacing marks, which sit high or low on the line: the height of their middle above
// the baseline in the label font, of the font size. Drawn larger and centred on the
// wide keys that type them.
struct MarkCentre {
  char16_t mark;
  double centre;
};
constexpr MarkCentre kMarkCentres[] = {
    {0x0027, 0.63}, {0x0022, 0.63},  {0x0060, 0.70}, {0x005E, 0.60}, {0x007E, 0.32}, {0x00B0, 0.62},
    {0x00B4, 0.70}, {0x00B8, -0.10}, {0x00A8, 0.68}, {0x02C6, 0.68}, {0x02DC, 0.68},
};

std::string Number(double v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2f", v);
  std::string s = buffer;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}

std::string Colour(Rgb c) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X", c.r, c.g, c.b);
  return buffer;
}

// UTF-8 with the XML special characters escaped; unpaired surrogates are dropped.
std::string XmlText(const std::u16string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      continue;
    }
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&apos;";
        break;
      default:
        utf8::AppendUtf8(out, c);
    }
  }
  return out;
}

struct Box {
  double left, top, width, height;
  double CentreX() const { return left + width / 2; }
  double CentreY() const { return top + height / 2; }
};

// Pixel bounds are inclusive; the box covers whole pixels.
Box BoxOf(const PixelRect& r) {
  return Box{double(r.left), double(r.top), double(r.right - r.left + 1), double(r.bottom - r.top + 1)};
}

void AppendRect(std::string& svg, const Box& b, Rgb fill) {
  svg += "<rect x=\"" + Number(b.left) + "\" y=\"" + Number(b.top) + "\" width=\"" + Number(b.width) + "\" height=\"" +
         Number(b.height) + "\" fill=\"" + Colour(fill) + "\" shape-rendering=\"crispEdges\"/>\n";
}

// A text centred on (x, y), made smaller until it fits the width.
void AppendText(std::string& svg, const std::u16string& text, double x, double y, double size, double width, Rgb ink,
                bool bold = false) {
  const double room = std::max(width - 2 * kTextMargin, 1.0);
  const double wanted = static_cast<double>(text.size()) * kAdvance * size;
  if (text.size() > 1 && wanted > room) size *= room / wanted;
  svg += "<text x=\"" + Number(x) + "\" y=\"" + Number(y + kBaselineDrop * size) + "\" font-family=\"" + kLabelFont +
         "\" font-size=\"" + Number(size) + (bold ? "\" font-weight=\"bold" : "") +
         "\" text-anchor=\"middle\" fill=\"" + Colour(ink) + "\">" + XmlText(text) + "</text>\n";
}

// How far to move a span so that it lies inside [low, high), when it fits.
double Inside(double first, double last, double low, double high) {
  if (first < low) return low - first;
  if (last > high) return std::max(high - last, low - first);
  return 0;
}

struct MarkBounds {
  double left = 0, top = 0, right = 0, bottom = 0;
};

MarkBounds BoundsOf(const std::vector<MarkBlock>& blocks) {
  MarkBounds m;
  for (const MarkBlock& b : blocks) {
    m.left = std::min<double>(m.left, b.left);
    m.top = std::min<double>(m.top, b.top);
    m.right = std::max<double>(m.right, b.left + b.width);
    m.bottom = std::max<double>(m.bottom, b.top + b.height);
  }
  return m;
}

// A text centred on (x, y); a mark of the drawn ones as its blocks on whole pixels,
// moved inside the key's face when it would reach over its edge.
void AppendGlyph(std::string& svg, const std::u16string& text, double x, double y, double size, const Box& face,
                 Rgb ink, bool bold = false) {
  const std::vector<MarkBlock> blocks = text.size() == 1 ? MarkBlocks(text[0], size) : std::vector<MarkBlock>();
  if (blocks.empty()) return AppendText(svg, text, x, y, size, face.width, ink, bold);
  const MarkBounds m = BoundsOf(blocks);
  double originX = std::floor(x);
  double baseline = std::floor(y + kBaselineDrop * size + 0.5);
  originX += Inside(originX + m.left, originX + m.right, face.left, face.left + face.width);
  baseline += Inside(baseline + m.top, baseline + m.bottom, face.top, face.top + face.height);
  std::string path;
  for (const MarkBlock& b : blocks) {
    path += "M" + Number(originX + b.left) + " " + Number(baseline + b.top) + "h" + Number(b.width) + "v" +
            Number(b.height) + "h" + Number(-b.width) + "z";
  }
  svg += "<path d=\"" + path + "\" fill=\"" + Colour(ink) + "\" shape-rendering=\"crispEdges\"/>\n";
}

void AppendIcon(std::string& svg, KeyIcon icon, const Box& face, double rowHeight, Rgb ink) {
  const char* path = IconPath(icon);
  if (path == nullptr) return;
  const double scale = std::min(face.width, face.height) * kIconSize / kIconBox;
  const double stroke = std::max(rowHeight * kStrokeWidth, kMinStroke) / scale;
  svg += "<path d=\"" + std::string(path) + "\" transform=\"translate(" + Number(face.CentreX()) + " " +
         Number(face.CentreY()) + ") scale(" + Number(scale) + ")\" fill=\"none\" stroke=\"" + Colour(ink) +
         "\" stroke-width=\"" + Number(stroke) + "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n";
}

double StyleSize(LabelStyle style) {
  if (style == kLabelWord) return kWordSize;
  if (style == kLabelCode) return kCodeSize;
  return kGlyphSize;
}

// A spacing mark's middle above the baseline, or false when the text is no mark.
bool FindMarkCentre(const std::u16string& text, double* centre) {
  if (text.size() != 1) return false;
  for (const MarkCentre& m : kMarkCentres) {
    if (m.mark != text[0]) continue;
    *centre = m.centre;
    return true;
  }
  return false;
}

void AppendLabel(std::string& svg, const KeyLabel& label, const Box& face, double rowHeight, bool wideKey) {
  if (label.icon != kIconNone) {
    AppendIcon(svg, label.icon, face, rowHeight, kInkColour);
    return;
  }
  double centre = 0;
  if (wideKey && label.style == kLabelGlyph && FindMarkCentre(label.text, &centre)) {
    const double size = rowHeight * kGlyphSize * kMarkSize;
    AppendText(svg, label.text, face.CentreX(), face.CentreY() + (centre - kBaselineDrop) * size, size, face.width,
               kInkColour);
    return;
  }
  AppendGlyph(svg, label.text, face.CentreX(), face.CentreY(), rowHeight * StyleSize(label.style), face, kInkColour);
}

// A split key: the 45-degree line from the cell's lower left corner that the hit test
// uses, map A's character above it and map B's below.
void AppendHalfCellKey(std::string& svg, const Panel& panel, std::int32_t cell, const Box& face, double rowHeight,
                       std::int32_t clipId) {
  const std::int32_t row = cell / panel.columns;
  const std::int32_t column = cell % panel.columns;
  const double x0 = panel.left + panel.columnTable[column].first;
  const double y0 = panel.top + panel.rowTable[row].last + 1;
  const double reach = face.width + face.height;
  const std::string id = "split" + std::to_string(clipId);
  svg += "<clipPath id=\"" + id + "\"><rect x=\"" + Number(face.left) + "\" y=\"" + Number(face.top) + "\" width=\"" +
         Number(face.width) + "\" height=\"" + Number(face.height) + "\"/></clipPath>\n";
  svg += "<line x1=\"" + Number(x0) + "\" y1=\"" + Number(y0) + "\" x2=\"" + Number(x0 + reach) + "\" y2=\"" +
         Number(y0 - reach) + "\" stroke=\"" + Colour(kDiagonalColour) + "\" stroke-width=\"1\" clip-path=\"url(#" +
         id + ")\"/>\n";
  const double size = rowHeight * kHalfGlyphSize;
  const KeyLabel upper = LabelOfCell(panel, panel.mapA[cell]);
  const KeyLabel lower = LabelOfCell(panel, panel.mapB[cell]);
  AppendGlyph(svg, upper.text, face.left + face.width * 0.30, face.top + face.height * 0.34, size, face, kInkColour,
              true);
  AppendGlyph(svg, lower.text, face.left + face.width * 0.72, face.top + face.height * 0.72, size, face,
              kSecondInkColour, true);
}

// Marks every cell of the key as drawn.
void Cover(const Panel& panel, const KeySpan& span, bool* covered) {
  for (std::int32_t r = span.firstRow; r <= span.lastRow; ++r) {
    for (std::int32_t c = span.firstColumn; c <= span.lastColumn; ++c) covered[r * panel.columns + c] = true;
  }
}

}  // namespace

std::string PanelSvg(const Panel& panel) {
  const std::int32_t width = panel.right + 1;
  const std::int32_t height = panel.bottom + 1;
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) + "\" height=\"" +
                    std::to_string(height) + "\" viewBox=\"0 0 " + std::to_string(width) + " " +
                    std::to_string(height) + "\">\n";
  AppendRect(svg, Box{0, 0, double(width), double(height)}, kGapColour);
  if (panel.mapA == nullptr || panel.rows <= 1) return svg + "</svg>\n";
  const double rowHeight = panel.rowTable[1].last - panel.rowTable[1].first + 1;
  bool covered[kMaxPanelCells] = {};
  const std::int32_t cells = std::min(panel.rows * panel.columns, kMaxPanelCells);
  for (std::int32_t cell = 0; cell < cells; ++cell) {
    if (covered[cell]) continue;
    const KeySpan span = KeyExtent(panel, cell);
    Cover(panel, span, covered);
    const Box face = BoxOf(KeyRectangle(panel, cell));
    AppendRect(svg, face, KeyFaceColour(panel.kind));
    if (panel.halfCells != 0) {
      AppendHalfCellKey(svg, panel, cell, face, rowHeight, cell);
    } else {
      const bool wide = span.lastColumn > span.firstColumn || span.lastRow > span.firstRow;
      AppendLabel(svg, LabelOfCell(panel, panel.mapA[cell]), face, rowHeight, wide);
    }
  }
  return svg + "</svg>\n";
}

}  // namespace zendra
