// PerformAction and its dispatch, SendToServer and the one-shot modifiers.
#include "keyboard/client/KeyOutput.h"

#include <iterator>

#include "keyboard/client/ActionTable.h"
#include "keyboard/client/CaseChange.h"
#include "keyboard/common/KeyboardSizes.h"
#include "keyboard/common/MessageSink.h"

namespace zendra {
namespace {

// Turns an action code into keyboard state changes, posted messages or started programs, steered
// by one table row per code. PerformAction is the full path: offer the action to a listening
// window, count the repetition, run the row's own step, send to the server, then release the
// one-shot modifiers. SendToServer is the shorter path, which either runs a handler in the client
// or posts through the rendezvous block. Own steps call it directly when one key yields several
// commands. The keys member carries modifiers, accent and mode between actions, and the state
// member carries the repeat count and whether a character batch is open.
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
  // Both words are read anew for each post, so a window registered later is found without any
  // set-up here. If either is missing, the message is dropped silently and the caller is not told.
  const std::uint32_t window = out.effects.ReadRendezvous(windowWord);
  const std::uint32_t message = PrivateMessageOf(out.effects.ReadRendezvous(messageWord));
  if (window == 0 || message == 0) return;
  out.effects.Post(target, window, message, wParam, lParam);
}

void PostClientSettings(KeyOutput& out) {
  // Callers store the option first and post second, so that the new value is in place when the
  // client handles the message.
  PostThroughBlock(out, PostTarget::Client, kRendezvousClientWindow, kRendezvousClientSettingsMsg, 0, 0);
}

// Offers the action to a listening window; true when the listener consumed it.
bool ConsumedByListener(KeyOutput& out, std::uint16_t code, std::uint16_t parameter) {
  const std::uint32_t window = out.effects.ReadRendezvous(kRendezvousKeyListenerWindow);
  const std::uint32_t message = PrivateMessageOf(out.effects.ReadRendezvous(kRendezvousKeyListenerMsg));
  // The existence check matters more here than for the server: a leftover handle would otherwise
  // count as a listener and swallow the key.
  if (window == 0 || message == 0 || !out.effects.WindowExists(window)) return false;
  out.effects.Post(PostTarget::Listener, window, message, code, parameter);
  // The listener gets the message in both cases; this decides only whether the client acts as
  // well. Shift is posted and also performed, so the keyboard's own state follows, while a
  // character goes to the listener alone.
  return !AlsoPerformedWithListener(code);
}

// The count starts at 1 and any other code restarts it: Up, WideLeft, WideLeft gives 1, 1, 2. Only
// PerformAction counts, so commands sent from within a step do not break a run of the key that
// caused them.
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
  // The row names the KeyboardState field to flip. Its pointer must not be null, which holds for
  // the four rows that use this step: Alt, Caps, Control and Shift.
  std::int32_t& member = out.keys.*ActionRowFor(code).modifier;
  member = member != 0 ? 0 : 1;
  // The parameter is the new state, 1 for on and 0 for off. The send happens here because these
  // rows send nothing afterwards.
  SendToServer(out, code, static_cast<std::uint16_t>(member));
}

// One field holds the accent, so a second accent key replaces the first and the same key again
// clears it: acute, grave, grave ends with none. The server is not told.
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
  // Without this, an accent chosen earlier would stay in force after the arrows have taken over
  // the side panel.
  out.keys.accent = kAccentNone;
}

// Types the current date or time straight to the server.
void TypeDateTime(KeyOutput& out, std::uint16_t code, std::uint16_t) {
  DateTimeRequest request{};
  if (!DateTimeRequestFor(code, &request)) return;
  for (char16_t c : out.effects.FormatDateTime(request)) {
    // Sending directly skips the listener, the repeat count and the release of one-shot modifiers
    // for these characters. Line feeds are left out.
    if (c != u'\n') SendToServer(out, kActionChar, c);
  }
}

// Wide left: Home, then up while repeated.
void WideLeft(KeyOutput& out, std::uint16_t, std::uint16_t) {
  // PerformAction has already counted this press, so the first one sees 1 and sends Home, and the
  // second and later ones send Up.
  SendToServer(out, out.state.repeatCount == 1 ? kActionHome : kActionUp, 0);
}

// Wide right: End; then down and Home; then down.
void WideRight(KeyOutput& out, std::uint16_t, std::uint16_t) {
  if (out.state.repeatCount == 1) {
    SendToServer(out, kActionEnd, 0);
    return;
  }
  // Press two sends Down then Home, landing at the start of the next line; from press three on it
  // is Down alone, as the caret already stands there.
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
  // The call returns once the menu is closed. The choice then takes the full path of
  // PerformAction, so a listener may get it and it becomes the last code for the repeat count.
  const Action chosen = out.effects.TrackMenu(menu);
  if (chosen.code != kActionNone) PerformAction(out, chosen.code, chosen.parameter);
}

