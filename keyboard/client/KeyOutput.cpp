// PerformAction and its dispatch, SendToServer and the one-shot modifiers.
#include "keyboard/client/KeyOutput.h"

#include <iterator>

#include "keyboard/client/ActionTable.h"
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

// Rotation parameter 1..4 to degrees; any other gives 0.
constexpr std::int32_t kRotationDegrees[] = {0, 0, 90, 180, 270};

// Posts to the window named by one block word with the message in another, if both set.
void PostThroughBlock(KeyOutput& out, PostTarget target, RendezvousWord windowWord, RendezvousWord messageWord,
                      std::uint32_t wParam, std::uint32_t lParam) {
  const std::uint32_t window = out.effects.ReadRendezvous(windowWord);
  const std::uint32_t message = PrivateMessageOf(out.effects.ReadRendezvous(messageWord));
  if (window == 0 || message == 0) return;
  out.effects.Post(target, window, message, wParam, lParam);
}

void PostClientSettings(KeyOutput& out) {
  PostThroughBlock(out, PostTarget::Client, kRendezvousClientWindow, kRendezvousClientSettingsMsg, 0, 0);
}

// Offers the action to a listening window; true when the listener consumed it.
bool ConsumedByListener(KeyOutput& out, std::uint16_t code, std::uint16_t parameter) {
  const std::uint32_t window = out.effects.ReadRendezvous(kRendezvousKeyListenerWindow);
  const std::uint32_t message = PrivateMessageOf(out.effects.ReadRendezvous(kRendezvousKeyListenerMsg));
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

// ----- PerformAction's own steps -----

void ToggleModifier(KeyOutput& out, std::uint16_t code, std::uint16_t) {
  std::int32_t& member = out.keys.*ActionRowFor(code).modifier;
  member = member != 0 ? 0 : 1;
  SendToServer(out, code, static_cast<std::uint16_t>(member));
}

void ToggleAccent(KeyOutput& out, std::uint16_t code, std::uint16_t) {
  const std::int32_t mode = ActionRowFor(code).accent;
  out.keys.accent = out.keys.accent == mode ? kAccentNone : mode;
}

void ChangeCase(KeyOutput& out, std::uint16_t, std::uint16_t parameter) {
  PerformCaseChange(out, parameter);
}

void ShowNumbers(KeyOutput& out, std::uint16_t, std::uint16_t) {
  out.keys.mode = 1;
  out.keys.accent = kAccentNone;
}

void ShowLetters(KeyOutput& out, std::uint16_t, std::uint16_t) {
  out.keys.mode = 0;
  out.keys.accent = kAccentNone;
}

void AccentsIntoSidePanel(KeyOutput& out, std::uint16_t, std::uint16_t) {
  out.effects.SetOption(kOptionArrows, kAccentsInSidePanel);
}

void ArrowsIntoSidePanel(KeyOutput& out, std::uint16_t, std::uint16_t) {
  out.effects.SetOption(kOptionArrows, kArrowsInSidePanel);
  out.keys.accent = kAccentNone;
}

// Types the current date or time straight to the server.
void TypeDateTime(KeyOutput& out, std::uint16_t code, std::uint16_t) {
  DateTimeRequest request{};
  if (!DateTimeRequestFor(code, &request)) return;
  for (char16_t c : out.effects.FormatDateTime(request)) {
    if (c != u'\n') SendToServer(out, kActionChar, c);
  }
}

// Wide left: Home, then up while repeated.
void WideLeft(KeyOutput& out, std::uint16_t, std::uint16_t) {
  SendToServer(out, out.state.repeatCount == 1 ? kActionHome : kActionUp, 0);
}

// Wide right: End; then down and Home; then down.
void WideRight(KeyOutput& out, std::uint16_t, std::uint16_t) {
  if (out.state.repeatCount == 1) {
    SendToServer(out, kActionEnd, 0);
    return;
  }
  SendToServer(out, kActionDown, 0);
  if (out.state.repeatCount == 2) SendToServer(out, kActionHome, 0);
}

// ----- what SendToServer does itself -----

void DoNothing(KeyOutput&, std::uint16_t, std::uint16_t) {}

void StartSlidesEditor(KeyOutput& out, std::uint16_t, std::uint16_t) {
  out.effects.StartSibling(kSlidesEditorProgram);
}

void StartOptionsProgram(KeyOutput& out, std::uint16_t, std::uint16_t) {
  out.effects.StartSibling(kOptionsProgram);
}

void StartSlidesFontChooser(KeyOutput& out, std::uint16_t, std::uint16_t) {
  out.effects.StartSibling(kSlidesFontProgram);
}

void StartHelpViewer(KeyOutput& out, std::uint16_t, std::uint16_t) {
  if (!out.effects.StartProcess(kHelpViewer, kHelpDocument)) out.effects.ShowErrorBox(kHelpErrorText, kZendraCaption);
}

void ShowKeyboardMenu(KeyOutput& out, std::uint16_t, std::uint16_t) {
  const KeyboardMenu menu = BuildKeyboardMenu(out.effects.ScreenWidth(), out.effects.KeyboardSize());
  const Action chosen = out.effects.TrackMenu(menu);
  if (chosen.code != kActionNone) PerformAction(out, chosen.code, chosen.parameter);
}

void OpenLaunchTarget(KeyOutput& out, std::uint16_t, std::uint16_t) {
  out.effects.ShellOpen(out.state.launchTarget);
}

void RotateDisplay(KeyOutput& out, std::uint16_t, std::uint16_t parameter) {
  out.effects.RotateDisplay(kRotationDegrees[parameter <= 4 ? parameter : 0]);
}

void ChangeKeyboardSize(KeyOutput& out, std::uint16_t, std::uint16_t size) {
  if (!ScreenHoldsSize(out.effects.ScreenWidth(), size)) return;
  out.effects.SetOption(kOptionKeyboardSize, size);
  PostClientSettings(out);
}

void ChooseSymbols(KeyOutput& out, std::uint16_t, std::uint16_t parameter) {
  out.effects.SetOption(kOptionSymbols, parameter);
  PostClientSettings(out);
}

// Short names for the columns of the table.
constexpr ProducedAt kDown = ProducedAt::Down;
constexpr ProducedAt kUp = ProducedAt::Up;
constexpr ProducedAt kAsSet = ProducedAt::AsSettings;
constexpr ServerSend kNone = ServerSend::Nothing;
constexpr ServerSend kCode = ServerSend::Code;
constexpr ServerSend kParam = ServerSend::WithParameter;
constexpr std::int32_t KeyboardState::*kNoModifier = nullptr;

// Row i is code i. Columns: code, produced at, also with a listener, accent toggled,
// modifier toggled, state code, own step, sent to the server, releases the one-shots,
// done instead of posting, undo.
constexpr ActionRow kActionTable[] = {
    {kActionNone, kDown, false, kAccentNone, kNoModifier, false, nullptr, kNone, false, nullptr, kActionNone},
    {kActionAcute, kDown, true, kAccentAcute, kNoModifier, true, ToggleAccent, kNone, false, nullptr, kActionAcute},
    {kActionAdd, kUp, false, kAccentNone, kNoModifier, false, nullptr, kCode, false, StartSlidesEditor, kActionNone},
    {kActionAlt, kDown, true, kAccentNone, &KeyboardState::alt, true, ToggleModifier, kNone, false, nullptr,
     kActionAlt},
    {kActionBack, kUp, false, kAccentNone, kNoModifier, false, nullptr, kCode, true, nullptr, kActionNone},
    {kActionCaps, kDown, true, kAccentNone, &KeyboardState::capsLock, true, ToggleModifier, kNone, false, nullptr,
     kActionCaps},
    {kActionChangeCase, kDown, false, kAccentNone, kNoModifier, false, ChangeCase, kNone, false, nullptr, kActionNone},
    {kActionChar, kAsSet, false, kAccentNone, kNoModifier, false, nullptr, kParam, true, nullptr, kActionBack},
    {kActionCircum, kDown, true, kAccentCircumflex, kNoModifier, true, ToggleAccent, kNone, false, nullptr,
     kActionCircum},
    {kActionClose, kUp, false, kAccentNone, kNoModifier, false, nullptr, kCode, false, nullptr, kActionNone},
    {kActionControl, kDown, true, kAccentNone, &KeyboardState::control, true, ToggleModifier, kNone, false, nullptr,
     kActionControl},
    {kActionDelete, kDown, false, kAccentNone, kNoModifier, false, nullptr, kCode, true, nullptr, kActionNone},
    {kActionDown, kDown, false, kAccentNone, kNoModifier, false, nullptr, kCode, false, nullptr, kActionNone},
    {kActionEnd, kDown, false, kAccentNone, kNoModifier, false, nullptr, kCode, false, nullptr, kActionNone},
    {kActionEnter, kUp, false, kAccentNone, kNoModifier, false, nullptr, kCode, true, nullptr, kActionNone},
    {kActionEsc, kUp, false, kAccentNone, kNoModifier, false, nullptr, kCode, true, nullptr, kActionNone},
    {kActionExpand, kUp, false, kAccentNone, kNoModifier, false, nullptr, kCode, false, DoNothing, kActionNone},
    {kActionFunctionKey, kDown, false, kAccentNone, kNoModifier, false, nullptr, kParam, true, nullptr, kActionNone},
    {kActionGrave, kDown, true, kAccentGrave, kNoModifier, true, ToggleAccent, kNone, false, nullptr, kActionGrave},
    {kActionHelp, kDown, false, kAccentNone, kNoModifier, false, nullptr, kCode, false, StartHelpViewer, kActionNone},
    {kActionHide, kUp, true, kAccentNone, kNoModifier, false, nullptr, kCode, false, nullptr, kActionNone},
    {kActionHome, kDown, false, kAccentNone, kNoModifier, false, nullptr, kCode, false, nullptr, kActionNone},
    {kActionInfo, kUp, true, kAccentNone, kNoModifier, false, nullptr, kCode, false, ShowKeyboardMenu, kActionNone},
    {kActionLaunch, kDown, false, kAccentNone, kNoModifier, false, nullptr, kCode, false, OpenLaunchTarget,
     kActionNone},
    {kActionLeft, kUp, false, kAccentNone, kNoModifier, false, nullptr, kCode, false, nullptr, kActionNone},
    {kActionLongDate, kDown, false, kAccentNone, kNoModifier, false, TypeDateTime, kNone, false, nullptr, kActionNone},
    {kActionLongTime, kDown, false, kAccentNone, kNoModifier, false, TypeDateTime, kNone, false, nullptr, kActionNone},
    {kActionMini, kUp, false, kAccentNone, kNoModifier, false, nullptr, kCode, false, nullptr, kActionNone},
    {kActionReserved28, kDown, false, kAccentNone, kNoModifier, false, nullptr, kCode, false, nullptr, kActionNone},
    {kActionOptions, kDown, false, kAccentNone, kNoModifier, false, nullptr, kCode, false, StartOptionsProgram,
     kActionNone},
    {kActionPageDown, kDown, false, kAccentNone, kNoModifier, false, nullptr, kCode, false, nullptr, kActionNone},
    {kActionPageUp, kDown, false, kAccentNone, kNoModifier, false, nullptr, kCode, false, nullptr, kActionNone},
    {kActionRight, kUp, false, kAccentNone, kNoModifier, false, nullptr, kCode, false, nullptr, kActionNone},
    {kActionRotate, kDown, false, kAccentNone, kNoModifier, false, nullptr, kParam, false, RotateDisplay, kActionNone},
    {kActionShift, kDown, true, kAccentNone, &KeyboardState::shift, true, ToggleModifier, kNone, false, nullptr,
     kActionShift},
    {kActionShortDate, kDown, false, kAccentNone, kNoModifier, false, TypeDateTime, kNone, false, nullptr, kActionNone},
    {kActionShortTime, kDown, false, kAccentNone, kNoModifier, false, TypeDateTime, kNone, false, nullptr, kActionNone},
    {kActionNumbers, kDown, true, kAccentNone, kNoModifier, true, ShowNumbers, kNone, false, nullptr, kActionLetters},
    {kActionLetters, kDown, true, kAccentNone, kNoModifier, true, ShowLetters, kNone, false, nullptr, kActionNumbers},
    {kActionAccents, kDown, true, kAccentNone, kNoModifier, true, AccentsIntoSidePanel, kNone, false, nullptr,
     kActionArrows},
    {kActionArrows, kDown, true, kAccentNone, kNoModifier, true, ArrowsIntoSidePanel, kNone, false, nullptr,
     kActionAccents},
    {kActionShow, kUp, false, kAccentNone, kNoModifier, false, nullptr, kCode, false, nullptr, kActionNone},
    {kActionSize, kDown, false, kAccentNone, kNoModifier, false, nullptr, kParam, false, ChangeKeyboardSize,
     kActionNone},
    {kActionSlidesFont, kDown, false, kAccentNone, kNoModifier, false, nullptr, kCode, false, StartSlidesFontChooser,
     kActionNone},
    {kActionSpace, kAsSet, false, kAccentNone, kNoModifier, false, nullptr, kCode, true, nullptr, kActionBack},
    {kActionSymbols, kDown, false, kAccentNone, kNoModifier, false, nullptr, kParam, false, ChooseSymbols, kActionNone},
    {kActionReserved46, kUp, false, kAccentNone, kNoModifier, false, nullptr, kCode, false, nullptr, kActionNone},
    {kActionTab, kUp, false, kAccentNone, kNoModifier, false, nullptr, kCode, true, nullptr, kActionBack},
    {kActionUmlaut, kDown, true, kAccentUmlaut, kNoModifier, true, ToggleAccent, kNone, false, nullptr, kActionUmlaut},
    {kActionUp, kDown, false, kAccentNone, kNoModifier, false, nullptr, kCode, false, nullptr, kActionNone},
    {kActionWideLeft, kUp, false, kAccentNone, kNoModifier, false, WideLeft, kNone, false, nullptr, kActionNone},
    {kActionWideRight, kUp, false, kAccentNone, kNoModifier, false, WideRight, kNone, false, nullptr, kActionNone},
};

constexpr bool EveryRowAtItsCode() {
  for (std::size_t i = 0; i < std::size(kActionTable); ++i) {
    if (kActionTable[i].code != i) return false;
  }
  return std::size(kActionTable) == kActionCodeLast + 1u;
}
static_assert(EveryRowAtItsCode(), "kActionTable: row i is code i, up to the last code");

}  // namespace

