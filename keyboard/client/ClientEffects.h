// What the client does on the outside: the keyboard window's pen feedback and choice
// list, the rendezvous block, posted messages, programs, the clipboard, the display,
// options, the menu and the clock's texts. The window code implements it with the platform; tests and tools record it.
#pragma once

#include <cstdint>
#include <string>

#include "keyboard/client/ChoiceList.h"
#include "keyboard/client/DateTimeText.h"
#include "keyboard/client/KeyboardMenu.h"
#include "keyboard/common/ActionCode.h"
#include "keyboard/common/RendezvousBlock.h"

namespace zendra {

// Whom a posted message is for.
enum class PostTarget {
  Server,    // serverCommandMsg to serverWindow
  Client,    // clientSettingsMsg to clientWindow
  Listener,  // keyListenerMsg to keyListenerWindow
};

class ClientEffects {
 public:
  virtual ~ClientEffects() = default;

  // Inverts a cell on screen (pressed or released feedback).
  virtual void InvertKey(std::int32_t panel, std::int32_t cell) = 0;
  // Draws a rebuilt panel at once.
  virtual void DrawPanel(std::int32_t panel) = 0;
  // Shows the choice list as it now is, or hides it.
  virtual void ShowChoiceList(const ChoiceListState& list) = 0;
  virtual void HideChoiceList() = 0;
  // Captures the pen for the keyboard window (on 1) or lets it go.
  virtual void CapturePen(std::int32_t on) = 0;

  // One word of the rendezvous block as it is now (0 while the block is not mapped).
  virtual std::uint32_t ReadRendezvous(RendezvousWord word) = 0;
  // True when the handle names an existing window.
  virtual bool WindowExists(std::uint32_t window) = 0;
  // Posts (never sends) a message.
  virtual void Post(PostTarget target, std::uint32_t window, std::uint32_t message, std::uint32_t wParam,
                    std::uint32_t lParam) = 0;

  // Starts a program of the suite from the installation folder (its failure box included).
  virtual void StartSibling(const char16_t* exeName) = 0;
  // Creates a process and closes its handles; false when it could not be created.
  virtual bool StartProcess(const char16_t* program, const char16_t* commandLine) = 0;
  // An OK box with the set-foreground style, bracketed by the keep-loaded flag.
  virtual void ShowErrorBox(const char16_t* text, const char16_t* caption) = 0;
  // Opens a program or document through the shell (shown, result not checked).
  virtual void ShellOpen(const std::u16string& target) = 0;
  // Rotates the primary display to 0, 90, 180 or 270 degrees.
  virtual void RotateDisplay(std::int32_t degrees) = 0;

  // Sets an option in memory and in the options key.
  virtual void SetOption(const char16_t* name, std::uint32_t value) = 0;
  // The current "Keyboard size" option.
  virtual std::uint32_t KeyboardSize() = 0;
  // The screen width in pixels.
  virtual std::int32_t ScreenWidth() = 0;
  // Shows the keyboard menu, owned by the keyboard window and opening upwards from its
  // point (0, 1), with the keep-loaded flag 0 while it is open; destroys it and returns
  // the chosen item's action, code 0 for none.
  virtual Action TrackMenu(const KeyboardMenu& menu) = 0;

  // Waits so the focused application can act on what was sent.
  virtual void Wait(std::uint32_t milliseconds) = 0;
  // The clipboard's Unicode text; false when the clipboard cannot be opened or has none.
  virtual bool ReadClipboardText(std::u16string* text) = 0;
  // The platform's case mapping of one character.
  virtual char16_t MapCase(char16_t c, bool upper) = 0;
  // The current date or time as the platform formats it in the neutral locale.
  virtual std::u16string FormatDateTime(const DateTimeRequest& request) = 0;
};

}  // namespace zendra
