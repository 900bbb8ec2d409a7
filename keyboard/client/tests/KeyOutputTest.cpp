// PerformAction: dispatch, modifiers, repetition, the listener and SendToServer.
#include "keyboard/client/KeyOutput.h"

#include <gtest/gtest.h>

#include "keyboard/client/tests/KeyOutputFixture.h"

namespace zendra {
namespace {

// The log lines of a post to the server and to the listener.
std::string Server(std::uint16_t code, std::uint32_t parameter) {
  // The number is printed in decimal, so a character given as 0x20AC is expected as "server <code>
  // 8364".
  return "server " + std::to_string(code) + " " + std::to_string(parameter);
}

// The listener is sent the action as it came in. For Shift it gets parameter 0, while the server
// gets the new state 1 or 0, so the two helpers are often called with different parameters for the
// same code.
std::string Listener(std::uint16_t code, std::uint32_t parameter) {
  return "listener " + std::to_string(code) + " " + std::to_string(parameter);
}

// There are three groups: codes that wait for pen up under both settings, codes that go out at pen
// down under both, and characters and space, which alone follow the option.
TEST(ProducedAtDown, FixedCodesAndTheOptionForCharactersAndSpace) {
  // Only atUp is changed. The character and space checks below thus also pin down that a default
  // PenSettings produces at pen down.
  PenSettings atDown, atUp;
  atUp.produceKey = kProduceAtUp;
  const std::uint16_t alwaysUp[] = {kActionAdd,        kActionBack,   kActionClose,    kActionEnter,
                                    kActionEsc,        kActionExpand, kActionHide,     kActionInfo,
                                    kActionLeft,       kActionMini,   kActionRight,    kActionShow,
                                    kActionReserved46, kActionTab,    kActionWideLeft, kActionWideRight};
  for (std::uint16_t code : alwaysUp) {
    EXPECT_EQ(ProducedAtDown(code, atDown), 0) << code;
    EXPECT_EQ(ProducedAtDown(code, atUp), 0) << code;
  }
  const std::uint16_t alwaysDown[] = {
      kActionAcute,      kActionAlt,       kActionCaps,     kActionCircum,   kActionControl,     kActionGrave,
      kActionShift,      kActionUmlaut,    kActionNumbers,  kActionLetters,  kActionAccents,     kActionArrows,
      kActionChangeCase, kActionDelete,    kActionDown,     kActionEnd,      kActionFunctionKey, kActionHome,
      kActionLaunch,     kActionLongDate,  kActionLongTime, kActionPageDown, kActionPageUp,      kActionRotate,
      kActionShortDate,  kActionShortTime, kActionSize,     kActionSymbols,  kActionUp};
  for (std::uint16_t code : alwaysDown) {
    EXPECT_EQ(ProducedAtDown(code, atDown), 1) << code;
    EXPECT_EQ(ProducedAtDown(code, atUp), 1) << code;
  }
  for (std::uint16_t code : {kActionChar, kActionSpace}) {
    EXPECT_EQ(ProducedAtDown(code, atDown), 1) << code;
    EXPECT_EQ(ProducedAtDown(code, atUp), 0) << code;
  }
}

// Covers the lines for the first tap of a code. Shift, Control, Alt and Caps post 1 because they
// start off, and the wide moves show only the first step of their runs, Home or End.
TEST(PerformAction, EachCodeFromAFreshState) {
  struct Row {
    Action action;
    Lines lines;
  };
  // Rotate parameters 1 to 4 stand for 0, 90, 180 and 270 degrees, so 3 gives (3 - 1) * 90 = 180.
  // Values outside that range, here 0, 5 and 0xFFFF, give 0. An empty list means that nothing
  // reaches the effects, though the keyboard state may still change, as with Acute.
  const Row rows[] = {
      {{kActionAcute, 0}, {}},
      {{kActionAdd, 0}, {"start ZendraSlides.exe"}},
      {{kActionAlt, 0}, {Server(kActionAlt, 1)}},
      {{kActionBack, 0}, {Server(kActionBack, 0)}},
      {{kActionCaps, 0}, {Server(kActionCaps, 1)}},
      {{kActionChar, 'a'}, {Server(kActionChar, 'a')}},
      {{kActionChar, 0x20AC}, {Server(kActionChar, 8364)}},
      {{kActionClose, 0}, {Server(kActionClose, 0)}},
      {{kActionControl, 0}, {Server(kActionControl, 1)}},
      {{kActionDelete, 0}, {Server(kActionDelete, 0)}},
      {{kActionDown, 0}, {Server(kActionDown, 0)}},
      {{kActionEnd, 0}, {Server(kActionEnd, 0)}},
      {{kActionEnter, 0}, {Server(kActionEnter, 0)}},
      {{kActionEsc, 0}, {Server(kActionEsc, 0)}},
      {{kActionExpand, 0}, {}},
      {{kActionFunctionKey, 12}, {Server(kActionFunctionKey, 12)}},
      {{kActionHelp, 0}, {"process peghelp.exe ZendraHelpContents.htm"}},
      {{kActionHide, 0}, {Server(kActionHide, 0)}},
      {{kActionHome, 0}, {Server(kActionHome, 0)}},
      {{kActionLaunch, 0}, {"launch "}},
      {{kActionLeft, 0}, {Server(kActionLeft, 0)}},
      {{kActionMini, 0}, {Server(kActionMini, 0)}},
      {{kActionReserved28, 0}, {Server(kActionReserved28, 0)}},
      {{kActionOptions, 0}, {"start ZendraOptions.exe"}},
      {{kActionPageDown, 0}, {Server(kActionPageDown, 0)}},
      {{kActionPageUp, 0}, {Server(kActionPageUp, 0)}},
      {{kActionRight, 0}, {Server(kActionRight, 0)}},
      {{kActionRotate, 1}, {"rotate 0"}},
      {{kActionRotate, 2}, {"rotate 90"}},
      {{kActionRotate, 3}, {"rotate 180"}},
      {{kActionRotate, 4}, {"rotate 270"}},
      {{kActionRotate, 5}, {"rotate 0"}},
      {{kActionRotate, 0}, {"rotate 0"}},
      {{kActionRotate, 0xFFFF}, {"rotate 0"}},
      {{kActionShift, 0}, {Server(kActionShift, 1)}},
      {{kActionAccents, 0}, {"option Arrows 1"}},
      {{kActionArrows, 0}, {"option Arrows 0"}},
      {{kActionShow, 0}, {Server(kActionShow, 0)}},
      {{kActionSize, 1}, {"option Keyboard size 1", "client-settings"}},
      {{kActionSlidesFont, 0}, {"start ZendraSlidesFont.exe"}},
      {{kActionSpace, 0}, {Server(kActionSpace, 0)}},
      {{kActionSymbols, 2}, {"option Symbols 2", "client-settings"}},
      {{kActionReserved46, 0}, {Server(kActionReserved46, 0)}},
      {{kActionTab, 0}, {Server(kActionTab, 0)}},
      {{kActionUp, 0}, {Server(kActionUp, 0)}},
      {{kActionWideLeft, 0}, {Server(kActionHome, 0)}},
      {{kActionWideRight, 0}, {Server(kActionEnd, 0)}},
      // Unknown codes do nothing.
      {{kActionNone, 0}, {}},
      {{kActionCodeLast + 1, 0}, {}},
      {{1000, 7}, {}},
      {{0xFFFF, 0}, {}},
  };
  for (const Row& r : rows) {
    // A new fixture for each row keeps modifiers, accent and the repeat count of one row from
    // changing the lines of the next.
    ClientFixture f;
    EXPECT_EQ(f.Perform({r.action}), r.lines) << "code " << r.action.code;
  }
}

// The step depends on how often the same code has come in a row. Wide right gives End, then Down
// and Home, then Down alone from the third time on. Wide left gives Home, then Up each further
// time.
TEST(PerformAction, WideMovesRepeatUntilAnotherCodeComes) {
  struct Row {
    std::vector<std::uint16_t> codes;
    Lines lines;
  };
  const Row rows[] = {
      {{kActionWideRight, kActionWideRight, kActionWideRight, kActionWideRight},
       {Server(kActionEnd, 0), Server(kActionDown, 0), Server(kActionHome, 0), Server(kActionDown, 0),
        Server(kActionDown, 0)}},
      {{kActionWideLeft, kActionWideLeft, kActionWideLeft},
       {Server(kActionHome, 0), Server(kActionUp, 0), Server(kActionUp, 0)}},
      // Wide left in between restarts both.
      {{kActionWideRight, kActionWideRight, kActionWideLeft, kActionWideRight, kActionWideLeft, kActionWideLeft},
       {Server(kActionEnd, 0), Server(kActionDown, 0), Server(kActionHome, 0), Server(kActionHome, 0),
        Server(kActionEnd, 0), Server(kActionHome, 0), Server(kActionUp, 0)}},
      // Any other action in between restarts, too.
      {{kActionWideRight, kActionSpace, kActionWideRight},
       {Server(kActionEnd, 0), Server(kActionSpace, 0), Server(kActionEnd, 0)}},
  };
  for (const Row& r : rows) {
    ClientFixture f;
    // Perform clears the log when it starts, so the lines of each call are collected here. The
    // fixture itself lives through the whole row, which is what lets the repeat count grow from
    // call to call.
    Lines got;
    for (std::uint16_t code : r.codes) {
      Lines step = f.Perform({{code, 0}});
      got.insert(got.end(), step.begin(), step.end());
    }
    EXPECT_EQ(got, r.lines);
  }
}

// Only the code is compared, not the parameter: 'a', 'b' and 'c' are three repetitions of
// kActionChar. A different code starts again at 1, not 0.
TEST(PerformAction, CountsRepetitionsOfTheSameCode) {
  ClientFixture f;
  f.Perform({{kActionChar, 'a'}, {kActionChar, 'b'}, {kActionChar, 'c'}});
  EXPECT_EQ(f.state.lastCode, kActionChar);
  EXPECT_EQ(f.state.repeatCount, 3);
  f.Perform({{kActionSpace, 0}});
  EXPECT_EQ(f.state.lastCode, kActionSpace);
  EXPECT_EQ(f.state.repeatCount, 1);
}

// The four accents share one field, with 0 for none. The same accent twice turns it off, and
// another one takes its place without passing through 0.
TEST(PerformAction, AccentModesToggleAndReplaceEachOther) {
  struct Row {
    // Row must stay an aggregate. Initialized this way, the arrays behind the lists live as long
    // as rows does; with a constructor taking the list they would be gone before the loop reads
    // them.
    std::initializer_list<Action> actions;
    std::int32_t accent;
  };
  const Row rows[] = {
      {{{kActionAcute, 0}}, 1},
      {{{kActionCircum, 0}}, 2},
      {{{kActionGrave, 0}}, 3},
      {{{kActionUmlaut, 0}}, 4},
      {{{kActionAcute, 0}, {kActionAcute, 0}}, 0},
      {{{kActionAcute, 0}, {kActionGrave, 0}}, 3},
      {{{kActionUmlaut, 0}, {kActionNumbers, 0}}, 0},  // "<123>" clears it
      {{{kActionUmlaut, 0}, {kActionLetters, 0}}, 0},  // "<abc>" too
      {{{kActionUmlaut, 0}, {kActionAccents, 0}}, 4},  // "<accents>" does not
      {{{kActionUmlaut, 0}, {kActionArrows, 0}}, 0},   // "<arrows>" does
      {{{kActionCircum, 0}, {kActionChar, 'e'}}, 0},   // a character uses it up
      {{{kActionCircum, 0}, {kActionDown, 0}}, 2},     // a cursor move does not
  };
  for (const Row& r : rows) {
    ClientFixture f;
    f.Perform(r.actions);
    EXPECT_EQ(f.keys.accent, r.accent);
  }
}

// The mode is kept on the client only: the switch to numbers gives no effect line at all, neither
// to the server nor to the options.
TEST(PerformAction, GridModeFollowsNumbersAndLetters) {
  ClientFixture f;
  EXPECT_EQ(f.Perform({{kActionNumbers, 0}}), Lines{});
  EXPECT_EQ(f.keys.mode, 1);
  f.Perform({{kActionLetters, 0}});
  EXPECT_EQ(f.keys.mode, 0);
}

TEST(PerformAction, OneShotModifiersApplyToTheNextOutputOnly) {
  ClientFixture f;
  // The release is posted after the character, so that the server still has Shift on when the
  // character arrives.
  EXPECT_EQ(f.Perform({{kActionShift, 0}, {kActionChar, 'A'}}),
            (Lines{Server(kActionShift, 1), Server(kActionChar, 'A'), Server(kActionShift, 0)}));
  EXPECT_EQ(f.keys.shift, 0);

  // Caps lock is no one-shot: it stays on over both characters and no release is posted.
  EXPECT_EQ(f.Perform({{kActionCaps, 0}, {kActionChar, 'A'}, {kActionChar, 'B'}}),
            (Lines{Server(kActionCaps, 1), Server(kActionChar, 'A'), Server(kActionChar, 'B')}));
  EXPECT_EQ(f.keys.capsLock, 1);

  // Shift, Control and Alt are released in that order; a second tap turns one off.
  EXPECT_EQ(f.Perform({{kActionAlt, 0},
                       {kActionControl, 0},
                       {kActionShift, 0},
                       {kActionShift, 0},
                       {kActionShift, 0},
                       {kActionTab, 0}}),
            (Lines{Server(kActionAlt, 1), Server(kActionControl, 1), Server(kActionShift, 1), Server(kActionShift, 0),
                   Server(kActionShift, 1), Server(kActionTab, 0), Server(kActionShift, 0), Server(kActionControl, 0),
                   Server(kActionAlt, 0)}));
  // Each of the three is 0 or 1, so a zero sum means all are off. Caps lock, still on from the
  // step before in the same fixture, is left out; the Tab above posted no release for it.
  EXPECT_EQ(f.keys.alt + f.keys.control + f.keys.shift, 0);
}

// All four modifiers are posted as off, in a fixed order, even Control, which was not on here.
// That brings the server into line whatever it held before. Mode and accent are cleared without a
// post.
TEST(ResetKeyboardState, ClearsEveryStateAndTellsTheServerTheModifiersAreOff) {
  ClientFixture f;
  f.Perform({{kActionCaps, 0}, {kActionShift, 0}, {kActionAlt, 0}, {kActionNumbers, 0}, {kActionCircum, 0}});
  // ResetKeyboardState is called directly and not through Perform, so the lines of the setup have
  // to be removed by hand before the comparison.
  f.log.lines.clear();
  ResetKeyboardState(f.out);
  EXPECT_EQ(Narrow(f.log.lines),
            (Lines{Server(kActionCaps, 0), Server(kActionShift, 0), Server(kActionControl, 0), Server(kActionAlt, 0)}));
  EXPECT_EQ(f.keys.capsLock + f.keys.shift + f.keys.control + f.keys.alt + f.keys.mode + f.keys.accent, 0);
}

// Output that types or deletes something uses the one-shots up. Cursor moves keep them, so a
// modifier can apply to several moves in a row; so do Hide and the switch to numbers.
TEST(PerformAction, WhichOutputsResetTheOneShots) {
  struct Row {
    Action action;
    bool resets;
  };
  const Row rows[] = {
      {{kActionBack, 0}, true},  {{kActionChar, 'x'}, true},   {{kActionDelete, 0}, true},
      {{kActionEnter, 0}, true}, {{kActionEsc, 0}, true},      {{kActionFunctionKey, 1}, true},
      {{kActionSpace, 0}, true}, {{kActionTab, 0}, true},      {{kActionDown, 0}, false},
      {{kActionHome, 0}, false}, {{kActionLeft, 0}, false},    {{kActionWideLeft, 0}, false},
      {{kActionHide, 0}, false}, {{kActionNumbers, 0}, false},
  };
  for (const Row& r : rows) {
    ClientFixture f;
    // Control is turned on first, so a value of 0 after the second call can only come from the
    // action of the row.
    f.Perform({{kActionControl, 0}});
    f.Perform({r.action});
    EXPECT_EQ(f.keys.control, r.resets ? 0 : 1) << "code " << r.action.code;
  }
}

// With a listener present each action goes to it first. Characters, Enter, wide moves and sizes
// stop there. Modifiers, Hide, Info, accents and grid modes are then performed locally as well,
// giving a second line if they have an effect.
TEST(PerformAction, ListenerConsumesAllButTheSharedCodes) {
  struct Row {
    Action action;
    Lines lines;
  };
  // The listener sees the action before it is translated: wide right arrives under its own code
  // and not as End, and a size arrives without an option being written. The menu line offers three
  // sizes, which takes a screen width of at least 480.
  const Row rows[] = {
      {{kActionChar, 'a'}, {Listener(kActionChar, 'a')}},
      {{kActionEnter, 0}, {Listener(kActionEnter, 0)}},
      {{kActionWideRight, 0}, {Listener(kActionWideRight, 0)}},
      {{kActionSize, 2}, {Listener(kActionSize, 2)}},
      {{kActionShift, 0}, {Listener(kActionShift, 0), Server(kActionShift, 1)}},
      {{kActionAlt, 0}, {Listener(kActionAlt, 0), Server(kActionAlt, 1)}},
      {{kActionCaps, 0}, {Listener(kActionCaps, 0), Server(kActionCaps, 1)}},
      {{kActionControl, 0}, {Listener(kActionControl, 0), Server(kActionControl, 1)}},
      {{kActionHide, 0}, {Listener(kActionHide, 0), Server(kActionHide, 0)}},
      {{kActionInfo, 0},
       {Listener(kActionInfo, 0),
        "menu Help... (19:0) | - | Options... (29:0) | Preview font... (43:0) | - | "
        "Large size (42:3)* | Medium size (42:2) | Small size (42:1)"}},
      {{kActionAcute, 0}, {Listener(kActionAcute, 0)}},
      {{kActionCircum, 0}, {Listener(kActionCircum, 0)}},
      {{kActionGrave, 0}, {Listener(kActionGrave, 0)}},
      {{kActionUmlaut, 0}, {Listener(kActionUmlaut, 0)}},
      {{kActionNumbers, 0}, {Listener(kActionNumbers, 0)}},
      {{kActionLetters, 0}, {Listener(kActionLetters, 0)}},
      {{kActionAccents, 0}, {Listener(kActionAccents, 0), "option Arrows 1"}},
      {{kActionArrows, 0}, {Listener(kActionArrows, 0), "option Arrows 0"}},
  };
  for (const Row& r : rows) {
    ClientFixture f;
    f.log.SetListener();
    EXPECT_EQ(f.Perform({r.action}), r.lines) << "code " << r.action.code;
  }
  ClientFixture f;
  f.log.SetListener();
  f.Perform({{kActionAcute, 0}, {kActionNumbers, 0}});
  EXPECT_EQ(f.keys.accent, 0);  // "<123>" performed locally, clearing the accent set before
  // The mode changed although the listener had received the action, so sharing a code means that
  // it is also performed here.
  EXPECT_EQ(f.keys.mode, 1);
}

// Both the window and the message have to be usable. If either is not, the action takes the normal
// path to the server instead of being lost.
TEST(PerformAction, ListenerThatIsGoneOrHasNoMessageIsIgnored) {
  ClientFixture gone;
  // The rendezvous constants are byte offsets and the block is an array of four-byte words, hence
  // the division by 4. The message word is filled in too, so that the window alone is what fails.
  gone.log.block[kRendezvousKeyListenerWindow / 4] = 0x999;  // no such window
  gone.log.block[kRendezvousKeyListenerMsg / 4] = kKeyListenerMsg;
  EXPECT_EQ(gone.Perform({{kActionChar, 'a'}}), Lines{Server(kActionChar, 'a')});

  ClientFixture noMessage;
  noMessage.log.SetListener();
  noMessage.log.block[kRendezvousKeyListenerMsg / 4] = 0;
  EXPECT_EQ(noMessage.Perform({{kActionChar, 'a'}}), Lines{Server(kActionChar, 'a')});
}

// The first wide right counts 1. The second goes to the listener and leaves the count alone. The
// third therefore counts 2 and gives Down and Home; had the consumed one counted, it would be Down
// alone, and had it broken the run, End.
TEST(PerformAction, ConsumedActionsDoNotCountAsRepetitions) {
  ClientFixture f;
  f.Perform({{kActionWideRight, 0}});
  f.log.SetListener();
  f.Perform({{kActionWideRight, 0}});
  // A zero window word takes the listener away again, so the next action is performed here.
  f.log.block[kRendezvousKeyListenerWindow / 4] = 0;
  EXPECT_EQ(f.Perform({{kActionWideRight, 0}}),
            (Lines{Server(kActionDown, 0), Server(kActionHome, 0)}));  // the second of the run
}

// A missing window or message drops the posts silently. The client's own state still moves on, so
// the one-shot logic works the same with or without a server.
TEST(SendToServer, DropsPostsWithoutServerWindowOrMessage) {
  for (RendezvousWord word : {kRendezvousServerWindow, kRendezvousServerCommandMsg}) {
    ClientFixture f;
    f.log.block[word / 4] = 0;
    EXPECT_EQ(f.Perform({{kActionShift, 0}, {kActionChar, 'a'}, {kActionBack, 0}}), Lines{});
    EXPECT_EQ(f.keys.shift, 0);  // toggled on, then reset by the character
  }
}

// The option is stored even if the client window cannot be told about it; only the
// "client-settings" line is left out.
TEST(SendToServer, SettingsMessageNeedsClientWindowAndMessage) {
  for (RendezvousWord word : {kRendezvousClientWindow, kRendezvousClientSettingsMsg}) {
    ClientFixture f;
    f.log.block[word / 4] = 0;
    EXPECT_EQ(f.Perform({{kActionSymbols, 1}}), Lines{"option Symbols 1"});
  }
}

// Size 2 needs a width of 320 and size 3 a width of 480, with the limits included: 479 refuses
// size 3 and 480 takes it. A refused size writes no option and sends no message.
TEST(SendToServer, KeyboardSizeNeedsTheScreenWidth) {
  struct Row {
    std::int32_t width;
    std::uint16_t size;
    bool accepted;
  };
  const Row rows[] = {
      {240, 1, true},  {240, 2, false}, {240, 3, false}, {319, 2, false}, {320, 2, true},
      {320, 3, false}, {479, 3, false}, {480, 3, true},  {480, 2, true},  {640, 1, true},
  };
  for (const Row& r : rows) {
    ClientFixture f;
    // The width has to be set before the action, because the size is checked against it when the
    // action is performed.
    f.log.screenWidth = r.width;
    const Lines expected =
        r.accepted ? Lines{"option Keyboard size " + std::to_string(r.size), "client-settings"} : Lines{};
    EXPECT_EQ(f.Perform({{kActionSize, r.size}}), expected) << r.width << " " << r.size;
  }
}

// The start is logged even when it fails, so the process line comes before the error box.
TEST(SendToServer, HelpViewerFailureShowsTheBox) {
  ClientFixture f;
  f.log.processStarts = false;
  EXPECT_EQ(f.Perform({{kActionHelp, 0}}),
            (Lines{"process peghelp.exe ZendraHelpContents.htm", "box Zendra: Help process creation error"}));
}

TEST(SendToServer, MenuChoiceIsPerformed) {
  ClientFixture f;
  f.log.menuChoice = Action{kActionSize, 2};
  const Lines lines = f.Perform({{kActionInfo, 0}});
  // An ASSERT, because the lines below index into the list and would read past its end if the
  // choice had not been performed. The first line is the menu itself.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1], "option Keyboard size 2");
  EXPECT_EQ(lines[2], "client-settings");
  // The log keeps the written option as well, so the new size is there for later reads.
  EXPECT_EQ(f.log.keyboardSize, 2u);

  // The choice goes through the same dispatch as a tapped key, so actions other than sizes work
  // from the menu too.
  f.log.menuChoice = Action{kActionHelp, 0};
  EXPECT_EQ(f.Perform({{kActionInfo, 0}}).back(), "process peghelp.exe ZendraHelpContents.htm");
}

}  // namespace
}  // namespace zendra
