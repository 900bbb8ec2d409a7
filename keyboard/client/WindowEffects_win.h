// The client's effects on the platform: pen feedback and the choice list in the
// keyboard's windows, posts through the rendezvous block, programs, the clipboard, the
// display, options, the keyboard menu and the locale's date and time.
#pragma once

#include <windows.h>

#include "keyboard/client/ClientApp_win.h"
#include "keyboard/client/ClientEffects.h"

namespace zendra {

class WindowEffects : public ClientEffects {
 public:
  explicit WindowEffects(ClientApp& app) : app_(app) {}

  void InvertKey(std::int32_t panel, std::int32_t cell) override;
  void DrawPanel(std::int32_t panel) override;
  void ShowChoiceList(const ChoiceListState& list) override;
  void HideChoiceList() override;
  void CapturePen(std::int32_t on) override;
  std::uint32_t ReadRendezvous(RendezvousWord word) override;
  bool WindowExists(std::uint32_t window) override;
  void Post(PostTarget target, std::uint32_t window, std::uint32_t message, std::uint32_t wParam,
            std::uint32_t lParam) override;
  void StartSibling(const char16_t* exeName) override;
  bool StartProcess(const char16_t* program, const char16_t* commandLine) override;
  void ShowErrorBox(const char16_t* text, const char16_t* caption) override;
  void ShellOpen(const std::u16string& target) override;
  void RotateDisplay(std::int32_t degrees) override;
  void SetOption(const char16_t* name, std::uint32_t value) override;
  std::uint32_t KeyboardSize() override;
  std::int32_t ScreenWidth() override;
  Action TrackMenu(const KeyboardMenu& menu) override;
  void Wait(std::uint32_t milliseconds) override;
  bool ReadClipboardText(std::u16string* text) override;
  char16_t MapCase(char16_t c, bool upper) override;
  std::u16string FormatDateTime(const DateTimeRequest& request) override;

 private:
  ClientApp& app_;
};

}  // namespace zendra
