// Drawing of the popup list from the geometry its core computes: the 3D frame, the
// "close" row, plain and formula items, the scroll bar with its arrows and box.
#include "calc/shell/PopupDraw_win.h"

#include <algorithm>
#include <string>

#include "calc/engine/LineLayout.h"
#include "calc/keypad/Rect_win.h"
#include "calc/shell/Display_win.h"
#include "calc/shell/LineDrawing_win.h"
#include "platform/WideText.h"

namespace abacine {
namespace {

// Draws the popup list in two stages. PreparePopupList renders the frame, the scroll box and the
// item rows onto three off-screen surfaces, and DrawPopupList then puts them together on a given
// DC with plain copies. Scrolling therefore needs only a new box place and pixel offset, not a new
// rendering. Both stages read the popup state and geometry held by Calculator(), and the first
// must have run, because it creates the surfaces that the second copies from.
constexpr wchar_t kCloseText[] = L"close";
constexpr int kArrowInset = 4;           // first arrow line inside its box
constexpr int kFormulaShiftDesign = 30;  // formula items move left by this (design x)

void Fill(HDC dc, RECT r, COLORREF colour) {
  SetDCBrushColor(dc, colour);
  FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

// Rectangle r of the screen on a surface whose top-left is at (ox, oy).
RECT Local(const Rect& r, int ox, int oy) {
  return RECT{r.left - ox, r.top - oy, r.right - ox, r.bottom - oy};
}

void Polyline3(HDC dc, HPEN pen, POINT a, POINT b, POINT c) {
  HGDIOBJ old = SelectObject(dc, pen);
  POINT points[3] = {a, b, c};
  Polyline(dc, points, 3);
  // The former pen goes back because the caller deletes its pens afterwards, and a pen still
  // selected into a DC must not be deleted.
  SelectObject(dc, old);
}

// A raised box: light left and top, dark right and bottom; sunken swaps the pens.
void Edge3D(HDC dc, RECT r, bool raised) {
  HPEN light = CreatePen(PS_SOLID, 1, kPopupLightEdge);
  HPEN dark = CreatePen(PS_SOLID, 1, kPopupDarkEdge);
  HPEN topLeft = raised ? light : dark, bottomRight = raised ? dark : light;
  Polyline3(dc, topLeft, POINT{r.left, r.bottom - 1}, POINT{r.left, r.top}, POINT{r.right - 1, r.top});
  // GDI leaves out the end point of a line, so the bottom edge runs on to left - 1 to cover the
  // pixel at left. Drawn second, this pair of lines takes the two corners it shares with the other
  // pair.
  Polyline3(dc, bottomRight, POINT{r.right - 1, r.top}, POINT{r.right - 1, r.bottom - 1},
            POINT{r.left - 1, r.bottom - 1});
  DeleteObject(light);
  DeleteObject(dark);
}

// A filled triangle drawn line by line, narrowing by a pixel a side until it closes.
void Arrow(HDC dc, RECT box, bool up) {
  HPEN black = CreatePen(PS_SOLID, 1, kPopupDarkEdge);
  HGDIOBJ old = SelectObject(dc, black);
  int left = box.left + kArrowInset, right = box.right - kArrowInset;
  // Counts the lines the loop draws, so that the triangle sits around the middle. A box from 0 to
  // 17 both ways gives left 4, right 13 and height 5; the up arrow then runs from y 10 to y 6.
  int height = (right - left + 1) / 2;
  int middle = (box.top + box.bottom) / 2;
  int firstY = up ? middle + height / 2 : middle - height / 2;
  for (int line = 0; left < right; ++line, ++left, --right) {
    int y = up ? firstY - line : firstY + line;
    MoveToEx(dc, left, y, nullptr);
    LineTo(dc, right, y);
  }
  SelectObject(dc, old);
  DeleteObject(black);
}

void EnsurePopupSurfaces(CalculatorState& c, HDC like) {
  DrawingState& d = c.drawing;
  const PopupMetrics& m = c.popup.metrics;
  if (!d.popupFrame.dc) CreateSurface(d.popupFrame, like, c.layout.screenWidth + 1, c.layout.screenHeight + 1);
  if (!d.popupBox.dc) CreateSurface(d.popupBox, like, m.scrollWidth, c.layout.screenHeight);
  if (!d.popupItems.dc) CreateSurface(d.popupItems, like, m.itemSurfaceWidth, m.itemSurfaceHeight);
}

void DrawFrame(CalculatorState& c) {
  const PopupListState& p = c.popup;
  const PopupGeometry& g = p.geometry;
  HDC dc = c.drawing.popupFrame.dc;
  int ox = g.whole.left, oy = g.whole.top;
  Fill(dc, RECT{0, 0, Width(g.whole) + 1, Height(g.whole) + 1}, kPopupBackground);
  RECT close = Local(g.closeRow, ox, oy);
  RECT closeText = close;
  closeText.right -= 2;
  DrawFittedText(c, dc, wide::fromWide(kCloseText), FromRect(closeText), kButtonTextFont, FW_BOLD, RGB(0, 0, 0),
                 kPopupBackground, DT_RIGHT | DT_VCENTER);
  Edge3D(dc, close, true);
  Edge3D(dc, Local(g.rowArea, ox, oy), false);
  if (!HasScrollBar(p)) return;
  Fill(dc, Local(g.track, ox, oy), kPopupTrack);
  for (bool up : {true, false}) {
    RECT box = Local(up ? g.upArrow : g.downArrow, ox, oy);
    Edge3D(dc, box, true);
    Arrow(dc, box, up);
  }
}

void DrawScrollBox(CalculatorState& c) {
  const PopupListState& p = c.popup;
  if (!HasScrollBar(p)) return;
  HDC dc = c.drawing.popupBox.dc;
  RECT box{0, 0, Width(p.geometry.track), p.boxLength};
  Fill(dc, box, kPopupBackground);
  Edge3D(dc, box, true);
}

// The plain items' font: half the display text.
FontCell ItemFont(const KeypadLayout& l) {
  return FontCell{kNaturalWidth, l.displayFontHeight / 2};
}

// An item too wide for its row is drawn smaller, down to the smallest legible size, then
// ends in "…".
void DrawPlainItem(CalculatorState& c, HDC dc, int index, RECT row) {
  const PopupListState& p = c.popup;
  std::u16string text(PopupItemText(p, index));
  if (PopupItemMarked(p, index)) text.insert(0, u"*");
  DrawFittedText(c, dc, text, FromRect(row), ItemFont(c.layout), FW_NORMAL, RGB(0, 0, 0), kPopupBackground,
                 DT_LEFT | DT_VCENTER);
}

// A history formula laid out on the white line surface and ANDed into the row.
void DrawFormulaItem(CalculatorState& c, HDC items, int index, RECT row) {
  const PopupListState& p = c.popup;
  HDC line = c.drawing.line.dc;
  int shift = ScaleX(kFormulaShiftDesign, c.layout.screenHeight);
  int rowHeight = row.bottom - row.top;
  Rect rect{0, 0, p.itemWidth + shift, rowHeight};
  PatBlt(line, 0, 0, c.drawing.line.width, rowHeight, WHITENESS);
  LineDrawing drawing = HistoryLineDrawing(c, line);
  DrawTokenLine(drawing, PopupItemText(p, index), rect, RGB(0, 0, 0), RGB(255, 255, 255));
  BitBlt(items, row.left, row.top, p.itemWidth, rowHeight, line, shift, 0, SRCAND);
  if (p.kind == kPopupFormulaItems && PopupItemMarked(p, index))
    PatBlt(items, row.left, row.top, p.itemWidth, rowHeight, DSTINVERT);
}

void DrawItems(CalculatorState& c) {
  const PopupListState& p = c.popup;
  HDC dc = c.drawing.popupItems.dc;
  Fill(dc, RECT{0, 0, c.drawing.popupItems.width, c.drawing.popupItems.height}, kPopupBackground);
  int rows = std::min(p.count, PopupSurfaceRows(p));
  for (int i = 0; i < rows; ++i) {
    RECT row{0, i * p.metrics.rowHeight, p.itemWidth, (i + 1) * p.metrics.rowHeight};
    if (p.kind == kPopupPlainItems)
      DrawPlainItem(c, dc, i, row);
    else
      DrawFormulaItem(c, dc, i, row);
  }
}

}  // namespace

void PreparePopupList(CalculatorState& c, HWND) {
  if (!c.drawing.backBuffer.dc || !c.popup.open) return;
  EnsurePopupSurfaces(c, c.drawing.backBuffer.dc);
  const PopupListState& p = c.popup;
  std::vector<DrawnText>* log = c.drawing.textLog;
  const size_t first = log ? log->size() : 0;
  DrawFrame(c);
  MoveNotes(log, first, p.geometry.whole.left, p.geometry.whole.top);
  DrawScrollBox(c);
  const size_t items = log ? log->size() : 0;
  DrawItems(c);
  MoveNotes(log, items, p.geometry.rowArea.left + 1, p.geometry.rowArea.top + 1 - p.pixelOffset);
}

void DrawPopupList(CalculatorState& c, HWND, HDC dc) {
  const PopupListState& p = c.popup;
  const DrawingState& d = c.drawing;
  if (!p.open || !d.popupFrame.dc) return;
  const PopupGeometry& g = p.geometry;
  BitBlt(dc, g.whole.left, g.whole.top, Width(g.whole) + 1, Height(g.whole) + 1, d.popupFrame.dc, 0, 0, SRCCOPY);
  if (HasScrollBar(p)) {
    Rect box = PopupScrollBoxRect(p);
    BitBlt(dc, box.left, box.top, Width(box), Height(box), d.popupBox.dc, 0, 0, SRCCOPY);
  }
  int left = g.rowArea.left + 1;
  int right = HasScrollBar(p) ? g.scrollBar.left : g.rowArea.right - 1;
  BitBlt(dc, left, g.rowArea.top + 1, std::max(0, right - left), p.visibleHeight, d.popupItems.dc, 0, p.pixelOffset,
         SRCCOPY);
}

}  // namespace abacine
