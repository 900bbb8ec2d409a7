// What the pen handling does on the outside: screen and back-buffer copies, redraws,
// the popup list's surfaces, commands, skins, text measuring and the window timers. The
// window code implements it; tests record it.
#pragma once

#include <cstdint>
#include <string_view>

#include "calc/engine/LineLayout.h"
#include "calc/keypad/Geometry.h"
#include "calc/keypad/PopupMenus.h"
#include "calc/keypad/WindowTimers.h"

namespace abacine {

// Raster operation of a skin overlay on the back buffer.
enum class SkinBlend {
  And,   // SRCAND
  Copy,  // SRCCOPY
};

class KeypadEffects : public TimerEffects {
 public:
  // Inverts a rectangle of the screen (DSTINVERT).
  virtual void InvertOnScreen(const Rect& r) = 0;
  virtual void CopyBackBufferToScreen(const Rect& r) = 0;
  // Copies the skin area `sprite` straight onto the screen with its top-left at (x, y).
  virtual void CopySkinToScreen(const Rect& sprite, int32_t x, int32_t y) = 0;
  // Combines the skin area of target's size starting at (spriteLeft, spriteTop) into
  // the back buffer over target.
  virtual void OverlaySkinOnBackBuffer(int32_t spriteLeft, int32_t spriteTop, const Rect& target, SkinBlend blend) = 0;
  // The full redraw of the face.
  virtual void RedrawAll() = 0;
  // Draws the laid-out input line (and the inverted selection span) and shows it.
  virtual void RedrawInputLine() = 0;
  // One caret blink step.
  virtual void BlinkCaret() = 0;

  // The list just opened: draw its frame, items and scroll box into its surfaces.
  virtual void PreparePopupList() = 0;
  // The list scrolled: put it on the back buffer and the screen.
  virtual void ShowPopupList() = 0;

  // WM_COMMAND with the id, sent or posted to the main window.
  virtual void SendCommand(int32_t id) = 0;
  virtual void PostCommand(int32_t id) = 0;
  // WM_CLOSE to the main window.
  virtual void CloseProgram() = 0;
  // Next or previous skin, its record and its picture.
  virtual void StepSkin(bool forward) = 0;

  // Width of text in the input line's full or half font.
  virtual int32_t MeasureText(std::u16string_view text, FontSize size) = 0;
  // Width of label in the font the status row fits text to within place.
  virtual int32_t MeasureStatusLabel(std::u16string_view text, std::u16string_view label, const Rect& place) = 0;
};

}  // namespace abacine
