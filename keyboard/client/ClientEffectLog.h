// ClientEffects that answer from a small simulated device and write each effect as one
// line: "invert <panel>/<cell>", "draw <panel>", "list <items> sel=<selected>",
// "hide list", "capture", "release", "server <code> <param>", "client-settings", "listener <code> <param>",
// "start <program>", "process <program> <command line>", "box <caption>: <text>",
// "launch <target>", "rotate <degrees>", "option <name> <value>", "menu <items>",
// "wait <ms>", "clipboard <text>" or "clipboard none", "date-format flags=0x<hex>",
// "time-format flags=0x<hex>".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "keyboard/client/ClientEffects.h"
#include "keyboard/client/KeyboardState.h"

namespace zendra {

// Window handles of the simulated device.
inline constexpr std::uint32_t kLogServerWindow = 0x100;
inline constexpr std::uint32_t kLogClientWindow = 0x200;
inline constexpr std::uint32_t kLogListenerWindow = 0x300;

class ClientEffectLog : public ClientEffects {
 public:
  // A block as a running server and client leave it, with no listener.
  ClientEffectLog();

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

  // Sets a listening window (and its message) that exists.
  void SetListener();

  std::vector<std::u16string> lines;
  std::uint32_t block[12] = {};  // the rendezvous words in order
  std::int32_t screenWidth = 480;
  std::uint32_t keyboardSize = 3;  // changed by SetOption("Keyboard size")
  bool processStarts = true;       // whether StartProcess succeeds
  bool hasClipboardText = false;
  std::u16string clipboardText;
  Action menuChoice;  // what TrackMenu returns
  CivilTime now{2026, 12, 16, 3, 10, 18, 39};

 private:
  void Add(const std::u16string& line) { lines.push_back(line); }
};

// "state mode=<m> accent=<a> caps=<c> shift=<s> control=<t> alt=<l>"
std::u16string StateLine(const KeyboardState& keys);

// Decimal digits of a number, as UTF-16.
std::u16string DecimalText(std::uint32_t value);

}  // namespace zendra
