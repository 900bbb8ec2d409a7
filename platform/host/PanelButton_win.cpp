// Drawing of the input panel button: a keyboard on the menu bar strip, sunken while
// the panel is up, inverted while the pen is down on it.
#include "platform/host/Host_win.h"

namespace host {
namespace {

constexpr int kMarginDivisor = 5;  // margin around the keyboard: a fifth of the strip's height
constexpr int kKeyRows = 3;        // rows of keys above the space bar
constexpr int kKeyDivisor = 5;     // a key's pitch: a fifth of the keyboard's height

// The keyboard glyph, centred in r: a frame, rows of keys and a space bar.
void DrawKeyboardGlyph(HDC dc, const RECT& r) {
  const int height = r.bottom - r.top;
  const int margin = height / kMarginDivisor;
  const int bodyHeight = height - 2 * margin;
  const int pitch = bodyHeight / kKeyDivisor > 2 ? bodyHeight / kKeyDivisor : 2;
  const int columns = (bodyHeight * 3 / 2 - pitch) / pitch;
  const int bodyWidth = columns * pitch + pitch;
  const int left = r.left + (r.right - r.left - bodyWidth) / 2;
  const int top = r.top + margin;
  HBRUSH ink = GetSysColorBrush(COLOR_BTNTEXT);
  RECT body{left, top, left + bodyWidth, top + bodyHeight};
  FrameRect(dc, &body, ink);
  const int key = pitch - pitch / 3 > 1 ? pitch - pitch / 3 : 1;
  for (int row = 0; row < kKeyRows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const int x = left + pitch / 2 + 1 + column * pitch;
      const int y = top + pitch / 2 + 1 + row * pitch;
      RECT k{x, y, x + key, y + key};
      FillRect(dc, &k, ink);
    }
  }
  const int spaceTop = top + pitch / 2 + 1 + kKeyRows * pitch;
  RECT space{left + pitch + pitch / 2, spaceTop, left + bodyWidth - pitch - pitch / 2, spaceTop + key};
  if (space.bottom < body.bottom) FillRect(dc, &space, ink);
}

}  // namespace

void PaintPanelButton(InputPanelHost& host) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(host.buttonWindow, &ps);
  RECT r;
  GetClientRect(host.buttonWindow, &r);
  FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
  if (host.panel.visible) DrawEdge(dc, &r, BDR_SUNKENOUTER, BF_RECT);
  DrawKeyboardGlyph(dc, r);
  if (host.buttonPressed) InvertRect(dc, &r);
  EndPaint(host.buttonWindow, &ps);
}

}  // namespace host
