// The calculator's face: the back buffer and its surfaces, the full redraw, the result
// area, the input line with its caret, and the display font.
#include "calc/shell/Display_win.h"

#include <algorithm>
#include <string>

#include "calc/engine/ErrorCode.h"
#include "calc/engine/Fraction.h"
#include "calc/engine/LineLayout.h"
#include "calc/engine/Memories.h"
#include "calc/engine/NumberFormat.h"
#include "calc/keypad/DisplayFont_win.h"
#include "calc/keypad/Rect_win.h"
#include "calc/keypad/StatusHitAreas.h"
#include "calc/shell/FontCache_win.h"
#include "calc/shell/KeptFace_win.h"
#include "calc/shell/LineDrawing_win.h"
#include "calc/shell/PopupDraw_win.h"
#include "calc/shell/Skin_win.h"
#include "platform/WideText.h"

namespace abacine {
namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr int kNormal = FW_NORMAL;
constexpr int kBold = FW_BOLD;
constexpr int kLineSurfaceHeight = 100;
constexpr int kResultSurfaceHeight = 50;
constexpr int kGroupInsetX = 5;
constexpr int kGroupInsetY = 3;
constexpr int kGroupNameLeading = 2;  // above and below the name at its smallest
constexpr int kTabNameLeft = 18;      // tab 3's name right of its icon
constexpr int kTabNameRight = 6;      // and clear of its white box's round end

// Colour indexes of the skin record, by what they paint here.
enum ColourIndex {
  // Each name's position is its index into the skin record's colours, from 0 here to 7 for
  // kGroupText. Inserting or reordering names would shift the colours of everything after them.
  kDisplayBack,
  kMemoryText,
  kLineText,
  kResultText,
  kBracketText,
  kAngleText,
  kGroupFill,
  kGroupText
};

COLORREF Colour(const CalculatorState& c, ColourIndex i) {
  return static_cast<COLORREF>(c.skin.colours[i]);
}

void Fill(HDC dc, const RECT& r, COLORREF colour) {
  // The stock DC_BRUSH paints in the colour held by the device context, so there is no brush to
  // create or delete for each fill.
  SetDCBrushColor(dc, colour);
  FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

// Notes a text in the face's text log, when there is one.
void LogText(const CalculatorState& c, HDC dc, const std::wstring& text, const RECT& r, TextKind kind) {
  NoteText(c.drawing.textLog, dc, text, r, kind);
}

// Text in the current font, colours and alignment flags of DrawTextW, on back or, with
// kOverPicture, over what is drawn there. Words on a line taller than r keep their letters
// centred in r: DT_VCENTER would centre the whole line, leading included, and cut the
// descenders (digits have none).
void DrawTextIn(const CalculatorState& c, HDC dc, const std::wstring& text, RECT r, COLORREF fore, COLORREF back,
                UINT flags, TextKind kind = TextKind::Words) {
  LogText(c, dc, text, r, kind);
  SetTextColor(dc, fore);
  SetBkColor(dc, back);
  SetBkMode(dc, back == kOverPicture ? TRANSPARENT : OPAQUE);
  flags |= DT_SINGLELINE | DT_NOPREFIX;
  TEXTMETRICW m{};
  if (kind == TextKind::Number || !(flags & DT_VCENTER) || !GetTextMetricsW(dc, &m) || m.tmHeight <= r.bottom - r.top) {
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, flags);
    return;
  }
  const int em = m.tmHeight - m.tmInternalLeading;
  const int width = TextWidth(dc, text);
  const int x = (flags & DT_CENTER)  ? r.left + (r.right - r.left - width) / 2
                : (flags & DT_RIGHT) ? r.right - width
                                     : r.left;
  const int y = r.top + (r.bottom - r.top - em) / 2 - m.tmInternalLeading;
  ExtTextOutW(dc, x, y, ETO_CLIPPED, &r, text.c_str(), static_cast<UINT>(text.size()), nullptr);
}

void SelectFont(CalculatorState& c, HDC dc, int width, int height, int weight) {
  SelectDisplayFont(c, dc, width, height, weight);
}

// Base size of the display text for this screen.
int BaseWidth(const CalculatorState& c) {
  return c.layout.displayFontWidth;
}
int BaseHeight(const CalculatorState& c) {
  return c.layout.displayFontHeight;
}

// Half the display text, for the small labels (angle unit, unit category).
FontCell SmallTextFont(const CalculatorState& c) {
  return FontCell{kNaturalWidth, BaseHeight(c) / 2};
}

// Lays out and draws the input line into the display surface at InputLineRect.
void DrawInputLine(CalculatorState& c) {
  DrawingState& d = c.drawing;
  const Rect& r = c.layout.InputLineRect;
  if (!d.result.dc || !d.display.dc || Width(r) <= 0) return;
  LineDrawing drawing = InputLineDrawing(c, d.result.dc);
  TextMeasure measure = LineMeasure(drawing);
  LineLayout layout = LayoutInputLine(c.engine, LineRect{r.left, r.top, r.right, r.bottom}, measure);
  RECT scratch{0, 0, Width(r), Height(r)};
  Fill(d.result.dc, scratch, Colour(c, kDisplayBack));
  DrawLineBoxes(drawing, layout, r.left, r.top, Colour(c, kLineText), Colour(c, kDisplayBack));
  BitBlt(d.display.dc, r.left, r.top, Width(r), Height(r), d.result.dc, 0, 0, SRCCOPY);
}

// ---- the result area ----

// A surface's dc with the state whose fonts are selected into it: the measures' context.
struct FaceDc {
  CalculatorState* c;
  HDC dc;
};

int32_t MeasureIn(void* context, std::u16string_view text, FontCell font, int weight) {
  const auto& face = *static_cast<FaceDc*>(context);
  SelectFont(*face.c, face.dc, font.width, font.height, weight);
  return TextWidth(face.dc, wide::toWide(text));
}
int32_t MeasureInFont(void* context, std::u16string_view text, FontCell font) {
  return MeasureIn(context, text, font, kNormal);
}
int32_t MeasureInBoldFont(void* context, std::u16string_view text, FontCell font) {
  return MeasureIn(context, text, font, kBold);
}

// The letters' height of a font (its em), as the system made it.
struct EmContext {
  CalculatorState* c;
  HDC dc;
  int weight;
};
int32_t EmHeight(void* context, FontCell font) {
  const auto& e = *static_cast<EmContext*>(context);
  SelectFont(*e.c, e.dc, font.width, font.height, e.weight);
  TEXTMETRICW m{};
  GetTextMetricsW(e.dc, &m);
  return m.tmHeight - m.tmInternalLeading;
}

void DrawMemoryTexts(CalculatorState& c) {
  HDC dc = c.drawing.display.dc;
  for (int button : {kMemoryButtonA, kMemoryButtonB})
    DrawFittedText(c, dc, MemoryButtonText(c.engine, button), MemoryTextPlace(c.layout, button), kStatusFont, kNormal,
                   Colour(c, kMemoryText), Colour(c, kDisplayBack), DT_LEFT | DT_VCENTER);
  DrawFittedText(c, dc, c.engine.line.bracketIndicator, c.layout.StatusSmallRect, kStatusFont, kNormal,
                 Colour(c, kBracketText), Colour(c, kDisplayBack), DT_LEFT | DT_VCENTER);
}

void DrawFraction(CalculatorState& c) {
  HDC dc = c.drawing.display.dc;
  const Rect& r = c.layout.ResultRect;
  FractionTextSet texts = FractionTexts(c.engine.fractionResult.value, c.engine.format.fractionDisplay);
  // The small numbers at two thirds of the display's size, each within its half of the line.
  EmContext em{&c, dc, kBold};
  const FontCell start{kNaturalWidth, BaseHeight(c) * kFractionFontNumerator / kFractionFontDenominator};
  const FontCell small = NoTallerThan(start, Height(r) / 2, FontHeightMeasure{&em, EmHeight});
  const int smallWidth = small.width, smallHeight = small.height;
  SelectFont(c, dc, smallWidth, smallHeight, kBold);
  int denominator = TextWidth(dc, wide::toWide(texts.text[1]));
  int numerator = TextWidth(dc, wide::toWide(texts.text[2]));
  FractionLayout f = LayoutFraction(FractionBox{r.left, r.top, r.right, r.bottom}, denominator, numerator);
  COLORREF fore = Colour(c, kResultText), back = Colour(c, kDisplayBack);
  SelectFont(c, dc, smallWidth, smallHeight, kNormal);
  auto rect = [](const FractionBox& b) { return RECT{b.left, b.top, b.right, b.bottom}; };
  DrawTextIn(c, dc, wide::toWide(texts.text[2]), rect(f.numerator), fore, back, DT_CENTER | DT_VCENTER,
             TextKind::Number);
  DrawTextIn(c, dc, wide::toWide(texts.text[1]), rect(f.denominator), fore, back, DT_CENTER | DT_VCENTER,
             TextKind::Number);
  em.weight = kNormal;
  const FontCell whole =
      NoTallerThan(FontCell{BaseWidth(c), BaseHeight(c)}, Height(r), FontHeightMeasure{&em, EmHeight});
  SelectFont(c, dc, whole.width, whole.height, kNormal);
  DrawTextIn(c, dc, wide::toWide(texts.text[0]), rect(f.whole), fore, back, DT_RIGHT | DT_VCENTER, TextKind::Number);
}

// The result text in the largest font that fits the result line; a number too long for
// it shows in scientific form rather than without its leading digits.
void DrawFittedResult(CalculatorState& c) {
  HDC dc = c.drawing.display.dc;
  const Rect& r = c.layout.ResultRect;
  std::u16string fixed = FormatForDisplay(c.engine, std::u16string(c.engine.resultText));
  std::u16string scientific = FormatForDisplay(c.engine, ScientificResultText(c.engine));
  FaceDc face{&c, dc};
  const FittedText& shown =
      FitResultOnce(c.drawing.resultFit, fixed, scientific, Width(r), FontCell{BaseWidth(c), BaseHeight(c)},
                    FontMeasure{&face, MeasureInFont}, UnscaleText(Height(r), c.layout.screenHeight));
  SelectFont(c, dc, shown.font.width, shown.font.height, kNormal);
  DrawTextIn(c, dc, wide::toWide(shown.text), ToRect(r), Colour(c, kResultText), Colour(c, kDisplayBack),
             DT_RIGHT | DT_VCENTER, TextKind::Number);
}

// ---- the full redraw steps ----

void EnsureSurfaces(CalculatorState& c, HDC like) {
  DrawingState& d = c.drawing;
  int w = c.layout.screenWidth, h = c.layout.screenHeight;
  if (!d.display.dc) {
    CreateSurface(d.display, like, w, h);
    Fill(d.display.dc, RECT{0, 0, w, h}, kWhite);
  }
  if (!d.line.dc) CreateSurface(d.line, like, w, kLineSurfaceHeight);
  // At least as high as the input line, which is taller than that on the large screens.
  if (!d.result.dc)
    CreateSurface(d.result, like, std::max(1, Width(c.layout.DisplayRect)),
                  std::max(kResultSurfaceHeight, Height(c.layout.InputLineRect)));
}

// Copies the skin area at sprite's top-left, sized as target, onto target of the back buffer.
void Overlay(CalculatorState& c, const Rect& target, const Rect& sprite, DWORD operation) {
  DrawingState& d = c.drawing;
  BitBlt(d.backBuffer.dc, target.left, target.top, Width(target), Height(target), d.skin.dc, sprite.left, sprite.top,
         operation);
}

void DrawKeypadOverlays(CalculatorState& c) {
  const KeypadLayout& l = c.layout;
  ButtonId memoryButton = c.engine.memory.buttons.activeButton == 1 ? kButtonMemoryB : kButtonMemoryA;
  Overlay(c, l.ButtonRects[memoryButton], l.MemorySelectedSprite, SRCAND);
  if (c.engine.format.decimalComma) Overlay(c, l.ButtonRects[kButtonPoint], l.CommaKeySprite, SRCCOPY);
  for (int i = 0; i < kDynamicButtonCount; ++i) {
    int function = FunctionOfButton(c.dynamic, kFirstDynamicButton + i);
    if (function >= 0 && function < kFunctionLabelCount)
      Overlay(c, l.ButtonRects[kFirstDynamicButton + i], l.FunctionLabelSprites[function], SRCCOPY);
  }
}

UnitsCanvas UnitsCanvasOf(const CalculatorState& c) {
  const DrawingState& d = c.drawing;
  return UnitsCanvas{d.backBuffer.dc, d.skin.dc, d.line.dc, d.display.dc, d.textLog};
}

void DrawDisplayContents(CalculatorState& c) {
  const KeypadLayout& l = c.layout;
  HDC display = c.drawing.display.dc;
  Fill(display, ToRect(l.DisplayRect), Colour(c, kDisplayBack));
  if (c.engine.unitsMode)
    DrawConvertedValue(UnitsCanvasOf(c), l, c.skin, c.units, c.engine);
  else
    DrawResultArea(c);
  DrawInputLine(c);
  BitBlt(c.drawing.backBuffer.dc, l.DisplayRect.left, l.DisplayRect.top, Width(l.DisplayRect), Height(l.DisplayRect),
         display, l.DisplayRect.left, l.DisplayRect.top, SRCAND);
}

void DrawAngle(CalculatorState& c) {
  if (c.engine.unitsMode) return;
  DrawFittedText(c, c.drawing.backBuffer.dc, c.engine.angleUnit == kAngleRadians ? u"Rad" : u"Deg",
                 c.layout.AngleButtonRect, SmallTextFont(c), kNormal, Colour(c, kAngleText), Colour(c, kDisplayBack),
                 DT_CENTER | DT_VCENTER);
}

void DrawGroup(CalculatorState& c) {
  const KeypadLayout& l = c.layout;
  HDC back = c.drawing.backBuffer.dc;
  RECT group = ToRect(l.ButtonRects[kButtonGroup]);
  // On the small screens the inset gives way so that the name keeps a legible size.
  const int room = ScaleText(kSmallestTextHeight, l.screenHeight) + kGroupNameLeading;
  const int insetY =
      std::min(ScaleY(kGroupInsetY, l.screenHeight), std::max<int>(0, (group.bottom - group.top - room) / 2));
  InflateRect(&group, -ScaleX(kGroupInsetX, l.screenHeight), -insetY);
  Fill(back, group, Colour(c, kGroupFill));
  DrawFittedText(c, back, GroupName(c.dynamic, c.dynamic.currentGroup),
                 Rect{group.left, group.top, group.right, group.bottom}, kButtonTextFont, kBold, Colour(c, kGroupText),
                 Colour(c, kGroupFill), DT_CENTER | DT_VCENTER);
}

// Tab 3's name box: the skin's white box right of its icon, a picture pixel below the
// tab's top and above its bottom.
Rect TabNameRect(const KeypadLayout& l) {
  const Rect& tab = l.TabRects[kUnitsTab];
  const int pixel = ChooseSkinPicture(l.screenHeight).factor;
  return Rect{tab.left + ScaleX(kTabNameLeft, l.screenHeight), tab.top + pixel,
              tab.right - ScaleX(kTabNameRight, l.screenHeight), tab.bottom - pixel};
}

// Beside a face narrower than the screen (landscape) the skin's background colour
// continues, and the top strip in its own colour.
void FillBesideFace(CalculatorState& c) {
  DrawingState& d = c.drawing;
  const int faceWidth = std::min(d.skin.width, c.layout.screenWidth);
  if (faceWidth >= c.layout.screenWidth) return;
  Fill(d.backBuffer.dc, RECT{faceWidth, 0, c.layout.screenWidth, c.layout.screenHeight}, d.dialogBackground);
  int stripBottom = 0;
  for (const Rect& tab : c.layout.TabRects) stripBottom = std::max(stripBottom, tab.bottom);
  const COLORREF strip = faceWidth > 0 && d.skin.dc ? GetPixel(d.skin.dc, faceWidth - 1, stripBottom / 2) : CLR_INVALID;
  if (strip != CLR_INVALID) Fill(d.backBuffer.dc, RECT{faceWidth, 0, c.layout.screenWidth, stripBottom}, strip);
}

// What changes only with the skin, the screen, the mode and the keypad's settings: the
// skin, the display's white (or the units boxes), the keys' overlays, the tab and group
// names. The group button lies outside the display.
void DrawBackground(CalculatorState& c) {
  DrawingState& d = c.drawing;
  const KeypadLayout& l = c.layout;
  BitBlt(d.backBuffer.dc, 0, 0, l.screenWidth, l.screenHeight, d.skin.dc, 0, 0, SRCCOPY);
  FillBesideFace(c);
  if (c.engine.unitsMode)
    DrawUnitsFrame(UnitsCanvasOf(c), l, c.skin, c.units);
  else
    Fill(d.backBuffer.dc, ToRect(l.DisplayRect), kWhite);
  DrawKeypadOverlays(c);
  DrawFittedText(c, d.backBuffer.dc, c.units.categoryName, TabNameRect(l), SmallTextFont(c), kNormal, kBlack,
                 kOverPicture, DT_CENTER | DT_VCENTER);
  DrawGroup(c);
}

}  // namespace

