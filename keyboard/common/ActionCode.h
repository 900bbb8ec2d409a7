// Action codes: what a cell, a key name or a message between keyboard processes does.
// An action is a 16-bit code and a 16-bit parameter; packed into one 32-bit word the
// code is the low half and the parameter the high half.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zendra {

enum ActionCode : std::uint16_t {
  kActionNone = 0,
  kActionAcute = 1,         // toggle acute accent mode
  kActionAdd = 2,           // start the slides editor
  kActionAlt = 3,           // toggle Alt
  kActionBack = 4,          // Backspace
  kActionCaps = 5,          // toggle Caps Lock
  kActionChangeCase = 6,    // 1 capitalize, 2 lowercase, 3 uppercase the selection
  kActionChar = 7,          // type the character in the parameter
  kActionCircum = 8,        // toggle circumflex accent mode
  kActionClose = 9,         // reserved
  kActionControl = 10,      // toggle Control
  kActionDelete = 11,       // Delete
  kActionDown = 12,         // cursor down
  kActionEnd = 13,          // End
  kActionEnter = 14,        // Enter
  kActionEsc = 15,          // Escape
  kActionExpand = 16,       // nothing when tapped; slides from its cell work
  kActionFunctionKey = 17,  // F1..F24 (parameter 1..24)
  kActionGrave = 18,        // toggle grave accent mode
  kActionHelp = 19,         // start the help viewer (menu)
  kActionHide = 20,         // hide the input panel
  kActionHome = 21,         // Home
  kActionInfo = 22,         // open the keyboard's menu
  kActionLaunch = 23,       // start the program named in the slide text
  kActionLeft = 24,         // cursor left
  kActionLongDate = 25,     // type the long date
  kActionLongTime = 26,     // type the time with seconds
  kActionMini = 27,         // reserved
  kActionReserved28 = 28,   // reserved
  kActionOptions = 29,      // start the options program (menu)
  kActionPageDown = 30,     // Page Down
  kActionPageUp = 31,       // Page Up
  kActionRight = 32,        // cursor right
  kActionRotate = 33,       // rotate the display (parameter 1..4)
  kActionShift = 34,        // toggle Shift
  kActionShortDate = 35,    // type the short date
  kActionShortTime = 36,    // type the time without seconds
  kActionNumbers = 37,      // show the numbers grid
  kActionLetters = 38,      // show the letters grid
  kActionAccents = 39,      // accents into the side panel
  kActionArrows = 40,       // arrows into the side panel
  kActionShow = 41,         // show the input panel
  kActionSize = 42,         // keyboard size (parameter 1..3)
  kActionSlidesFont = 43,   // start the slides font chooser (menu)
  kActionSpace = 44,        // Space
  kActionSymbols = 45,      // symbol panel variant (parameter 0..2)
  kActionReserved46 = 46,   // reserved
  kActionTab = 47,          // Tab
  kActionUmlaut = 48,       // toggle umlaut accent mode
  kActionUp = 49,           // cursor up
  kActionWideLeft = 50,     // Home, then up on repeated use
  kActionWideRight = 51,    // End, then down on repeated use
  kActionCodeLast = kActionWideRight,
};

// One action: code and parameter.
struct Action {
  std::uint16_t code = kActionNone;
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

}  // namespace zendra
