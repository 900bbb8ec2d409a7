// The pen handling's effects on the real window: timers, screen and back-buffer copies,
// redraws, the popup list's surfaces, commands and skins.
#pragma once

#include <windows.h>

#include "calc/keypad/KeypadEffects.h"

namespace abacine {

// Lets pen handling written against the KeypadEffects interface act on a real window without
// knowing about Win32. Each override works on the one calculator state passed to the constructor.
// The forward declaration is enough here because the header only holds a reference to that state.
struct CalculatorState;

class WindowEffects : public KeypadEffects {
 public:
  explicit WindowEffects(CalculatorState& calculator) : calculator_(calculator) {}
  void StartTimer(int32_t id, int32_t periodMs) override;
  void StopTimer(int32_t id) override;
  void InvertOnScreen(const Rect& r) override;
  void CopyBackBufferToScreen(const Rect& r) override;
  void CopySkinToScreen(const Rect& sprite, int32_t x, int32_t y) override;
  void OverlaySkinOnBackBuffer(int32_t spriteLeft, int32_t spriteTop, const Rect& target, SkinBlend blend) override;
  void RedrawAll() override;
  void RedrawInputLine() override;
  void BlinkCaret() override;
  void PreparePopupList() override;
  void ShowPopupList() override;
  void SendCommand(int32_t id) override;
  void PostCommand(int32_t id) override;
  void CloseProgram() override;
  void StepSkin(bool forward) override;
  int32_t MeasureText(std::u16string_view text, FontSize size) override;
  int32_t MeasureStatusLabel(std::u16string_view text, std::u16string_view label, const Rect& place) override;

 private:
  HWND Window() const;
  // Not owned, so the state must outlive this object. Being a reference, it also shows a window or
  // surface created after construction.
  CalculatorState& calculator_;
};

}  // namespace abacine
