// The pen handling's effects carried out on the main window and its surfaces.
#include "calc/shell/WindowEffects_win.h"

#include "calc/shell/CalculatorState_win.h"
#include "calc/shell/Display_win.h"
#include "calc/shell/LineDrawing_win.h"
#include "calc/shell/PopupDraw_win.h"
#include "calc/shell/Skin_win.h"

namespace abacine {
namespace {

// Turns effect requests into GDI calls, window messages or calls to the free drawing functions,
// reading the window handle and surfaces from the shared calculator state each time. Changes reach
// the user by two routes: some are drawn straight on the window and leave the back buffer as it
// was, others are composed in the back buffer and then copied out. Copies whose source surface has
// no device context yet are skipped. A popup list has to be prepared before it is shown.
DWORD RasterOf(SkinBlend blend) {
  return blend == SkinBlend::And ? SRCAND : SRCCOPY;
}

// Copies r of the back buffer to the screen.
void ShowBackBuffer(const CalculatorState& c, const Rect& r) {
  const DrawingState& d = c.drawing;
  if (!d.backBuffer.dc || r.right <= r.left || r.bottom <= r.top) return;
  HWND window = c.window.mainWindow;
  HDC screen = GetDC(window);
  BitBlt(screen, r.left, r.top, r.right - r.left, r.bottom - r.top, d.backBuffer.dc, r.left, r.top, SRCCOPY);
  ReleaseDC(window, screen);
}

}  // namespace

HWND WindowEffects::Window() const {
  return calculator_.window.mainWindow;
}

void WindowEffects::StartTimer(int32_t id, int32_t periodMs) {
  // With no callback given, ticks arrive as WM_TIMER messages carrying this id; starting an id
  // that is already running replaces its period.
  UINT_PTR timer = SetTimer(Window(), static_cast<UINT_PTR>(id), static_cast<UINT>(periodMs), nullptr);
  if (id == TIMER_CARET) calculator_.window.caretTimer = timer;
}

void WindowEffects::StopTimer(int32_t id) {
  KillTimer(Window(), static_cast<UINT_PTR>(id));
}

// Inverting the same rectangle twice restores its pixels. A copy from the back buffer undoes it
// too, since that surface is not touched here.
void WindowEffects::InvertOnScreen(const Rect& r) {
  if (r.right <= r.left || r.bottom <= r.top) return;
  HDC screen = GetDC(Window());
  PatBlt(screen, r.left, r.top, r.right - r.left, r.bottom - r.top, DSTINVERT);
  ReleaseDC(Window(), screen);
}

void WindowEffects::CopyBackBufferToScreen(const Rect& r) {
  ShowBackBuffer(calculator_, r);
}

void WindowEffects::CopySkinToScreen(const Rect& sprite, int32_t x, int32_t y) {
  const DrawingState& d = calculator_.drawing;
  if (!d.skin.dc) return;
  HDC screen = GetDC(Window());
  BitBlt(screen, x, y, sprite.right - sprite.left, sprite.bottom - sprite.top, d.skin.dc, sprite.left, sprite.top,
         SRCCOPY);
  ReleaseDC(Window(), screen);
}

// With And, white skin pixels leave the target as it was and black ones turn it black; otherwise
// the skin replaces the target. Nothing shows until the area is copied to the screen.
void WindowEffects::OverlaySkinOnBackBuffer(int32_t spriteLeft, int32_t spriteTop, const Rect& target,
                                            SkinBlend blend) {
  const DrawingState& d = calculator_.drawing;
  if (!d.backBuffer.dc || !d.skin.dc) return;
  BitBlt(d.backBuffer.dc, target.left, target.top, target.right - target.left, target.bottom - target.top, d.skin.dc,
         spriteLeft, spriteTop, RasterOf(blend));
}

void WindowEffects::RedrawAll() {
  HDC dc = GetDC(Window());
  // The qualifier is needed: inside the class the plain name finds the member, which takes no
  // arguments.
  abacine::RedrawAll(calculator_, dc, Window());
  ReleaseDC(Window(), dc);
}

void WindowEffects::RedrawInputLine() {
  abacine::RedrawInputLine(calculator_, Window());
}

void WindowEffects::BlinkCaret() {
  abacine::BlinkCaret(calculator_, Window());
}

void WindowEffects::PreparePopupList() {
  abacine::PreparePopupList(calculator_, Window());
}

void WindowEffects::ShowPopupList() {
  CalculatorState& c = calculator_;
  if (!c.drawing.backBuffer.dc) return;
  DrawPopupList(c, Window(), c.drawing.backBuffer.dc);
  Rect whole = c.popup.geometry.whole;
  // The right and bottom edges belong to the list, so one reaching from 10 to 110 needs 101
  // columns copied.
  ShowBackBuffer(c, Rect{whole.left, whole.top, whole.right + 1, whole.bottom + 1});
}

void WindowEffects::SendCommand(int32_t id) {
  SendMessageW(Window(), WM_COMMAND, static_cast<WPARAM>(id), 0);
}

// Returns with the command still queued, whereas SendCommand waits until the window procedure has
// handled it.
void WindowEffects::PostCommand(int32_t id) {
  PostMessageW(Window(), WM_COMMAND, static_cast<WPARAM>(id), 0);
}

void WindowEffects::CloseProgram() {
  SendMessageW(Window(), WM_CLOSE, 0, 0);
}

void WindowEffects::StepSkin(bool forward) {
  abacine::StepSkin(calculator_, Window(), forward);
}

int32_t WindowEffects::MeasureText(std::u16string_view text, FontSize size) {
  const DrawingState& d = calculator_.drawing;
  // Stays null when the result surface exists, so the release below applies only to a context
  // borrowed here.
  HDC screen = d.result.dc ? nullptr : GetDC(Window());
  LineDrawing drawing = InputLineDrawing(calculator_, d.result.dc ? d.result.dc : screen);
  TextMeasure measure = LineMeasure(drawing);
  int32_t width = measure.width(measure.context, text, size);
  if (screen) ReleaseDC(Window(), screen);
  return width;
}

int32_t WindowEffects::MeasureStatusLabel(std::u16string_view text, std::u16string_view label, const Rect& place) {
  HDC dc = calculator_.drawing.display.dc;
  if (dc) return abacine::MeasureStatusLabel(calculator_, dc, text, label, place);
  // Before the display surface exists: on the screen, its own font put back.
  HDC screen = GetDC(Window());
  HGDIOBJ font = GetCurrentObject(screen, OBJ_FONT);
  int32_t width = abacine::MeasureStatusLabel(calculator_, screen, text, label, place);
  SelectObject(screen, font);
  ReleaseDC(Window(), screen);
  return width;
}

}  // namespace abacine
