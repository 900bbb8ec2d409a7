// PerformAction and its dispatch, SendToServer and the one-shot modifiers.
#include "keyboard/client/KeyOutput.h"

#include "keyboard/client/CaseChange.h"
#include "keyboard/common/KeyboardSizes.h"
#include "keyboard/common/MessageSink.h"

namespace zendra {
namespace {

const char16_t kHelpViewer[] = u"peghelp.exe";
const char16_t kHelpDocument[] = u"ZendraHelpContents.htm";
const char16_t kHelpErrorText[] = u"Help process creation error";
const char16_t kSlidesEditorProgram[] = u"ZendraSlides.exe";
const char16_t kOptionsProgram[] = u"ZendraOptions.exe";
const char16_t kSlidesFontProgram[] = u"ZendraSlidesFont.exe";

// Codes that a listener receives and the client still performs.
constexpr std::uint16_t kListenerSharedCodes[] = {
    ActionAcute, ActionAlt,   ActionCaps,    ActionCircum,  ActionControl, ActionGrave,  ActionHide,
    ActionInfo,  ActionShift, ActionNumbers, ActionLetters, ActionAccents, ActionArrows, ActionUmlaut};

// Codes whose action always waits for the pen to lift.
constexpr std::uint16_t kProducedAtUp[] = {
    ActionAdd,  ActionBack, ActionClose, ActionEnter, ActionEsc,        ActionExpand, ActionHide,     ActionInfo,
    ActionLeft, ActionMini, ActionRight, ActionShow,  ActionReserved46, ActionTab,    ActionWideLeft, ActionWideRight};

// Accent codes and the mode each selects.
struct AccentRow {
  std::uint16_t code;
  std::int32_t mode;
};
constexpr AccentRow kAccentTable[] = {
    {ActionAcute, AccentAcute},
    {ActionCircum, AccentCircumflex},
    {ActionGrave, AccentGrave},
    {ActionUmlaut, AccentUmlaut},
};

// Codes sent to the server as (code, 0), nothing else done.
constexpr std::uint16_t kPlainServerCodes[] = {
    ActionAdd,      ActionClose,  ActionDown,   ActionEnd,  ActionExpand,     ActionHelp,       ActionHide,
    ActionHome,     ActionInfo,   ActionLaunch, ActionLeft, ActionMini,       ActionReserved28, ActionOptions,
    ActionPageDown, ActionPageUp, ActionRight,  ActionShow, ActionSlidesFont, ActionReserved46, ActionUp};
// Codes sent as (code, 0) followed by ResetOneShots.
constexpr std::uint16_t kTypingCodes[] = {ActionBack, ActionDelete, ActionEnter, ActionEsc, ActionSpace, ActionTab};

// Rotation parameter 1..4 to degrees; any other gives 0.
constexpr std::int32_t kRotationDegrees[] = {0, 0, 90, 180, 270};

bool IsModifierCode(std::uint16_t code) {
  return code == ActionAlt || code == ActionCaps || code == ActionControl || code == ActionShift;
}

// The modifier member a toggle code (IsModifierCode) flips.
std::int32_t& ModifierOf(KeyboardState& keys, std::uint16_t code) {
  switch (code) {
    case ActionAlt:
      return keys.alt;
    case ActionCaps:
      return keys.capsLock;
    case ActionControl:
      return keys.control;
    default:
      return keys.shift;
  }
}

// Posts to the window named by one block word with the message in another, if both set.
void PostThroughBlock(KeyOutput& out, PostTarget target, RendezvousWord windowWord, RendezvousWord messageWord,
                      std::uint32_t wParam, std::uint32_t lParam) {
  const std::uint32_t window = out.effects.ReadRendezvous(windowWord);
  const std::uint32_t message = out.effects.ReadRendezvous(messageWord);
  if (window == 0 || message == 0) return;
  out.effects.Post(target, window, message, wParam, lParam);
}

void PostClientSettings(KeyOutput& out) {
  PostThroughBlock(out, PostTarget::Client, RendezvousClientWindow, RendezvousClientSettingsMsg, 0, 0);
}

// Offers the action to a listening window; true when the listener consumed it.
bool ConsumedByListener(KeyOutput& out, std::uint16_t code, std::uint16_t parameter) {
  const std::uint32_t window = out.effects.ReadRendezvous(RendezvousKeyListenerWindow);
  const std::uint32_t message = out.effects.ReadRendezvous(RendezvousKeyListenerMsg);
  if (window == 0 || message == 0 || !out.effects.WindowExists(window)) return false;
  out.effects.Post(PostTarget::Listener, window, message, code, parameter);
  return !AlsoPerformedWithListener(code);
}

void CountRepetition(KeyOutputState& state, std::uint16_t code) {
  if (state.lastCode == code) {
    ++state.repeatCount;
  } else {
    state.lastCode = code;
    state.repeatCount = 1;
  }
}

void ToggleModifier(KeyOutput& out, std::uint16_t code) {
  std::int32_t& member = ModifierOf(out.keys, code);
  member = member != 0 ? 0 : 1;
  SendToServer(out, code, static_cast<std::uint16_t>(member));
}

void ToggleAccent(KeyOutput& out, std::int32_t mode) {
  out.keys.accent = out.keys.accent == mode ? 0 : mode;
}

// Types the current date or time straight to the server.
void TypeDateTime(KeyOutput& out, std::uint16_t code) {
  DateTimeRequest request{};
  if (!DateTimeRequestFor(code, &request)) return;
  for (char16_t c : out.effects.FormatDateTime(request)) {
    if (c != u'\n') SendToServer(out, ActionChar, c);
  }
}

// Wide left: Home, then up while repeated.
void WideLeft(KeyOutput& out) {
  SendToServer(out, out.state.repeatCount == 1 ? ActionHome : ActionUp, 0);
}

// Wide right: End; then down and Home; then down.
void WideRight(KeyOutput& out) {
  if (out.state.repeatCount == 1) {
    SendToServer(out, ActionEnd, 0);
    return;
  }
  SendToServer(out, ActionDown, 0);
  if (out.state.repeatCount == 2) SendToServer(out, ActionHome, 0);
}

// The dispatch rows with more than one step or a state change.
bool DispatchSpecial(KeyOutput& out, std::uint16_t code, std::uint16_t parameter) {
  switch (code) {
    case ActionChangeCase:
      PerformCaseChange(out, parameter);
      return true;
    case ActionNumbers:
      out.keys.mode = 1;
      out.keys.accent = 0;
      return true;
    case ActionLetters:
      out.keys.mode = 0;
      out.keys.accent = 0;
      return true;
    case ActionAccents:
      out.effects.SetOption(kOptionArrows, 1);
      return true;
    case ActionArrows:
      out.effects.SetOption(kOptionArrows, 0);
      out.keys.accent = 0;
      return true;
    case ActionWideLeft:
      WideLeft(out);
      return true;
    case ActionWideRight:
      WideRight(out);
      return true;
    case ActionChar:
    case ActionFunctionKey:
      SendToServer(out, code, parameter);
      ResetOneShots(out);
      return true;
    case ActionRotate:
    case ActionSize:
    case ActionSymbols:
      SendToServer(out, code, parameter);
      return true;
    default:
      return false;
  }
}

void Dispatch(KeyOutput& out, std::uint16_t code, std::uint16_t parameter) {
  for (const AccentRow& row : kAccentTable) {
    if (row.code == code) return ToggleAccent(out, row.mode);
  }
  if (IsModifierCode(code)) return ToggleModifier(out, code);
  if (IsOneOf(kTypingCodes, code)) {
    SendToServer(out, code, 0);
    return ResetOneShots(out);
  }
  if (IsOneOf(kPlainServerCodes, code)) return SendToServer(out, code, 0);
  if (DispatchSpecial(out, code, parameter)) return;
  TypeDateTime(out, code);  // the date and time codes; any other code does nothing
}

void StartHelpViewer(KeyOutput& out) {
  if (!out.effects.StartProcess(kHelpViewer, kHelpDocument)) out.effects.ShowErrorBox(kHelpErrorText, kZendraCaption);
}

void ShowKeyboardMenu(KeyOutput& out) {
  const KeyboardMenu menu = BuildKeyboardMenu(out.effects.ScreenWidth(), out.effects.KeyboardSize());
  const Action chosen = out.effects.TrackMenu(menu);
  if (chosen.code != ActionNone) PerformAction(out, chosen.code, chosen.parameter);
}

void ChangeKeyboardSize(KeyOutput& out, std::uint16_t size) {
  if (!ScreenHoldsSize(out.effects.ScreenWidth(), size)) return;
  out.effects.SetOption(kOptionKeyboardSize, size);
  PostClientSettings(out);
}

// The codes SendToServer does itself; false for a code to post.
bool DoClientSide(KeyOutput& out, std::uint16_t code, std::uint16_t parameter) {
  switch (code) {
    case ActionAdd:
      out.effects.StartSibling(kSlidesEditorProgram);
      return true;
    case ActionExpand:
      return true;
    case ActionHelp:
      StartHelpViewer(out);
      return true;
    case ActionInfo:
      ShowKeyboardMenu(out);
      return true;
    case ActionLaunch:
      out.effects.ShellOpen(out.state.launchTarget);
      return true;
    case ActionOptions:
      out.effects.StartSibling(kOptionsProgram);
      return true;
    case ActionRotate:
      out.effects.RotateDisplay(kRotationDegrees[parameter <= 4 ? parameter : 0]);
      return true;
    case ActionSize:
      ChangeKeyboardSize(out, parameter);
      return true;
    case ActionSlidesFont:
      out.effects.StartSibling(kSlidesFontProgram);
      return true;
    case ActionSymbols:
      out.effects.SetOption(kOptionSymbols, parameter);
      PostClientSettings(out);
      return true;
    default:
      return false;
  }
}

}  // namespace

std::int32_t ProducedAtDown(std::uint16_t code, const PenSettings& settings) {
  if (IsOneOf(kProducedAtUp, code)) return 0;
  if (code == ActionChar || code == ActionSpace) return settings.produceKey == kProduceAtUp ? 0 : 1;
  return 1;
}

bool AlsoPerformedWithListener(std::uint16_t code) {
  return IsOneOf(kListenerSharedCodes, code);
}

void PerformAction(KeyOutput& out, std::uint16_t code, std::uint16_t parameter) {
  if (ConsumedByListener(out, code, parameter)) return;
  CountRepetition(out.state, code);
  Dispatch(out, code, parameter);
}

void SendToServer(KeyOutput& out, std::uint16_t code, std::uint16_t parameter) {
  if (DoClientSide(out, code, parameter)) return;
  PostThroughBlock(out, PostTarget::Server, RendezvousServerWindow, RendezvousServerCommandMsg, code, parameter);
}

void ResetOneShots(KeyOutput& out) {
  const std::uint16_t modifiers[] = {ActionShift, ActionControl, ActionAlt};
  for (std::uint16_t code : modifiers) {
    std::int32_t& member = ModifierOf(out.keys, code);
    if (member == 0) continue;
    member = 0;
    SendToServer(out, code, 0);
  }
  out.keys.accent = 0;
}

void ResetKeyboardState(KeyOutput& out) {
  out.keys = KeyboardState{};
  const std::uint16_t modifiers[] = {ActionCaps, ActionShift, ActionControl, ActionAlt};
  for (std::uint16_t code : modifiers) SendToServer(out, code, 0);
}

}  // namespace zendra
