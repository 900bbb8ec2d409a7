// Fixed faces of the calculator and the pixels of their full redraw.
#include "calc/shell/bench/FaceStates_win.h"

#include <algorithm>
#include <string_view>

#include "calc/engine/ErrorCode.h"
#include "calc/keypad/PopupActions.h"
#include "calc/shell/CalculatorState_win.h"
#include "calc/shell/Display_win.h"
#include "calc/shell/MainWindow_win.h"
#include "calc/shell/Skin_win.h"

namespace abacine {
namespace {

// The face name "7+7+7" in FaceStates spells out this count, so the two change together.
constexpr int kSumTerms = 3;

// Handles what is already queued and returns as soon as the queue is empty, so a message posted by
// one step is handled before the next step starts.
void Pump() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

LPARAM Centre(const Rect& r) {
  return MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

// SendMessageW returns only after the window has handled each half of the tap; Pump then deals
// with whatever the handling posted.
void Tap(HWND window, const Rect& r) {
  SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, Centre(r));
  SendMessageW(window, WM_LBUTTONUP, 0, Centre(r));
  Pump();
}

// The rectangle is looked up at each tap, so taps follow a layout that a test has replaced.
void TapButton(HWND window, ButtonId button) {
  Tap(window, Calculator().layout.ButtonRects[button]);
}

// Writes the engine's result buffer directly, with no evaluation or formatting. Longer text is cut
// to kLineChars - 1 characters, which leaves room for the terminator.
void SetResult(std::u16string_view text) {
  char16_t* out = Calculator().engine.resultText;
  std::size_t n = std::min(text.size(), static_cast<std::size_t>(kLineChars - 1));
  std::copy_n(text.begin(), n, out);
  out[n] = u'\0';
}

void TypeSum(HWND window) {
  for (int i = 0; i < kSumTerms; ++i) {
    // A plus goes before each term but the first: 7, +, 7, +, 7.
    if (i > 0) TapButton(window, kButtonPlus);
    TapButton(window, kButtonDigitZero + 7);
  }
}

void OpenList(int32_t id) {
  KeypadContext context = PenContext(Calculator());
  OpenPopup(context, id);
  Pump();
}

void Cleared(HWND window) {
  ResetFace(window);
}
void SumInLine(HWND window) {
  ResetFace(window);
  TypeSum(window);
}
void Evaluated(HWND window) {
  SumInLine(window);
  TapButton(window, kButtonEvaluate);
}
// Results of growing length: each takes one more step of the shrink-to-fit sizes, the
// last is cut at the smallest.
void Result12(HWND window) {
  ResetFace(window);
  SetResult(u"123456789012");
}
void Result18(HWND window) {
  ResetFace(window);
  SetResult(u"-1.23456789012E-15");
}
void Result26(HWND window) {
  ResetFace(window);
  SetResult(u"12345678901234567890123456");
}
void Result60(HWND window) {
  ResetFace(window);
  SetResult(u"123456789012345678901234567890123456789012345678901234567890");
}
// Same length as Result12 in other glyphs: a measure kept for the wrong text shows.
void ResultWide12(HWND window) {
  ResetFace(window);
  SetResult(u"WWWWWWWWWWWW");
}
// The code is set after the reset, which would zero it.
void Error(HWND window) {
  ResetFace(window);
  Calculator().engine.errorCode = kFirstMessageCode;
}
// 2.75 has both a whole part and a fraction, 2 and 3/4, so the mixed form has both to show.
void MixedFraction(HWND window) {
  ResetFace(window);
  Calculator().engine.format.fractionDisplay = kFractionMixed;
  Calculator().engine.fractionResult.value = 2.75;
}
void CommaMemoryBRadians(HWND window) {
  ResetFace(window);
  EngineState& e = Calculator().engine;
  e.format.decimalComma = 1;
  e.memory.buttons.activeButton = kMemoryButtonB;
  e.angleUnit = kAngleRadians;
  SetResult(u"3,5");
}
// The reset inside Evaluated empties the history before the sum is typed, so the list holds
// nothing older than this sum.
void OpenHistoryList(HWND window) {
  Evaluated(window);
  OpenList(kPopupHistory);
}
void OpenToolsList(HWND window) {
  ResetFace(window);
  OpenList(kPopupTools);
}
void NextGroup(HWND window) {
  ResetFace(window);
  Calculator().dynamic.currentGroup = 1;
}
// The tab tap switches units mode over, so it enters the mode only because ResetFace has just left
// it.
void InUnitsMode(HWND window) {
  ResetFace(window);
  Tap(window, Calculator().layout.TabRects[kUnitsTab]);
  TapButton(window, kButtonDigitZero + 5);
}

}  // namespace

// Built at the first call and kept. Each apply function starts with ResetFace, directly or through
// SumInLine, so the faces can be set in any order; the window test also takes the first entry as
// its plain face.
const std::vector<FaceState>& FaceStates() {
  static const std::vector<FaceState> states = {
      {"cleared", Cleared},
      {"7+7+7 in the line", SumInLine},
      {"7+7+7=", Evaluated},
      {"result of 12 characters", Result12},
      {"result of 18 characters", Result18},
      {"result of 26 characters", Result26},
      {"result of 60 characters", Result60},
      {"result of 12 wide letters", ResultWide12},
      {"error message", Error},
      {"mixed fraction", MixedFraction},
      {"comma, memory b, radians", CommaMemoryBRadians},
      {"second group", NextGroup},
      {"history list", OpenHistoryList},
      {"tools list", OpenToolsList},
      {"units mode", InUnitsMode},
  };
  return states;
}

// The order matters: the popup closes before any tap, units mode ends before Clear is tapped, and
// the settings are written after the taps. The result text is left to the Clear button, so a state
// that changes another setting needs it put back here.
void ResetFace(HWND window) {
  CalculatorState& c = Calculator();
  KeypadContext context = PenContext(Calculator());
  ClosePopup(context);
  // Tapped only when the mode is on, since the same tap would otherwise turn it on.
  if (c.engine.unitsMode) Tap(window, c.layout.TabRects[kUnitsTab]);
  TapButton(window, kButtonClear);
  EngineState& e = c.engine;
  e.errorCode = 0;
  e.format.fractionDisplay = kFractionOff;
  e.format.decimalComma = 0;
  e.memory.buttons.activeButton = kMemoryButtonA;
  e.angleUnit = kAngleDegrees;
  e.history = HistoryRing{};  // the history list shows the same entries every time
  c.dynamic.currentGroup = 0;
  Pump();
}

// The size comes from the layout, not the back buffer: a 240 x 240 layout gives 57600 pixels even
// when the buffer is larger. If a GDI object can't be made, the pixels all stay 0.
std::vector<uint32_t> RenderFace(HWND window) {
  const CalculatorState& c = Calculator();
  int w = c.layout.screenWidth, h = c.layout.screenHeight;
  HDC dc = GetDC(window);
  RedrawAll(Calculator(), dc, window);
  ReleaseDC(window, dc);

  std::vector<uint32_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = w;
  info.bmiHeader.biHeight = -h;  // top row first
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP copy = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HDC copyDc = CreateCompatibleDC(c.drawing.backBuffer.dc);
  if (copy && bits && copyDc) {
    HGDIOBJ old = SelectObject(copyDc, copy);
    BitBlt(copyDc, 0, 0, w, h, c.drawing.backBuffer.dc, 0, 0, SRCCOPY);
    // GDI may batch the BitBlt, so it is flushed before the bitmap's memory is read directly.
    GdiFlush();
    const auto* from = static_cast<const uint32_t*>(bits);
    // The top byte carries no colour in this format and is masked off, so that it can't make equal
    // faces differ.
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = from[i] & 0xFFFFFFu;
    // A bitmap can't be deleted while it is selected into a device context.
    SelectObject(copyDc, old);
  }
  if (copyDc) DeleteDC(copyDc);
  if (copy) DeleteObject(copy);
  return pixels;
}

uint64_t PixelHash(const std::vector<uint32_t>& pixels) {
  uint64_t hash = 14695981039346656037ull;
  for (uint32_t p : pixels) {
    // Bytes go in lowest first by shifting, whatever their order in memory: 0x00123456 feeds 56,
    // 34, 12, 00.
    for (int shift = 0; shift < 32; shift += 8) {
      hash ^= (p >> shift) & 0xFFu;
      hash *= 1099511628211ull;
    }
  }
  return hash;
}

}  // namespace abacine