namespace {

// text fitted to r as DrawFittedText draws it, measured on dc.
FittedText FitFaceText(CalculatorState& c, HDC dc, std::u16string_view text, const Rect& r, FontCell start,
                       int weight) {
  const TextFitKey key{std::u16string(text), Width(r), Height(r), start, weight, c.layout.screenHeight};
  return FitTextOnce(c.drawing.textFits, key, [&] {
    FaceDc face{&c, dc};
    FontMeasure measure{&face, weight == kBold ? MeasureInBoldFont : MeasureInFont};
    EmContext em{&c, dc, weight};
    FontCell tallest = NoTallerThan(start, Height(r), FontHeightMeasure{&em, EmHeight});
    return FitText(text, Width(r), tallest, kSmallestTextHeight, measure);
  });
}

}  // namespace

int32_t MeasureStatusLabel(CalculatorState& c, HDC dc, std::u16string_view text, std::u16string_view label,
                           const Rect& place) {
  const FittedText fitted = FitFaceText(c, dc, text, place, kStatusFont, kNormal);
  FaceDc face{&c, dc};
  return MeasureInFont(&face, label, fitted.font);
}

FittedText DrawFittedText(CalculatorState& c, HDC dc, std::u16string_view text, const Rect& r, FontCell start,
                          int weight, COLORREF fore, COLORREF back, UINT flags) {
  const FittedText fitted = FitFaceText(c, dc, text, r, start, weight);
  SelectFont(c, dc, fitted.font.width, fitted.font.height, weight);
  DrawTextIn(c, dc, wide::toWide(fitted.text), ToRect(r), fore, back, flags);
  return fitted;
}

