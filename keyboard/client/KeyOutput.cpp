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
    if (c != u'\n') SendToServer(out, ActionChar, c);
  }
}

// Wide left: Home, then up while repeated.
void WideLeft(KeyOutput& out, std::uint16_t, std::uint16_t) {
  SendToServer(out, out.state.repeatCount == 1 ? ActionHome : ActionUp, 0);
}

// Wide right: End; then down and Home; then down.
void WideRight(KeyOutput& out, std::uint16_t, std::uint16_t) {
  if (out.state.repeatCount == 1) {
    SendToServer(out, ActionEnd, 0);
    return;
  }
  SendToServer(out, ActionDown, 0);
  if (out.state.repeatCount == 2) SendToServer(out, ActionHome, 0);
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
  if (chosen.code != ActionNone) PerformAction(out, chosen.code, chosen.parameter);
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
    {ActionNone, kDown, false, kAccentNone, kNoModifier, false, nullptr, kNone, false, nullptr, ActionNone},
    {ActionAcute, kDown, true, kAccentAcute, kNoModifier, true, ToggleAccent, kNone, false, nullptr, ActionAcute},
    {ActionAdd, kUp, false, kAccentNone, kNoModifier, false, nullptr, kCode, false, StartSlidesEditor, ActionNone},
    {ActionAlt, kDown, true, kAccentNone, &KeyboardState::alt, true, ToggleModifier, kNone, false, nullptr, ActionAlt},
    {ActionBack, kUp, false, kAccentNone, kNoModifier, false, nullptr, kCode, true, nullptr, ActionNone},
    {ActionCaps, kDown, true, kAccentNone, &KeyboardState::capsLock, true, ToggleModifier, kNone, false, nullptr,
     ActionCaps},
    {ActionChangeCase, kDown, false, kAccentNone, kNoModifier, false, ChangeCase, kNone, false, nullptr, ActionNone},
    {ActionChar, kAsSet, false, kAccentNone, kNoModifier, false, nullptr, kParam, true, nullptr, ActionBack},
    {ActionCircum, kDown, true, kAccentCircumflex, kNoModifier, true, ToggleAccent, kNone, false, nullptr,
     ActionCircum},
    {ActionClose, kUp, false, kAccentNone, kNoModifier, false, nullptr, kCode, false, nullptr, ActionNone},
    {ActionControl, kDown, true, kAccentNone, &KeyboardState::control, true, ToggleModifier, kNone, false, nullptr,
     ActionControl},
    {ActionDelete, kDown, false, kAccentNone, kNoModifier, false, nullptr, kCode, true, nullptr, ActionNone},
    {ActionDown, kDown, false, kAccentNone, kNoModifier, false, nullptr, kCode, false, nullptr, ActionNone},
    {ActionEnd, kDown, false, kAccentNone, kNoModifier, false, nullptr, kCode, false, nullptr, ActionNone},
    {ActionEnter, kUp, false, kAccentNone, kNoModifier, false, nullptr, kCode, true, nullptr, ActionNone},
    {ActionEsc, kUp, false, kAccentNone, kNoModifier, false, nullptr, kCode, true, nullptr, ActionNone},
    {ActionExpand, kUp, false, kAccentNone, kNoModifier, false, nullptr, kCode, false, DoNothing, ActionNone},
    {ActionFunctionKey, kDown, false, kAccentNone, kNoModifier, false, nullptr, kParam, true, nullptr, ActionNone},
    {ActionGrave, kDown, true, kAccentGrave, kNoModifier, true, ToggleAccent, kNone, false, nullptr, ActionGrave},
    {ActionHelp, kDown, false, kAccentNone, kNoModifier, false, nullptr, kCode, false, StartHelpViewer, ActionNone},
    {ActionHide, kUp, true, kAccentNone, kNoModifier, false, nullptr, kCode, false, nullptr, ActionNone},
    {ActionHome, kDown, false, kAccentNone, kNoModifier, false, nullptr, kCode, false, nullptr, ActionNone},
    {ActionInfo, kUp, true, kAccentNone, kNoModifier, false, nullptr, kCode, false, ShowKeyboardMenu, ActionNone},
    {ActionLaunch, kDown, false, kAccentNone, kNoModifier, false, nullptr, kCode, false, OpenLaunchTarget, ActionNone},
    {ActionLeft, kUp, false, kAccentNone, kNoModifier, false, nullptr, kCode, false, nullptr, ActionNone},
    {ActionLongDate, kDown, false, kAccentNone, kNoModifier, false, TypeDateTime, kNone, false, nullptr, ActionNone},
    {ActionLongTime, kDown, false, kAccentNone, kNoModifier, false, TypeDateTime, kNone, false, nullptr, ActionNone},
    {ActionMini, kUp, false, kAccentNone, kNoModifier, false, nullptr, kCode, false, nullptr, ActionNone},
    {ActionReserved28, kDown, false, kAccentNone, kNoModifier, false, nullptr, kCode, false, nullptr, ActionNone},
    {ActionOptions, kDown, false, kAccentNone, kNoModifier, false, nullptr, kCode, false, StartOptionsProgram,
     ActionNone},
    {ActionPageDown, kDown, false, kAccentNone, kNoModifier, false, nullptr, kCode, false, nullptr, ActionNone},
    {ActionPageUp, kDown, false, kAccentNone, kNoModifier, false, nullptr, kCode, false, nullptr, ActionNone},
    {ActionRight, kUp, false, kAccentNone, kNoModifier, false, nullptr, kCode, false, nullptr, ActionNone},
    {ActionRotate, kDown, false, kAccentNone, kNoModifier, false, nullptr, kParam, false, RotateDisplay, ActionNone},
    {ActionShift, kDown, true, kAccentNone, &KeyboardState::shift, true, ToggleModifier, kNone, false, nullptr,
     ActionShift},
    {ActionShortDate, kDown, false, kAccentNone, kNoModifier, false, TypeDateTime, kNone, false, nullptr, ActionNone},
    {ActionShortTime, kDown, false, kAccentNone, kNoModifier, false, TypeDateTime, kNone, false, nullptr, ActionNone},
    {ActionNumbers, kDown, true, kAccentNone, kNoModifier, true, ShowNumbers, kNone, false, nullptr, ActionLetters},
    {ActionLetters, kDown, true, kAccentNone, kNoModifier, true, ShowLetters, kNone, false, nullptr, ActionNumbers},
    {ActionAccents, kDown, true, kAccentNone, kNoModifier, true, AccentsIntoSidePanel, kNone, false, nullptr,
     ActionArrows},
    {ActionArrows, kDown, true, kAccentNone, kNoModifier, true, ArrowsIntoSidePanel, kNone, false, nullptr,
     ActionAccents},
    {ActionShow, kUp, false, kAccentNone, kNoModifier, false, nullptr, kCode, false, nullptr, ActionNone},
    {ActionSize, kDown, false, kAccentNone, kNoModifier, false, nullptr, kParam, false, ChangeKeyboardSize, ActionNone},
    {ActionSlidesFont, kDown, false, kAccentNone, kNoModifier, false, nullptr, kCode, false, StartSlidesFontChooser,
     ActionNone},
    {ActionSpace, kAsSet, false, kAccentNone, kNoModifier, false, nullptr, kCode, true, nullptr, ActionBack},
    {ActionSymbols, kDown, false, kAccentNone, kNoModifier, false, nullptr, kParam, false, ChooseSymbols, ActionNone},
    {ActionReserved46, kUp, false, kAccentNone, kNoModifier, false, nullptr, kCode, false, nullptr, ActionNone},
    {ActionTab, kUp, false, kAccentNone, kNoModifier, false, nullptr, kCode, true, nullptr, ActionBack},
    {ActionUmlaut, kDown, true, kAccentUmlaut, kNoModifier, true, ToggleAccent, kNone, false, nullptr, ActionUmlaut},
    {ActionUp, kDown, false, kAccentNone, kNoModifier, false, nullptr, kCode, false, nullptr, ActionNone},
    {ActionWideLeft, kUp, false, kAccentNone, kNoModifier, false, WideLeft, kNone, false, nullptr, ActionNone},
    {ActionWideRight, kUp, false, kAccentNone, kNoModifier, false, WideRight, kNone, false, nullptr, ActionNone},
};

constexpr bool EveryRowAtItsCode() {
  for (std::size_t i = 0; i < std::size(kActionTable); ++i) {
    if (kActionTable[i].code != i) return false;
  }
  return std::size(kActionTable) == ActionCodeLast + 1u;
}
static_assert(EveryRowAtItsCode(), "kActionTable: row i is code i, up to the last code");

}  // namespace

const ActionRow& ActionRowFor(std::uint16_t code) {
  return code < std::size(kActionTable) ? kActionTable[code] : kActionTable[ActionNone];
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
  PostThroughBlock(out, PostTarget::Server, RendezvousServerWindow, RendezvousServerCommandMsg, code, parameter);
}

void ResetOneShots(KeyOutput& out) {
  const std::uint16_t modifiers[] = {ActionShift, ActionControl, ActionAlt};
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
  const std::uint16_t modifiers[] = {ActionCaps, ActionShift, ActionControl, ActionAlt};
  for (std::uint16_t code : modifiers) SendToServer(out, code, 0);
}

}  // namespace zendra
