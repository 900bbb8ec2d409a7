// Action codes: what a cell, a key name or a message between keyboard processes does.
// An action is a 16-bit code and a 16-bit parameter; packed into one 32-bit word the
// code is the low half and the parameter the high half.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zendra {

enum ActionCode : std::uint16_t {
  ActionNone = 0,
  ActionAcute = 1,         // toggle acute accent mode
  ActionAdd = 2,           // start the slides editor
  ActionAlt = 3,           // toggle Alt
  ActionBack = 4,          // Backspace
  ActionCaps = 5,          // toggle Caps Lock
  ActionChangeCase = 6,    // 1 capitalize, 2 lowercase, 3 uppercase the selection
  ActionChar = 7,          // type the character in the parameter
  ActionCircum = 8,        // toggle circumflex accent mode
  ActionClose = 9,         // reserved
  ActionControl = 10,      // toggle Control
  ActionDelete = 11,       // Delete
  ActionDown = 12,         // cursor down
  ActionEnd = 13,          // End
  ActionEnter = 14,        // Enter
  ActionEsc = 15,          // Escape
  ActionExpand = 16,       // nothing when tapped; slides from its cell work
  ActionFunctionKey = 17,  // F1..F24 (parameter 1..24)
  ActionGrave = 18,        // toggle grave accent mode
  ActionHelp = 19,         // start the help viewer (menu)
  ActionHide = 20,         // hide the input panel
  ActionHome = 21,         // Home
  ActionInfo = 22,         // open the keyboard's menu
  ActionLaunch = 23,       // start the program named in the slide text
  ActionLeft = 24,         // cursor left
  ActionLongDate = 25,     // type the long date
  ActionLongTime = 26,     // type the time with seconds
  ActionMini = 27,         // reserved
  ActionReserved28 = 28,   // reserved
  ActionOptions = 29,      // start the options program (menu)
  ActionPageDown = 30,     // Page Down
  ActionPageUp = 31,       // Page Up
  ActionRight = 32,        // cursor right
  ActionRotate = 33,       // rotate the display (parameter 1..4)
  ActionShift = 34,        // toggle Shift
  ActionShortDate = 35,    // type the short date
  ActionShortTime = 36,    // type the time without seconds
  ActionNumbers = 37,      // show the numbers grid
  ActionLetters = 38,      // show the letters grid
  ActionAccents = 39,      // accents into the side panel
  ActionArrows = 40,       // arrows into the side panel
  ActionShow = 41,         // show the input panel
  ActionSize = 42,         // keyboard size (parameter 1..3)
  ActionSlidesFont = 43,   // start the slides font chooser (menu)
  ActionSpace = 44,        // Space
  ActionSymbols = 45,      // symbol panel variant (parameter 0..2)
  ActionReserved46 = 46,   // reserved
  ActionTab = 47,          // Tab
  ActionUmlaut = 48,       // toggle umlaut accent mode
  ActionUp = 49,           // cursor up
  ActionWideLeft = 50,     // Home, then up on repeated use
  ActionWideRight = 51,    // End, then down on repeated use
  ActionCodeLast = ActionWideRight,
};

// One action: code and parameter.
struct Action {
  std::uint16_t code = ActionNone;
  std::uint16_t parameter = 0;
  friend bool operator==(Action a, Action b) { return a.code == b.code && a.parameter == b.parameter; }
  friend bool operator!=(Action a, Action b) { return !(a == b); }
};

// The packed form: code in the low half, parameter in the high half.
constexpr std::uint32_t PackAction(Action a) {
  return a.code | (std::uint32_t{a.parameter} << 16);
}
constexpr Action UnpackAction(std::uint32_t word) {
  return Action{static_cast<std::uint16_t>(word & 0xFFFFu), static_cast<std::uint16_t>(word >> 16)};
}

// True when the code is in the list.
template <std::size_t N>
constexpr bool IsOneOf(const std::uint16_t (&codes)[N], std::uint16_t code) {
  for (std::uint16_t c : codes) {
    if (c == code) return true;
  }
  return false;
}

}  // namespace zendra