void DrawResultArea(CalculatorState& c) {
  if (!c.drawing.display.dc) return;
  DrawMemoryTexts(c);
  HDC dc = c.drawing.display.dc;
  if (c.engine.errorCode >= kFirstMessageCode) {
    DrawFittedText(c, dc, ErrorMessage(c.engine.errorCode), c.layout.ResultRect, kErrorFont, kNormal,
                   Colour(c, kResultText), Colour(c, kDisplayBack), DT_RIGHT | DT_VCENTER);
  } else if (c.engine.format.fractionDisplay == kFractionMixed ||
             c.engine.format.fractionDisplay == kFractionImproper) {
    DrawFraction(c);
  } else {
    DrawFittedResult(c);
  }
}

void RedrawAll(CalculatorState& c, HDC dc, HWND window) {
  DrawingState& d = c.drawing;
  if (!d.backBuffer.dc) return;
  if (!d.skin.dc) LoadSkin(c, window);
  if (!DrawKeptFace(c)) {
    ComposeFace(c, window);
    KeepFace(c);
  }
  const KeypadLayout& l = c.layout;
  BitBlt(dc, 0, 0, l.screenWidth, l.screenHeight, d.backBuffer.dc, 0, 0, SRCCOPY);
}

void ComposeFace(CalculatorState& c, HWND window) {
  DrawingState& d = c.drawing;
  EnsureSurfaces(c, d.backBuffer.dc);
  if (!DrawKeptBackground(c)) {
    DrawBackground(c);
    KeepBackground(c);
  }
  DrawDisplayContents(c);
  DrawAngle(c);
  if (c.popup.open) DrawPopupList(c, window, d.backBuffer.dc);
}

