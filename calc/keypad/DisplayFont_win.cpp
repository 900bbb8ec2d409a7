// Tahoma at a cell size.
#include "calc/keypad/DisplayFont_win.h"

#include <cwchar>

#include "platform/WideText.h"

namespace abacine {
namespace {

// Creates fonts of one typeface from a cell size, either as given, scaled to the screen, or shrunk
// until a text fits. CreateFittedFont hands the fitting code two callbacks, EmInCell and
// MeasureInCell, which share one MeasureContext and thus its single cached font. The font that is
// finally chosen leaves the context and belongs to the caller.
constexpr wchar_t kFontFace[] = L"Tahoma";

// A zero lets Windows pick the width that suits the height. With width 0 and height 18 the result
// is -(18 / 2 - 1) = -8.
LONG LogicalWidth(FontCell cell) {
  if (cell.width == kNaturalWidth) return 0;
  return cell.width != 0 ? -cell.width : -(cell.height / 2 - 1);
}

// The fonts a fit tries, one at a time: the last one made is kept, so measuring its em and
// its width and drawing with it take one font, not three.
struct MeasureContext {
  HDC dc;
  int weight;
  int screenHeight;
  FontCell cell;
  HFONT font;

  HFONT FontFor(FontCell wanted) {
    // The check for a font matters on the first call, when the empty starting cell could equal the
    // wanted one.
    if (font && cell == wanted) return font;
    // A font must not be deleted while it is selected into a DC, so both measuring functions
    // select the old object back before they return.
    if (font) DeleteObject(font);
    cell = wanted;
    font = CreateScaledFont(wanted, weight, screenHeight);
    return font;
  }
  // The font for wanted, now the caller's.
  HFONT Release(FontCell wanted) {
    HFONT kept = FontFor(wanted);
    // The context gives up the handle here, so a later FontFor cannot delete a font the caller now
    // owns.
    font = nullptr;
    return kept;
  }
};

int32_t MeasureInCell(void* context, std::u16string_view text, FontCell cell) {
  auto& m = *static_cast<MeasureContext*>(context);
  HGDIOBJ old = SelectObject(m.dc, m.FontFor(cell));
  std::wstring wide = wide::toWide(text);
  SIZE size{};
  GetTextExtentPoint32W(m.dc, wide.c_str(), static_cast<int>(wide.size()), &size);
  SelectObject(m.dc, old);
  return size.cx;
}

int32_t EmInCell(void* context, FontCell cell) {
  auto& m = *static_cast<MeasureContext*>(context);
  HGDIOBJ old = SelectObject(m.dc, m.FontFor(cell));
  TEXTMETRICW metrics{};
  GetTextMetricsW(m.dc, &metrics);
  SelectObject(m.dc, old);
  // Height without the internal leading is the em size, the part that a negative lfHeight asks
  // for.
  return metrics.tmHeight - metrics.tmInternalLeading;
}

}  // namespace

HFONT CreateDisplayFont(FontCell cell, int weight) {
  LOGFONTW f{};
  // A negative height requests the character height, without the internal leading; a positive one
  // would mean the whole cell and give smaller letters.
  f.lfHeight = -cell.height;
  f.lfWidth = LogicalWidth(cell);
  f.lfWeight = weight;
  f.lfPitchAndFamily = FF_SWISS;
  wcscpy_s(f.lfFaceName, kFontFace);
  return CreateFontIndirectW(&f);
}

HFONT CreateScaledFont(FontCell designCell, int weight, int screenHeight) {
  return CreateDisplayFont(ScaleTextCell(designCell, screenHeight), weight);
}

FittedFont CreateFittedFont(HDC dc, std::u16string_view text, int available, int roomHeight, FontCell start, int weight,
                            int screenHeight) {
  MeasureContext context{dc, weight, screenHeight, FontCell{}, nullptr};
  // The height limit is applied first, so the width fit starts from a cell already chosen for the
  // room's height.
  const FontCell tallest = NoTallerThan(start, roomHeight, FontHeightMeasure{&context, EmInCell});
  FittedText fitted = FitText(text, available, tallest, kSmallestTextHeight, FontMeasure{&context, MeasureInCell});
  return FittedFont{context.Release(fitted.font), wide::toWide(fitted.text)};
}

FittedFont CreateFittedNumber(HDC dc, std::u16string_view fixed, std::u16string_view scientific, int available,
                              int roomHeight, FontCell base, int screenHeight) {
  MeasureContext context{dc, FW_NORMAL, screenHeight, FontCell{}, nullptr};
  // A text that fits keeps the base font itself; the result line's sizes start near it.
  if (MeasureInCell(&context, fixed, base) <= available && EmInCell(&context, base) <= roomHeight)
    return FittedFont{context.Release(base), wide::toWide(fixed)};
  FittedText fitted = FitResult(fixed, scientific, available, base, FontMeasure{&context, MeasureInCell},
                                UnscaleText(roomHeight, screenHeight));
  return FittedFont{context.Release(fitted.font), wide::toWide(fitted.text)};
}

}  // namespace abacine