const ActionRow& ActionRowFor(std::uint16_t code) {
  return code < std::size(kActionTable) ? kActionTable[code] : kActionTable[kActionNone];
}

std::int32_t ProducedAtDown(std::uint16_t code, const PenSettings& settings) {
  switch (ActionRowFor(code).producedAt) {
    case ProducedAt::Up:
      return 0;
    case ProducedAt::AsSettings:
      return settings.produceKey == kProduceAtUp ? 0 : 1;
    case ProducedAt::Down:
      break;
  }
  return 1;
}

bool AlsoPerformedWithListener(std::uint16_t code) {
  return ActionRowFor(code).alsoWithListener;
}

void PerformAction(KeyOutput& out, std::uint16_t code, std::uint16_t parameter) {
  if (ConsumedByListener(out, code, parameter)) return;
  CountRepetition(out.state, code);
  const ActionRow& row = ActionRowFor(code);
  if (row.perform != nullptr) row.perform(out, code, parameter);
  if (row.send != ServerSend::Nothing) SendToServer(out, code, row.send == ServerSend::Code ? 0 : parameter);
  if (row.resetsOneShots) ResetOneShots(out);
}

void SendToServer(KeyOutput& out, std::uint16_t code, std::uint16_t parameter) {
  const ActionRow& row = ActionRowFor(code);
  if (row.itself != nullptr) return row.itself(out, code, parameter);
  PostThroughBlock(out, PostTarget::Server, kRendezvousServerWindow, kRendezvousServerCommandMsg, code, parameter);
}

void ResetOneShots(KeyOutput& out) {
  const std::uint16_t modifiers[] = {kActionShift, kActionControl, kActionAlt};
  for (std::uint16_t code : modifiers) {
    std::int32_t& member = out.keys.*ActionRowFor(code).modifier;
    if (member == 0) continue;
    member = 0;
    SendToServer(out, code, 0);
  }
  out.keys.accent = kAccentNone;
}

void ResetKeyboardState(KeyOutput& out) {
  out.keys = KeyboardState{};
  const std::uint16_t modifiers[] = {kActionCaps, kActionShift, kActionControl, kActionAlt};
  for (std::uint16_t code : modifiers) SendToServer(out, code, 0);
}

}  // namespace zendra
