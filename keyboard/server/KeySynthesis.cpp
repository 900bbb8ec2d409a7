// The table of action codes to key events, and the ways each event is sent.
#include "keyboard/server/KeySynthesis.h"

#include "keyboard/common/ActionCode.h"
#include "keyboard/server/KeyMapping.h"
#include "platform/sip/KeyEventFlags.h"
#include "platform/sip/VirtualKeys.h"

namespace zendra {
namespace {

// Turns an action code and its parameter into calls on the host's callback. HandleServerCommand
// updates a modifier flag, then SynthesizeAction finds the code's row, settles the panel codes
// itself and leaves the rest to SendRow, which picks the sender by the row's kind. Characters and
// navigation keys go through SendCharEvents with qualifiers read from ServerState; presses,
// function keys and modifiers go through SendVirtualKey without them. The senders use
// state.callback unchecked, so a caller must have tested it for null.
enum class EventKind {
  Character,    // SendCharacter(value)
  Parameter,    // SendCharacter(parameter)
  Navigation,   // SendNavigationKey(key, value)
  Press,        // PressKey(key)
  FunctionKey,  // PressKey((parameter + 111) mod 256)
  Modifier,     // SetModifierKey(key, its flag)
  PanelOff,
  PanelOn,
};

// One row: the action code, how it is sent, the key code and the character value.
struct SynthesisRow {
  std::uint16_t code;
  EventKind kind;
  // 0 where the kind does not read it: a Character row gets its key from KeyForChar, a FunctionKey
  // row from the parameter.
  std::uint32_t key;
  char16_t value;
};

constexpr SynthesisRow kSynthesisTable[] = {
    {kActionAlt, EventKind::Modifier, kVkAlt, 0},
    {kActionBack, EventKind::Character, 0, 8},
    {kActionCaps, EventKind::Modifier, kVkCapital, 0},
    {kActionChar, EventKind::Parameter, 0, 0},
    {kActionControl, EventKind::Modifier, kVkControl, 0},
    {kActionDelete, EventKind::Press, kVkDelete, 0},
    {kActionDown, EventKind::Navigation, kVkDown, 0x19},
    {kActionEnd, EventKind::Navigation, kVkEnd, 0},
    {kActionEnter, EventKind::Character, 0, 13},
    {kActionEsc, EventKind::Press, kVkEscape, 0},
    {kActionFunctionKey, EventKind::FunctionKey, 0, 0},
    {kActionHide, EventKind::PanelOff, 0, 0},
    {kActionHome, EventKind::Navigation, kVkHome, 0},
    {kActionLeft, EventKind::Navigation, kVkLeft, 0x1B},
    {kActionPageDown, EventKind::Press, kVkNext, 0},
    {kActionPageUp, EventKind::Press, kVkPrior, 0},
    {kActionRight, EventKind::Navigation, kVkRight, 0x1A},
    {kActionShift, EventKind::Modifier, kVkShift, 0},
    {kActionShow, EventKind::PanelOn, 0, 0},
    {kActionSpace, EventKind::Character, 0, 32},
    {kActionTab, EventKind::Character, 0, 9},
    {kActionUp, EventKind::Navigation, kVkUp, 0x18},
};

constexpr std::uint32_t kLow16Bits = 0xFFFF;

// The result points into the static table, so it stays valid; null means the code has no event
// here.
const SynthesisRow* FindRow(std::uint16_t code) {
  for (const SynthesisRow& row : kSynthesisTable) {
    if (row.code == code) return &row;
  }
  return nullptr;
}

// True when the server holds the modifier of the code down.
bool ModifierOn(const ServerState& state, std::uint16_t code) {
  switch (code) {
    case kActionAlt:
      return state.serverAlt != 0;
    case kActionCaps:
      return state.serverCapsLock != 0;
    case kActionControl:
      return state.serverControl != 0;
    // Shift is the one Modifier row left for this branch. A new Modifier row needs its own case,
    // or it would follow the Shift flag.
    default:
      return state.serverShift != 0;
  }
}

// One SendCharEvents call with a single character whose shift state is the flag word.
void SendOneChar(const ServerState& state, std::uint32_t key, std::uint32_t flags, char16_t c) {
  // Both arrays are this function's own parameters, so the pointers hold only until the call
  // returns.
  state.callback->SendCharEvents(key, flags, 1, &flags, &c);
}

void SendRow(const ServerState& state, const SynthesisRow& row, std::uint16_t parameter) {
  switch (row.kind) {
    case EventKind::Character:
      SendCharacter(state, row.value);
      break;
    case EventKind::Parameter:
      SendCharacter(state, static_cast<char16_t>(parameter));
      break;
    case EventKind::Navigation:
      SendNavigationKey(state, row.key, row.value);
      break;
    case EventKind::Press:
      PressKey(state, row.key);
      break;
    case EventKind::FunctionKey:
      // F1 gives 1 + 111 = 112. The sum is taken in 32 bits, so even parameter 65535 wraps only
      // through the modulo.
      PressKey(state, (parameter + kFunctionKeyBase) % 256u);
      break;
    case EventKind::Modifier:
      SetModifierKey(state, row.key, ModifierOn(state, row.code));
      break;
    // SynthesizeAction has already handled these two; they are listed so that the switch names
    // every kind.
    case EventKind::PanelOff:
    case EventKind::PanelOn:
      break;
  }
}

}  // namespace

// Any nonzero flag counts as on. Caps Lock has no qualifier, so serverCapsLock is not read.
std::uint32_t ModifierQualifiers(const ServerState& state) {
  std::uint32_t flags = 0;
  if (state.serverShift != 0) flags |= kKeyShiftAnyShiftFlag;
  if (state.serverControl != 0) flags |= kKeyShiftAnyCtrlFlag;
  if (state.serverAlt != 0) flags |= kKeyShiftAnyAltFlag;
  return flags;
}

void SendCharacter(const ServerState& state, char16_t c) {
  // The key comes from the character as given, before Control replaces it: Control with "c" sends
  // key 67 with character 3.
  const std::uint32_t key = KeyForChar(c);
  const std::uint32_t qualifiers = ModifierQualifiers(state);
  char16_t sent = c;
  std::uint32_t down = kKeyStateDownFlag | qualifiers;
  if (state.serverControl != 0) {
    // "No control character" is -1 because 0 is a real result: "@" becomes character 0 and is
    // sent, while "1" has none and goes as bare key 49.
    const std::int32_t control = ControlChar(c);
    // Without a control character the key goes alone; the character is not typed.
    if (control == kNoControlChar) {
      down |= kKeyShiftNoCharacterFlag;
    } else {
      sent = static_cast<char16_t>(control);
    }
  }
  SendOneChar(state, key, down, sent);
  // The release repeats the character but is flagged as carrying none, so it is typed once, by the
  // press.
  SendOneChar(state, key, kKeyShiftNoCharacterFlag | qualifiers, sent);
}

void SendNavigationKey(const ServerState& state, std::uint32_t keyCode, char16_t c) {
  const std::uint32_t qualifiers = ModifierQualifiers(state);
  // Unlike in SendCharacter, the press is flagged too: c travels with the key but does not count
  // as typed text.
  SendOneChar(state, keyCode, kKeyShiftNoCharacterFlag | kKeyStateDownFlag | qualifiers, c);
  SendOneChar(state, keyCode, kKeyShiftNoCharacterFlag | qualifiers, c);
}

void PressKey(const ServerState& state, std::uint32_t keyCode) {
  state.callback->SendVirtualKey(keyCode, kKeyEventSilent);
  state.callback->SendVirtualKey(keyCode, kKeyEventSilentKeyUp);
}

void SetModifierKey(const ServerState& state, std::uint32_t keyCode, bool on) {
  // Sends one half of a key press only; the modifier stays down for the host until a later call
  // with on false.
  state.callback->SendVirtualKey(keyCode, on ? kKeyEventSilent : kKeyEventSilentKeyUp);
}

void SynthesizeAction(ServerState& state, InputPanelSwitch& panel, std::uint16_t code, std::uint16_t parameter) {
  const SynthesisRow* row = FindRow(code);
  if (row == nullptr) return;
  if (row->kind == EventKind::PanelOff || row->kind == EventKind::PanelOn) {
    // Done before the callback test, so the panel can be switched while no host callback is
    // registered.
    panel.ShowInputPanel(row->kind == EventKind::PanelOn);
    return;
  }
  if (state.callback == nullptr) return;
  SendRow(state, *row, parameter);
}

void HandleServerCommand(ServerState& state, InputPanelSwitch& panel, std::uint32_t wParam, std::uint32_t lParam) {
  // The upper halves are dropped before anything is compared: 0x40007 is code 7, and a modifier
  // parameter of 0x10000 means off.
  const auto code = static_cast<std::uint16_t>(wParam & kLow16Bits);
  const auto parameter = static_cast<std::uint16_t>(lParam & kLow16Bits);
  switch (code) {
    case kActionAlt:
      state.serverAlt = parameter;
      break;
    case kActionCaps:
      state.serverCapsLock = parameter;
      break;
    case kActionControl:
      state.serverControl = parameter;
      break;
    case kActionShift:
      state.serverShift = parameter;
      break;
    default:
      break;
  }
  // Must follow the flag update: SendRow reads the flag back through ModifierOn to choose press or
  // release, and would otherwise send the previous state.
  SynthesizeAction(state, panel, code, parameter);
}

}  // namespace zendra
