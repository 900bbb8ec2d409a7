// A KeypadEffects and UnitsDisplay that writes everything the pen handling does into one
// list of lines.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "calc/keypad/KeypadEffects.h"
#include "calc/keypad/UnitsDisplay.h"

namespace abacine::testing {

// One object stands for both interfaces, so calls to the effects and to the units display keep
// their common order in log. Nothing is drawn and no timer runs: a test that needs an expiry has
// to deliver it itself. The measuring methods answer with fixed widths and write no line, which
// keeps hit areas the same on any machine.
class KeypadEffectLog : public KeypadEffects, public UnitsDisplay {
 public:
  // The edges in the order left, top, right, bottom, as in "40,104,80,140"; tests compare these
  // texts literally, so a change of format breaks them.
  static std::string Text(const Rect& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
  }
  static std::string Point(int32_t x, int32_t y) { return std::to_string(x) + "," + std::to_string(y); }

  void StartTimer(int32_t id, int32_t periodMs) override {
    Add("start " + std::to_string(id) + " " + std::to_string(periodMs));
  }
  void StopTimer(int32_t id) override { Add("stop " + std::to_string(id)); }
  void InvertOnScreen(const Rect& r) override { Add("invert " + Text(r)); }
  void CopyBackBufferToScreen(const Rect& r) override { Add("screen " + Text(r)); }
  void CopySkinToScreen(const Rect& sprite, int32_t x, int32_t y) override {
    Add("skin-to-screen " + Text(sprite) + " @" + Point(x, y));
  }
  // Gives for example "overlay 0,356 40,104,80,140 and": the sprite's corner, the target, then the
  // blend.
  void OverlaySkinOnBackBuffer(int32_t spriteLeft, int32_t spriteTop, const Rect& target, SkinBlend blend) override {
    Add("overlay " + Point(spriteLeft, spriteTop) + " " + Text(target) + (blend == SkinBlend::And ? " and" : " copy"));
  }
  void RedrawAll() override { Add("redraw"); }
  void RedrawInputLine() override { Add("line"); }
  void BlinkCaret() override { Add("blink"); }
  void PreparePopupList() override { Add("prepare-popup"); }
  void ShowPopupList() override { Add("show-popup"); }
  void SendCommand(int32_t id) override { Add("send " + std::to_string(id)); }
  void PostCommand(int32_t id) override { Add("post " + std::to_string(id)); }
  void CloseProgram() override { Add("close"); }
  void StepSkin(bool forward) override { Add(forward ? "skin next" : "skin previous"); }
  // Full-size characters are 10 pixels wide, half-size ones 5.
  int32_t MeasureText(std::u16string_view text, FontSize size) override {
    return static_cast<int32_t>(text.size()) * (size == FontSize::Full ? 10 : 5);
  }
  // The status font is 5 pixels wide and never shrinks.
  int32_t MeasureStatusLabel(std::u16string_view, std::u16string_view label, const Rect&) override {
    // "Mb(7):" has 6 characters and so takes 30 pixels; the value beside the label is not counted.
    return static_cast<int32_t>(label.size()) * 5;
  }
  void Toggle(KeypadContext&) override { Add("units toggle"); }
  void PenDown(KeypadContext&, int32_t x, int32_t y) override { Add("units down " + Point(x, y)); }
  void PenUp(KeypadContext&, int32_t x, int32_t y) override { Add("units up " + Point(x, y)); }
  // Adds two items whatever the id, so a list filled here opens with a count of 2.
  void FillList(int32_t popupId, PopupItemBuffer& items) override {
    Add("units fill " + std::to_string(popupId));
    AddPopupItem(items, u"metre");
    AddPopupItem(items, u"foot");
  }
  void ListChosen(int32_t popupId, int32_t item) override {
    Add("units chosen " + std::to_string(popupId) + " " + std::to_string(item));
  }

  // Compares whole lines and ignores their order; clear log first to ask only about what follows.
  bool Has(const std::string& line) const { return std::find(log.begin(), log.end(), line) != log.end(); }
  int Count(const std::string& line) const { return static_cast<int>(std::count(log.begin(), log.end(), line)); }

  std::vector<std::string> log;

 private:
  void Add(std::string line) { log.push_back(std::move(line)); }
};

}  // namespace abacine::testing
