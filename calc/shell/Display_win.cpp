// The calculator's face: the back buffer and its surfaces, the full redraw, the result
// area, the input line with its caret, and the display font.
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
#include "calc/shell/CalculatorWindow_win.h"
#include "calc/shell/LineDrawing_win.h"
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

int Width(const Rect& r) {
  return r.right - r.left;
}
int Height(const Rect& r) {
  return r.bottom - r.top;
}

void Fill(HDC dc, const RECT& r, COLORREF colour) {
  SetDCBrushColor(dc, colour);
  FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

int TextWidth(HDC dc, const std::wstring& text) {
  SIZE size{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  return size.cx;
}

// Notes a text in the face's text log, when there is one.
void LogText(HDC dc, const std::wstring& text, const RECT& r, TextKind kind) {
  NoteText(Calculator().drawing.textLog, dc, text, r, kind);
}

// Text in the current font, colours and alignment flags of DrawTextW, on back or, with
// kOverPicture, over what is drawn there. Words on a line taller than r keep their letters
// centred in r: DT_VCENTER would centre the whole line, leading included, and cut the
// descenders (digits have none).
void DrawTextIn(HDC dc, const std::wstring& text, RECT r, COLORREF fore, COLORREF back, UINT flags,
                TextKind kind = TextKind::Words) {
  LogText(dc, text, r, kind);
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

void SelectFont(HDC dc, int width, int height, int weight) {
  SelectDisplayFont(dc, width, height, weight);
}

// Base size of the display text for this screen.
int BaseWidth() {
  return Calculator().layout.displayFontWidth;
}
int BaseHeight() {
  return Calculator().layout.displayFontHeight;
}

// Half the display text, for the small labels (angle unit, unit category).
FontCell SmallTextFont() {
  return FontCell{kNaturalWidth, BaseHeight() / 2};
}

// Lays out and draws the input line into the display surface at InputLineRect.
void DrawInputLine() {
  CalculatorState& c = Calculator();
  DrawingState& d = c.drawing;
  const Rect& r = c.layout.InputLineRect;
  if (!d.result.dc || !d.display.dc || Width(r) <= 0) return;
  LineDrawing drawing = InputLineDrawing(d.result.dc);
  TextMeasure measure = LineMeasure(drawing);
  LineLayout layout = LayoutInputLine(c.engine, LineRect{r.left, r.top, r.right, r.bottom}, measure);
  RECT scratch{0, 0, Width(r), Height(r)};
  Fill(d.result.dc, scratch, Colour(c, kDisplayBack));
  DrawLineBoxes(drawing, layout, r.left, r.top, Colour(c, kLineText), Colour(c, kDisplayBack));
  BitBlt(d.display.dc, r.left, r.top, Width(r), Height(r), d.result.dc, 0, 0, SRCCOPY);
}

// ---- the result area ----

int32_t MeasureIn(void* context, std::u16string_view text, FontCell font, int weight) {
  HDC dc = static_cast<HDC>(context);
  SelectFont(dc, font.width, font.height, weight);
  return TextWidth(dc, wide::toWide(text));
}
int32_t MeasureInFont(void* context, std::u16string_view text, FontCell font) {
  return MeasureIn(context, text, font, kNormal);
}
int32_t MeasureInBoldFont(void* context, std::u16string_view text, FontCell font) {
  return MeasureIn(context, text, font, kBold);
}

// The letters' height of a font (its em), as the system made it.
struct EmContext {
  HDC dc;
  int weight;
};
int32_t EmHeight(void* context, FontCell font) {
  const auto& e = *static_cast<EmContext*>(context);
  SelectFont(e.dc, font.width, font.height, e.weight);
  TEXTMETRICW m{};
  GetTextMetricsW(e.dc, &m);
  return m.tmHeight - m.tmInternalLeading;
}

void DrawMemoryTexts() {
  CalculatorState& c = Calculator();
  HDC dc = c.drawing.display.dc;
  for (int button : {kMemoryButtonA, kMemoryButtonB})
    DrawFittedText(dc, MemoryButtonText(c.engine, button), MemoryTextPlace(c.layout, button), kStatusFont, kNormal,
                   Colour(c, kMemoryText), Colour(c, kDisplayBack), DT_LEFT | DT_VCENTER);
  DrawFittedText(dc, c.engine.line.bracketIndicator, c.layout.StatusSmallRect, kStatusFont, kNormal,
                 Colour(c, kBracketText), Colour(c, kDisplayBack), DT_LEFT | DT_VCENTER);
}

void DrawFraction() {
  CalculatorState& c = Calculator();
  HDC dc = c.drawing.display.dc;
  const Rect& r = c.layout.ResultRect;
  FractionTextSet texts = FractionTexts(c.engine.fractionResult.value, c.engine.format.fractionDisplay);
  // The small numbers at two thirds of the display's size, each within its half of the line.
  EmContext em{dc, kBold};
  const FontCell start{kNaturalWidth, BaseHeight() * kFractionFontNumerator / kFractionFontDenominator};
  const FontCell small = NoTallerThan(start, Height(r) / 2, FontHeightMeasure{&em, EmHeight});
  const int smallWidth = small.width, smallHeight = small.height;
  SelectFont(dc, smallWidth, smallHeight, kBold);
  int denominator = TextWidth(dc, wide::toWide(texts.text[1]));
  int numerator = TextWidth(dc, wide::toWide(texts.text[2]));
  FractionLayout f = LayoutFraction(FractionBox{r.left, r.top, r.right, r.bottom}, denominator, numerator);
  COLORREF fore = Colour(c, kResultText), back = Colour(c, kDisplayBack);
  SelectFont(dc, smallWidth, smallHeight, kNormal);
  auto rect = [](const FractionBox& b) { return RECT{b.left, b.top, b.right, b.bottom}; };
  DrawTextIn(dc, wide::toWide(texts.text[2]), rect(f.numerator), fore, back, DT_CENTER | DT_VCENTER, TextKind::Number);
  DrawTextIn(dc, wide::toWide(texts.text[1]), rect(f.denominator), fore, back, DT_CENTER | DT_VCENTER,
             TextKind::Number);
  em.weight = kNormal;
  const FontCell whole = NoTallerThan(FontCell{BaseWidth(), BaseHeight()}, Height(r), FontHeightMeasure{&em, EmHeight});
  SelectFont(dc, whole.width, whole.height, kNormal);
  DrawTextIn(dc, wide::toWide(texts.text[0]), rect(f.whole), fore, back, DT_RIGHT | DT_VCENTER, TextKind::Number);
}

// The result text in the largest font that fits the result line; a number too long for
// it shows in scientific form rather than without its leading digits.
void DrawFittedResult() {
  CalculatorState& c = Calculator();
  HDC dc = c.drawing.display.dc;
  const Rect& r = c.layout.ResultRect;
  std::u16string fixed = FormatForDisplay(c.engine, std::u16string(c.engine.resultText));
  std::u16string scientific = FormatForDisplay(c.engine, ScientificResultText(c.engine));
  const FittedText& shown =
      FitResultOnce(c.drawing.resultFit, fixed, scientific, Width(r), FontCell{BaseWidth(), BaseHeight()},
                    FontMeasure{dc, MeasureInFont}, UnscaleText(Height(r), c.layout.screenHeight));
  SelectFont(dc, shown.font.width, shown.font.height, kNormal);
  DrawTextIn(dc, wide::toWide(shown.text), ToRect(r), Colour(c, kResultText), Colour(c, kDisplayBack),
             DT_RIGHT | DT_VCENTER, TextKind::Number);
}

// ---- the full redraw steps ----

void EnsureSurfaces(HDC like) {
  CalculatorState& c = Calculator();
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
void Overlay(const Rect& target, const Rect& sprite, DWORD operation) {
  DrawingState& d = Calculator().drawing;
  BitBlt(d.backBuffer.dc, target.left, target.top, Width(target), Height(target), d.skin.dc, sprite.left, sprite.top,
         operation);
}

void DrawKeypadOverlays() {
  CalculatorState& c = Calculator();
  const KeypadLayout& l = c.layout;
  ButtonId memoryButton = c.engine.memory.buttons.activeButton == 1 ? kButtonMemoryB : kButtonMemoryA;
  Overlay(l.ButtonRects[memoryButton], l.MemorySelectedSprite, SRCAND);
  if (c.engine.format.decimalComma) Overlay(l.ButtonRects[kButtonPoint], l.CommaKeySprite, SRCCOPY);
  for (int i = 0; i < kDynamicButtonCount; ++i) {
    int function = FunctionOfButton(c.dynamic, kFirstDynamicButton + i);
    if (function >= 0 && function < kFunctionLabelCount)
      Overlay(l.ButtonRects[kFirstDynamicButton + i], l.FunctionLabelSprites[function], SRCCOPY);
  }
}

UnitsCanvas UnitsCanvasOf(const CalculatorState& c) {
  const DrawingState& d = c.drawing;
  return UnitsCanvas{d.backBuffer.dc, d.skin.dc, d.line.dc, d.display.dc, d.textLog};
}

void DrawDisplayContents() {
  CalculatorState& c = Calculator();
  const KeypadLayout& l = c.layout;
  HDC display = c.drawing.display.dc;
  Fill(display, ToRect(l.DisplayRect), Colour(c, kDisplayBack));
  if (c.engine.unitsMode)
    DrawConvertedValue(UnitsCanvasOf(c), l, c.skin, c.units, c.engine);
  else
    DrawResultArea();
  DrawInputLine();
  BitBlt(c.drawing.backBuffer.dc, l.DisplayRect.left, l.DisplayRect.top, Width(l.DisplayRect), Height(l.DisplayRect),
         display, l.DisplayRect.left, l.DisplayRect.top, SRCAND);
}

void DrawAngle() {
  CalculatorState& c = Calculator();
  if (c.engine.unitsMode) return;
  DrawFittedText(c.drawing.backBuffer.dc, c.engine.angleUnit == kAngleRadians ? u"Rad" : u"Deg",
                 c.layout.AngleButtonRect, SmallTextFont(), kNormal, Colour(c, kAngleText), Colour(c, kDisplayBack),
                 DT_CENTER | DT_VCENTER);
}

void DrawGroup() {
  CalculatorState& c = Calculator();
  const KeypadLayout& l = c.layout;
  HDC back = c.drawing.backBuffer.dc;
  RECT group = ToRect(l.ButtonRects[kButtonGroup]);
  // On the small screens the inset gives way so that the name keeps a legible size.
  const int room = ScaleText(kSmallestTextHeight, l.screenHeight) + kGroupNameLeading;
  const int insetY =
      std::min(ScaleY(kGroupInsetY, l.screenHeight), std::max<int>(0, (group.bottom - group.top - room) / 2));
  InflateRect(&group, -ScaleX(kGroupInsetX, l.screenHeight), -insetY);
  Fill(back, group, Colour(c, kGroupFill));
  DrawFittedText(back, GroupName(c.dynamic, c.dynamic.currentGroup),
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
void FillBesideFace() {
  CalculatorState& c = Calculator();
  DrawingState& d = c.drawing;
  const int faceWidth = std::min(d.skin.width, c.layout.screenWidth);
  if (faceWidth >= c.layout.screenWidth) return;
  Fill(d.backBuffer.dc, RECT{faceWidth, 0, c.layout.screenWidth, c.layout.screenHeight}, d.dialogBackground);
  int stripBottom = 0;
  for (const Rect& tab : c.layout.TabRects) stripBottom = std::max(stripBottom, tab.bottom);
  const COLORREF strip = faceWidth > 0 && d.skin.dc ? GetPixel(d.skin.dc, faceWidth - 1, stripBottom / 2) : CLR_INVALID;
  if (strip != CLR_INVALID) Fill(d.backBuffer.dc, RECT{faceWidth, 0, c.layout.screenWidth, stripBottom}, strip);
}

void ReleaseFont(void* font) {
  DeleteObject(static_cast<HFONT>(font));
}

// Deletes the kept fonts; none stays selected in a surface.
void ReleaseDisplayFonts(DrawingState& d) {
  HGDIOBJ stock = GetStockObject(SYSTEM_FONT);
  for (Surface* s : {&d.backBuffer, &d.display, &d.line, &d.result, &d.popupFrame, &d.popupItems})
    if (s->dc) SelectObject(s->dc, stock);
  ClearFonts(d.fonts, ReleaseFont);
}

// What changes only with the skin, the screen, the mode and the keypad's settings: the
// skin, the display's white (or the units boxes), the keys' overlays, the tab and group
// names. The group button lies outside the display.
void DrawBackground() {
  CalculatorState& c = Calculator();
  DrawingState& d = c.drawing;
  const KeypadLayout& l = c.layout;
  BitBlt(d.backBuffer.dc, 0, 0, l.screenWidth, l.screenHeight, d.skin.dc, 0, 0, SRCCOPY);
  FillBesideFace();
  if (c.engine.unitsMode)
    DrawUnitsFrame(UnitsCanvasOf(c), l, c.skin, c.units);
  else
    Fill(d.backBuffer.dc, ToRect(l.DisplayRect), kWhite);
  DrawKeypadOverlays();
  DrawFittedText(d.backBuffer.dc, c.units.categoryName, TabNameRect(l), SmallTextFont(), kNormal, kBlack, kOverPicture,
                 DT_CENTER | DT_VCENTER);
  DrawGroup();
}

}  // namespace

namespace {

// text fitted to r as DrawFittedText draws it, measured on dc.
FittedText FitFaceText(HDC dc, std::u16string_view text, const Rect& r, FontCell start, int weight) {
  const TextFitKey key{std::u16string(text), Width(r), Height(r), start, weight, Calculator().layout.screenHeight};
  return FitTextOnce(Calculator().drawing.textFits, key, [&] {
    FontMeasure measure{dc, weight == kBold ? MeasureInBoldFont : MeasureInFont};
    EmContext em{dc, weight};
    FontCell tallest = NoTallerThan(start, Height(r), FontHeightMeasure{&em, EmHeight});
    return FitText(text, Width(r), tallest, kSmallestTextHeight, measure);
  });
}

}  // namespace

int32_t MeasureStatusLabel(HDC dc, std::u16string_view text, std::u16string_view label, const Rect& place) {
  const FittedText fitted = FitFaceText(dc, text, place, kStatusFont, kNormal);
  return MeasureInFont(dc, label, fitted.font);
}

FittedText DrawFittedText(HDC dc, std::u16string_view text, const Rect& r, FontCell start, int weight, COLORREF fore,
                          COLORREF back, UINT flags) {
  const FittedText fitted = FitFaceText(dc, text, r, start, weight);
  SelectFont(dc, fitted.font.width, fitted.font.height, weight);
  DrawTextIn(dc, wide::toWide(fitted.text), ToRect(r), fore, back, flags);
  return fitted;
}

HFONT MakeDisplayFont(int width, int height, int weight) {
  DrawingState& d = Calculator().drawing;
  const FontCell cell = ScaleTextCell(FontCell{width, height}, Calculator().layout.screenHeight);
  FontKey key{cell.width, cell.height, weight};
  if (void* kept = FindFont(d.fonts, key)) return static_cast<HFONT>(kept);
  if (d.fonts.count >= kFontCacheSize) ReleaseDisplayFonts(d);
  HFONT font = CreateDisplayFont(cell, weight);
  if (font && !KeepFont(d.fonts, key, font)) {
    DeleteObject(font);
    return nullptr;
  }
  return font;
}

void SelectDisplayFont(HDC dc, int width, int height, int weight) {
  HFONT font = MakeDisplayFont(width, height, weight);
  if (font && GetCurrentObject(dc, OBJ_FONT) != font) SelectObject(dc, font);
}

void DrawResultArea() {
  CalculatorState& c = Calculator();
  if (!c.drawing.display.dc) return;
  DrawMemoryTexts();
  HDC dc = c.drawing.display.dc;
  if (c.engine.errorCode >= kFirstMessageCode) {
    DrawFittedText(dc, ErrorMessage(c.engine.errorCode), c.layout.ResultRect, kErrorFont, kNormal,
                   Colour(c, kResultText), Colour(c, kDisplayBack), DT_RIGHT | DT_VCENTER);
  } else if (c.engine.format.fractionDisplay == kFractionMixed ||
             c.engine.format.fractionDisplay == kFractionImproper) {
    DrawFraction();
  } else {
    DrawFittedResult();
  }
}

void RedrawAll(HDC dc, HWND window) {
  CalculatorState& c = Calculator();
  DrawingState& d = c.drawing;
  if (!d.backBuffer.dc) return;
  if (!d.skin.dc) LoadSkin(window);
  if (!DrawKeptFace()) {
    ComposeFace(window);
    KeepFace();
  }
  const KeypadLayout& l = c.layout;
  BitBlt(dc, 0, 0, l.screenWidth, l.screenHeight, d.backBuffer.dc, 0, 0, SRCCOPY);
}

void ComposeFace(HWND window) {
  CalculatorState& c = Calculator();
  DrawingState& d = c.drawing;
  EnsureSurfaces(d.backBuffer.dc);
  if (!DrawKeptBackground()) {
    DrawBackground();
    KeepBackground();
  }
  DrawDisplayContents();
  DrawAngle();
  if (c.popup.open) DrawPopupList(window, d.backBuffer.dc);
}

void BlinkCaret(HWND window) {
  CalculatorState& c = Calculator();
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

void RedrawInputLine(HWND window) {
  CalculatorState& c = Calculator();
  DrawingState& d = c.drawing;
  if (!d.backBuffer.dc || !d.display.dc) return;
  DrawInputLine();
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

void ReleaseDrawing() {
  DrawingState& d = Calculator().drawing;
  for (Surface* s : {&d.backBuffer, &d.display, &d.line, &d.result, &d.popupFrame, &d.popupBox, &d.popupItems})
    ReleaseSurface(*s);
  ReleaseKeptFace();
  ClearFonts(d.fonts, ReleaseFont);
  d.resultFit = ResultFitMemo{};
  ReleaseRateTable(Calculator().rateTable);
  ReleaseSkins();
}

}  // namespace abacine
