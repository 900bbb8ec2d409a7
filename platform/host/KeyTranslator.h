// Turns the key calls an input method makes on the host (a bare virtual key, a key
// with the characters it produces, a string) into input events for the focused
// application: virtual-key events, or Unicode characters typed as they stand.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/sip/KeyEventFlags.h"
#include "platform/sip/VirtualKeys.h"

namespace keys {

enum class EventKind : uint8_t {
  VirtualKey,  // code is a virtual-key code
  Unicode,     // code is a UTF-16 unit typed as a character
};

struct InputEvent {
  EventKind kind;
  uint16_t code;
  bool keyUp;
};

bool operator==(const InputEvent& a, const InputEvent& b);

// The virtual keys the host has pressed and not yet released.
struct KeyTranslator {
  bool held[256] = {};
};

enum class Status {
  Ok,
  InvalidArgument,  // characters announced but no character buffer
};

// A bare key press or release; key 0 gives nothing.
Status TranslateVirtualKey(KeyTranslator& t, uint8_t vk, uint32_t flags, std::vector<InputEvent>& out);

// A key going down or up with `count` characters (shifts may be null: every
// character then has keyFlags). A press that carries no character, or one under
// Ctrl or Alt, or one made only of control characters, presses the virtual key
// (with the qualifiers' modifiers around it when they are not held); any other
// press types its characters, a space by the space bar (which a button takes), also
// among the characters of many keys. A release lets go of the key if the press held it.
Status TranslateCharEvents(KeyTranslator& t, uint32_t vk, uint32_t keyFlags, uint32_t count, const uint32_t* shifts,
                           const uint32_t* chars, std::vector<InputEvent>& out);

// True for the keys a keyboard sends with the extended prefix (the navigation
// block, the right-hand modifiers, the system keys, numeric-pad divide and Num Lock).
bool IsExtendedKey(uint8_t vk);

// `count` UTF-16 units typed as characters, stopping at a zero unit.
Status TranslateString(const char16_t* text, uint32_t count, std::vector<InputEvent>& out);

}  // namespace keys