void OpenLaunchTarget(KeyOutput& out, std::uint16_t, std::uint16_t) {
  // An action has room only for a code and a number, so the target text must be put into the state
  // before this code is sent.
  out.effects.ShellOpen(out.state.launchTarget);
}

void RotateDisplay(KeyOutput& out, std::uint16_t, std::uint16_t parameter) {
  // The test also keeps the index inside the five-entry table: 3 gives 180, while 9 falls back to
  // entry 0.
  out.effects.RotateDisplay(kRotationDegrees[parameter <= 4 ? parameter : 0]);
}

void ChangeKeyboardSize(KeyOutput& out, std::uint16_t, std::uint16_t size) {
  // A size too large for the screen is ignored entirely: the option keeps its value and no message
  // is posted.
  if (!ScreenHoldsSize(out.effects.ScreenWidth(), size)) return;
  out.effects.SetOption(kOptionKeyboardSize, size);
  PostClientSettings(out);
}

void ChooseSymbols(KeyOutput& out, std::uint16_t, std::uint16_t parameter) {
  out.effects.SetOption(kOptionSymbols, parameter);
  PostClientSettings(out);
}

constexpr ProducedAt kDown = ProducedAt::Down;
constexpr ProducedAt kUp = ProducedAt::Up;
constexpr ProducedAt kAsSet = ProducedAt::AsSettings;
constexpr ServerSend kParam = ServerSend::WithParameter;

// Row i is code i; the kinds of rows and their changes are in ActionTable.h.
constexpr ActionRow kActionTable[] = {
    ActionRow{},  // kActionNone: nothing
    AccentRow(kActionAcute, kAccentAcute, ToggleAccent),
    PostedRow(kActionAdd, kUp).InsteadOfPosting(StartSlidesEditor),
    ModifierRow(kActionAlt, &KeyboardState::alt, ToggleModifier),
    PostedRow(kActionBack, kUp).ReleasesOneShots(),
    ModifierRow(kActionCaps, &KeyboardState::capsLock, ToggleModifier),
    OwnStepRow(kActionChangeCase, ChangeCase),
    PostedRow(kActionChar, kAsSet, kParam).ReleasesOneShots().UndoneBy(kActionBack),
    AccentRow(kActionCircum, kAccentCircumflex, ToggleAccent),
    PostedRow(kActionClose, kUp),
    ModifierRow(kActionControl, &KeyboardState::control, ToggleModifier),
    PostedRow(kActionDelete, kDown).ReleasesOneShots(),
    PostedRow(kActionDown, kDown),
    PostedRow(kActionEnd, kDown),
    PostedRow(kActionEnter, kUp).ReleasesOneShots(),
    PostedRow(kActionEsc, kUp).ReleasesOneShots(),
    PostedRow(kActionExpand, kUp).InsteadOfPosting(DoNothing),
    PostedRow(kActionFunctionKey, kDown, kParam).ReleasesOneShots(),
    AccentRow(kActionGrave, kAccentGrave, ToggleAccent),
    PostedRow(kActionHelp, kDown).InsteadOfPosting(StartHelpViewer),
    PostedRow(kActionHide, kUp).AlsoWithListener(),
    PostedRow(kActionHome, kDown),
    PostedRow(kActionInfo, kUp).AlsoWithListener().InsteadOfPosting(ShowKeyboardMenu),
    PostedRow(kActionLaunch, kDown).InsteadOfPosting(OpenLaunchTarget),
    PostedRow(kActionLeft, kUp),
    OwnStepRow(kActionLongDate, TypeDateTime),
    OwnStepRow(kActionLongTime, TypeDateTime),
    PostedRow(kActionMini, kUp),
    PostedRow(kActionReserved28, kDown),
    PostedRow(kActionOptions, kDown).InsteadOfPosting(StartOptionsProgram),
    PostedRow(kActionPageDown, kDown),
    PostedRow(kActionPageUp, kDown),
    PostedRow(kActionRight, kUp),
    PostedRow(kActionRotate, kDown, kParam).InsteadOfPosting(RotateDisplay),
    ModifierRow(kActionShift, &KeyboardState::shift, ToggleModifier),
    OwnStepRow(kActionShortDate, TypeDateTime),
    OwnStepRow(kActionShortTime, TypeDateTime),
    StateRow(kActionNumbers, ShowNumbers, kActionLetters),
    StateRow(kActionLetters, ShowLetters, kActionNumbers),
    StateRow(kActionAccents, AccentsIntoSidePanel, kActionArrows),
    StateRow(kActionArrows, ArrowsIntoSidePanel, kActionAccents),
    PostedRow(kActionShow, kUp),
    PostedRow(kActionSize, kDown, kParam).InsteadOfPosting(ChangeKeyboardSize),
    PostedRow(kActionSlidesFont, kDown).InsteadOfPosting(StartSlidesFontChooser),
    PostedRow(kActionSpace, kAsSet).ReleasesOneShots().UndoneBy(kActionBack),
    PostedRow(kActionSymbols, kDown, kParam).InsteadOfPosting(ChooseSymbols),
    PostedRow(kActionReserved46, kUp),
    PostedRow(kActionTab, kUp).ReleasesOneShots().UndoneBy(kActionBack),
    AccentRow(kActionUmlaut, kAccentUmlaut, ToggleAccent),
    PostedRow(kActionUp, kDown),
    OwnStepRow(kActionWideLeft, WideLeft, kUp),
    OwnStepRow(kActionWideRight, WideRight, kUp),
};

