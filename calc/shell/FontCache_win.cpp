// The kept display fonts, created through the face's font maker.
#include "calc/shell/FontCache_win.h"

#include "calc/keypad/DisplayFont_win.h"
#include "calc/shell/CalculatorState_win.h"

namespace abacine {
namespace {

void ReleaseFont(void* font) {
  DeleteObject(static_cast<HFONT>(font));
}

}  // namespace

HFONT MakeDisplayFont(CalculatorState& c, int width, int height, int weight) {
  DrawingState& d = c.drawing;
  // The key holds the scaled cell, so requests that scale to the same cell and weight share one
  // font.
  const FontCell cell = ScaleTextCell(FontCell{width, height}, c.layout.screenHeight);
  FontKey key{cell.width, cell.height, weight};
  if (void* kept = FindFont(d.fonts, key)) return static_cast<HFONT>(kept);
  // A 33rd distinct font empties the whole table, which makes room for KeepFont below but deletes
  // the handles returned earlier.
  if (d.fonts.count >= kFontCacheSize) ReleaseDisplayFonts(d);
  HFONT font = CreateDisplayFont(cell, weight);
  if (font && !KeepFont(d.fonts, key, font)) {
    DeleteObject(font);
    return nullptr;
  }
  return font;
}

void SelectDisplayFont(CalculatorState& c, HDC dc, int width, int height, int weight) {
  HFONT font = MakeDisplayFont(c, width, height, weight);
  // Without a font the dc keeps the one it has.
  if (font && GetCurrentObject(dc, OBJ_FONT) != font) SelectObject(dc, font);
}

void ReleaseDisplayFonts(DrawingState& d) {
  HGDIOBJ stock = GetStockObject(SYSTEM_FONT);
  // A font must not be deleted while selected into a dc, so the stock font takes its place first.
  for (Surface* s : {&d.backBuffer, &d.display, &d.line, &d.result, &d.popupFrame, &d.popupItems})
    if (s->dc) SelectObject(s->dc, stock);
  ClearFonts(d.fonts, ReleaseFont);
}

}  // namespace abacine