void BlinkCaret(CalculatorState& c, HWND window) {
  DrawingState& d = c.drawing;
  if (!d.backBuffer.dc || c.pen.selectionState != SelectionState::None) return;
  const Rect& r = c.layout.InputLineRect;
  HDC screen = GetDC(window);
  BitBlt(screen, r.left, r.top, Width(r), Height(r), d.backBuffer.dc, r.left, r.top, SRCCOPY);
  Rect caret = CaretRect(c.engine.line, r);
  if (ToggleCaret(c.caret) && caret.right > caret.left)
    PatBlt(screen, caret.left, caret.top, Width(caret), Height(caret), DSTINVERT);
  ReleaseDC(window, screen);
}

void RedrawInputLine(CalculatorState& c, HWND window) {
  DrawingState& d = c.drawing;
  if (!d.backBuffer.dc || !d.display.dc) return;
  DrawInputLine(c);
  const Rect& r = c.layout.InputLineRect;
  BitBlt(d.backBuffer.dc, r.left, r.top, Width(r), Height(r), d.display.dc, r.left, r.top, SRCCOPY);
  const PenState& pen = c.pen;
  if (pen.selectionState != SelectionState::None) {
    int from = std::max(std::min(pen.selectionStartX, pen.selectionEndX), r.left);
    int to = std::min(std::max(pen.selectionStartX, pen.selectionEndX), r.right);
    if (to > from) PatBlt(d.backBuffer.dc, from, r.top, to - from, Height(r), DSTINVERT);
  }
  HDC screen = GetDC(window);
  BitBlt(screen, r.left, r.top, Width(r), Height(r), d.backBuffer.dc, r.left, r.top, SRCCOPY);
  ReleaseDC(window, screen);
}

void ReleaseDrawing(CalculatorState& c) {
  DrawingState& d = c.drawing;
  for (Surface* s : {&d.backBuffer, &d.display, &d.line, &d.result, &d.popupFrame, &d.popupBox, &d.popupItems})
    ReleaseSurface(*s);
  ReleaseKeptFace(c);
  ReleaseDisplayFonts(d);
  d.resultFit = ResultFitMemo{};
  ReleaseRateTable(c.rateTable);
  ReleaseSkins(c);
}

}  // namespace abacine