// Checked while compiling, because ActionRowFor indexes the table without searching. The loop
// finds a row out of place, and the size test finds rows missing at the end, which the loop alone
// would accept. A new code therefore needs its row at the same position.
constexpr bool EveryRowAtItsCode() {
  for (std::size_t i = 0; i < std::size(kActionTable); ++i) {
    if (kActionTable[i].code != i) return false;
  }
  return std::size(kActionTable) == kActionCodeLast + 1u;
}
static_assert(EveryRowAtItsCode(), "kActionTable: row i is code i, up to the last code");

}  // namespace

const ActionRow& ActionRowFor(std::uint16_t code) {
  // A code past the table gets the row of kActionNone, which has no step, no handler and nothing
  // to send, so callers can use the result without a check. SendToServer given such a code
  // directly still posts it.
  return code < std::size(kActionTable) ? kActionTable[code] : kActionTable[kActionNone];
}

std::int32_t ProducedAtDown(std::uint16_t code, const PenSettings& settings) {
  switch (ActionRowFor(code).producedAt) {
    case ProducedAt::Up:
      return 0;
    case ProducedAt::AsSettings:
      // Characters and spaces are the rows that follow the pen settings. Any setting other than
      // kProduceAtUp counts as producing on pen down.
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
  // A consumed action stops before the count, so it neither extends nor breaks a run of repeated
  // keys, and the one-shot modifiers stay set.
  if (ConsumedByListener(out, code, parameter)) return;
  CountRepetition(out.state, code);
  const ActionRow& row = ActionRowFor(code);
  if (row.perform != nullptr) row.perform(out, code, parameter);
  // Rows marked Code drop the caller's parameter and send 0. Rows marked Nothing either stay
  // within the client or have done their own sending in the step above.
  if (row.send != ServerSend::Nothing) SendToServer(out, code, row.send == ServerSend::Code ? 0 : parameter);
  // This has to come last, so the server gets the key while the modifier is still on: with Shift
  // set, "a" posts the character first and Shift 0 after it. Rows such as Down do not release, so
  // Shift stays on through repeated moves.
  if (row.resetsOneShots) ResetOneShots(out);
}

void SendToServer(KeyOutput& out, std::uint16_t code, std::uint16_t parameter) {
  const ActionRow& row = ActionRowFor(code);
  if (row.itself != nullptr) return row.itself(out, code, parameter);
  PostThroughBlock(out, PostTarget::Server, kRendezvousServerWindow, kRendezvousServerCommandMsg, code, parameter);
}

void ResetOneShots(KeyOutput& out) {
  // Caps is not in the list, since it stays on until pressed again.
  const std::uint16_t modifiers[] = {kActionShift, kActionControl, kActionAlt};
  for (std::uint16_t code : modifiers) {
    std::int32_t& member = out.keys.*ActionRowFor(code).modifier;
    // Only modifiers that are on are sent, so an ordinary key with none set causes no extra
    // messages.
    if (member == 0) continue;
    member = 0;
    SendToServer(out, code, 0);
  }
  // The accent needs no message, because it is kept in the client's state alone.
  out.keys.accent = kAccentNone;
}

void ResetKeyboardState(KeyOutput& out) {
  out.keys = KeyboardState{};
  const std::uint16_t modifiers[] = {kActionCaps, kActionShift, kActionControl, kActionAlt};
  // Unlike ResetOneShots, this sends all four as off even if the record already had them off, so
  // the server ends in the same state whatever it held before. The repeat count is not reset.
  for (std::uint16_t code : modifiers) SendToServer(out, code, 0);
}

}  // namespace zendra
