// PerformAction: dispatch, modifiers, repetition, the listener and SendToServer.
#include "keyboard/client/KeyOutput.h"

#include <gtest/gtest.h>

#include "keyboard/client/tests/KeyOutputFixture.h"

namespace zendra {
namespace {

TEST(ProducedAtDown, FixedCodesAndTheOptionForCharactersAndSpace) {
  PenSettings atDown, atUp;
  atUp.produceKey = kProduceAtUp;
  const std::uint16_t alwaysUp[] = {2, 4, 9, 14, 15, 16, 20, 22, 24, 27, 32, 41, 46, 47, 50, 51};
  for (std::uint16_t code : alwaysUp) {
    EXPECT_EQ(ProducedAtDown(code, atDown), 0) << code;
    EXPECT_EQ(ProducedAtDown(code, atUp), 0) << code;
  }
  const std::uint16_t alwaysDown[] = {1,  3,  5,  8,  10, 18, 34, 48, 37, 38, 39, 40, 6,  11, 12,
                                      13, 17, 21, 23, 25, 26, 30, 31, 33, 35, 36, 42, 45, 49};
  for (std::uint16_t code : alwaysDown) {
    EXPECT_EQ(ProducedAtDown(code, atDown), 1) << code;
    EXPECT_EQ(ProducedAtDown(code, atUp), 1) << code;
  }
  for (std::uint16_t code : {ActionChar, ActionSpace}) {
    EXPECT_EQ(ProducedAtDown(code, atDown), 1) << code;
    EXPECT_EQ(ProducedAtDown(code, atUp), 0) << code;
  }
}

TEST(PerformAction, EachCodeFromAFreshState) {
  struct Row {
    Action action;
    Lines lines;
  };
  const Row rows[] = {
      {{1, 0}, {}},
      {{2, 0}, {"start ZendraSlides.exe"}},
      {{3, 0}, {"server 3 1"}},
      {{4, 0}, {"server 4 0"}},
      {{5, 0}, {"server 5 1"}},
      {{7, 'a'}, {"server 7 97"}},
      {{7, 0x20AC}, {"server 7 8364"}},
      {{9, 0}, {"server 9 0"}},
      {{10, 0}, {"server 10 1"}},
      {{11, 0}, {"server 11 0"}},
      {{12, 0}, {"server 12 0"}},
      {{13, 0}, {"server 13 0"}},
      {{14, 0}, {"server 14 0"}},
      {{15, 0}, {"server 15 0"}},
      {{16, 0}, {}},
      {{17, 12}, {"server 17 12"}},
      {{19, 0}, {"process peghelp.exe ZendraHelpContents.htm"}},
      {{20, 0}, {"server 20 0"}},
      {{21, 0}, {"server 21 0"}},
      {{23, 0}, {"launch "}},
      {{24, 0}, {"server 24 0"}},
      {{27, 0}, {"server 27 0"}},
      {{28, 0}, {"server 28 0"}},
      {{29, 0}, {"start ZendraOptions.exe"}},
      {{30, 0}, {"server 30 0"}},
      {{31, 0}, {"server 31 0"}},
      {{32, 0}, {"server 32 0"}},
      {{33, 1}, {"rotate 0"}},
      {{33, 2}, {"rotate 90"}},
      {{33, 3}, {"rotate 180"}},
      {{33, 4}, {"rotate 270"}},
      {{33, 5}, {"rotate 0"}},
      {{33, 0}, {"rotate 0"}},
      {{33, 0xFFFF}, {"rotate 0"}},
      {{34, 0}, {"server 34 1"}},
      {{39, 0}, {"option Arrows 1"}},
      {{40, 0}, {"option Arrows 0"}},
      {{41, 0}, {"server 41 0"}},
      {{42, 1}, {"option Keyboard size 1", "client-settings"}},
      {{43, 0}, {"start ZendraSlidesFont.exe"}},
      {{44, 0}, {"server 44 0"}},
      {{45, 2}, {"option Symbols 2", "client-settings"}},
      {{46, 0}, {"server 46 0"}},
      {{47, 0}, {"server 47 0"}},
      {{49, 0}, {"server 49 0"}},
      {{50, 0}, {"server 21 0"}},
      {{51, 0}, {"server 13 0"}},
      // Unknown codes do nothing.
      {{0, 0}, {}},
      {{52, 0}, {}},
      {{1000, 7}, {}},
      {{0xFFFF, 0}, {}},
  };
  for (const Row& r : rows) {
    ClientFixture f;
    EXPECT_EQ(f.Perform({r.action}), r.lines) << "code " << r.action.code;
  }
}

TEST(PerformAction, WideMovesRepeatUntilAnotherCodeComes) {
  struct Row {
    std::vector<std::uint16_t> codes;
    Lines lines;
  };
  const Row rows[] = {
      {{51, 51, 51, 51}, {"server 13 0", "server 12 0", "server 21 0", "server 12 0", "server 12 0"}},
      {{50, 50, 50}, {"server 21 0", "server 49 0", "server 49 0"}},
      // Wide left in between restarts both.
      {{51, 51, 50, 51, 50, 50},
       {"server 13 0", "server 12 0", "server 21 0", "server 21 0", "server 13 0", "server 21 0", "server 49 0"}},
      // Any other action in between restarts, too.
      {{51, 44, 51}, {"server 13 0", "server 44 0", "server 13 0"}},
  };
  for (const Row& r : rows) {
    ClientFixture f;
    Lines got;
    for (std::uint16_t code : r.codes) {
      Lines step = f.Perform({{code, 0}});
      got.insert(got.end(), step.begin(), step.end());
    }
    EXPECT_EQ(got, r.lines);
  }
}

TEST(PerformAction, CountsRepetitionsOfTheSameCode) {
  ClientFixture f;
  f.Perform({{7, 'a'}, {7, 'b'}, {7, 'c'}});
  EXPECT_EQ(f.state.lastCode, 7);
  EXPECT_EQ(f.state.repeatCount, 3);
  f.Perform({{44, 0}});
  EXPECT_EQ(f.state.lastCode, 44);
  EXPECT_EQ(f.state.repeatCount, 1);
}

TEST(PerformAction, AccentModesToggleAndReplaceEachOther) {
  struct Row {
    std::initializer_list<Action> actions;
    std::int32_t accent;
  };
  const Row rows[] = {
      {{{1, 0}}, 1},           {{{8, 0}}, 2},          {{{18, 0}}, 3},          {{{48, 0}}, 4},
      {{{1, 0}, {1, 0}}, 0},   {{{1, 0}, {18, 0}}, 3}, {{{48, 0}, {37, 0}}, 0},  // "<123>" clears it
      {{{48, 0}, {38, 0}}, 0},                                                   // "<abc>" too
      {{{48, 0}, {39, 0}}, 4},                                                   // "<accents>" does not
      {{{48, 0}, {40, 0}}, 0},                                                   // "<arrows>" does
      {{{8, 0}, {7, 'e'}}, 0},                                                   // a character uses it up
      {{{8, 0}, {12, 0}}, 2},                                                    // a cursor move does not
  };
  for (const Row& r : rows) {
    ClientFixture f;
    f.Perform(r.actions);
    EXPECT_EQ(f.keys.accent, r.accent);
  }
}

TEST(PerformAction, GridModeFollowsNumbersAndLetters) {
  ClientFixture f;
  EXPECT_EQ(f.Perform({{37, 0}}), Lines{});
  EXPECT_EQ(f.keys.mode, 1);
  f.Perform({{38, 0}});
  EXPECT_EQ(f.keys.mode, 0);
}

TEST(PerformAction, OneShotModifiersApplyToTheNextOutputOnly) {
  ClientFixture f;
  EXPECT_EQ(f.Perform({{34, 0}, {7, 'A'}}), (Lines{"server 34 1", "server 7 65", "server 34 0"}));
  EXPECT_EQ(f.keys.shift, 0);

  EXPECT_EQ(f.Perform({{5, 0}, {7, 'A'}, {7, 'B'}}), (Lines{"server 5 1", "server 7 65", "server 7 66"}));
  EXPECT_EQ(f.keys.capsLock, 1);

  // Shift, Control and Alt are released in that order; a second tap turns one off.
  EXPECT_EQ(f.Perform({{3, 0}, {10, 0}, {34, 0}, {34, 0}, {34, 0}, {47, 0}}),
            (Lines{"server 3 1", "server 10 1", "server 34 1", "server 34 0", "server 34 1", "server 47 0",
                   "server 34 0", "server 10 0", "server 3 0"}));
  EXPECT_EQ(f.keys.alt + f.keys.control + f.keys.shift, 0);
}

TEST(ResetKeyboardState, ClearsEveryStateAndTellsTheServerTheModifiersAreOff) {
  ClientFixture f;
  f.Perform({{5, 0}, {34, 0}, {3, 0}, {37, 0}, {8, 0}});
  f.log.lines.clear();
  ResetKeyboardState(f.out);
  EXPECT_EQ(Narrow(f.log.lines), (Lines{"server 5 0", "server 34 0", "server 10 0", "server 3 0"}));
  EXPECT_EQ(f.keys.capsLock + f.keys.shift + f.keys.control + f.keys.alt + f.keys.mode + f.keys.accent, 0);
}

TEST(PerformAction, WhichOutputsResetTheOneShots) {
  struct Row {
    Action action;
    bool resets;
  };
  const Row rows[] = {
      {{4, 0}, true},   {{7, 'x'}, true}, {{11, 0}, true},  {{14, 0}, true},  {{15, 0}, true},
      {{17, 1}, true},  {{44, 0}, true},  {{47, 0}, true},  {{12, 0}, false}, {{21, 0}, false},
      {{24, 0}, false}, {{50, 0}, false}, {{20, 0}, false}, {{37, 0}, false},
  };
  for (const Row& r : rows) {
    ClientFixture f;
    f.Perform({{10, 0}});
    f.Perform({r.action});
    EXPECT_EQ(f.keys.control, r.resets ? 0 : 1) << "code " << r.action.code;
  }
}

TEST(PerformAction, ListenerConsumesAllButTheSharedCodes) {
  struct Row {
    Action action;
    Lines lines;
  };
  const Row rows[] = {
      {{7, 'a'}, {"listener 7 97"}},
      {{14, 0}, {"listener 14 0"}},
      {{51, 0}, {"listener 51 0"}},
      {{42, 2}, {"listener 42 2"}},
      {{34, 0}, {"listener 34 0", "server 34 1"}},
      {{3, 0}, {"listener 3 0", "server 3 1"}},
      {{5, 0}, {"listener 5 0", "server 5 1"}},
      {{10, 0}, {"listener 10 0", "server 10 1"}},
      {{20, 0}, {"listener 20 0", "server 20 0"}},
      {{22, 0},
       {"listener 22 0",
        "menu Help... (19:0) | - | Options... (29:0) | Preview font... (43:0) | - | "
        "Large size (42:3)* | Medium size (42:2) | Small size (42:1)"}},
      {{1, 0}, {"listener 1 0"}},
      {{8, 0}, {"listener 8 0"}},
      {{18, 0}, {"listener 18 0"}},
      {{48, 0}, {"listener 48 0"}},
      {{37, 0}, {"listener 37 0"}},
      {{38, 0}, {"listener 38 0"}},
      {{39, 0}, {"listener 39 0", "option Arrows 1"}},
      {{40, 0}, {"listener 40 0", "option Arrows 0"}},
  };
  for (const Row& r : rows) {
    ClientFixture f;
    f.log.SetListener();
    EXPECT_EQ(f.Perform({r.action}), r.lines) << "code " << r.action.code;
  }
  ClientFixture f;
  f.log.SetListener();
  f.Perform({{1, 0}, {37, 0}});
  EXPECT_EQ(f.keys.accent, 0);  // "<123>" performed locally, clearing the accent set before
  EXPECT_EQ(f.keys.mode, 1);
}

TEST(PerformAction, ListenerThatIsGoneOrHasNoMessageIsIgnored) {
  ClientFixture gone;
  gone.log.block[RendezvousKeyListenerWindow / 4] = 0x999;  // no such window
  gone.log.block[RendezvousKeyListenerMsg / 4] = kKeyListenerMsg;
  EXPECT_EQ(gone.Perform({{7, 'a'}}), Lines{"server 7 97"});

  ClientFixture noMessage;
  noMessage.log.SetListener();
  noMessage.log.block[RendezvousKeyListenerMsg / 4] = 0;
  EXPECT_EQ(noMessage.Perform({{7, 'a'}}), Lines{"server 7 97"});
}

TEST(PerformAction, ConsumedActionsDoNotCountAsRepetitions) {
  ClientFixture f;
  f.Perform({{51, 0}});
  f.log.SetListener();
  f.Perform({{51, 0}});
  f.log.block[RendezvousKeyListenerWindow / 4] = 0;
  EXPECT_EQ(f.Perform({{51, 0}}), (Lines{"server 12 0", "server 21 0"}));  // the second of the run
}

TEST(SendToServer, DropsPostsWithoutServerWindowOrMessage) {
  for (RendezvousWord word : {RendezvousServerWindow, RendezvousServerCommandMsg}) {
    ClientFixture f;
    f.log.block[word / 4] = 0;
    EXPECT_EQ(f.Perform({{34, 0}, {7, 'a'}, {4, 0}}), Lines{});
    EXPECT_EQ(f.keys.shift, 0);  // toggled on, then reset by the character
  }
}

TEST(SendToServer, SettingsMessageNeedsClientWindowAndMessage) {
  for (RendezvousWord word : {RendezvousClientWindow, RendezvousClientSettingsMsg}) {
    ClientFixture f;
    f.log.block[word / 4] = 0;
    EXPECT_EQ(f.Perform({{45, 1}}), Lines{"option Symbols 1"});
  }
}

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
    f.log.screenWidth = r.width;
    const Lines expected =
        r.accepted ? Lines{"option Keyboard size " + std::to_string(r.size), "client-settings"} : Lines{};
    EXPECT_EQ(f.Perform({{42, r.size}}), expected) << r.width << " " << r.size;
  }
}

TEST(SendToServer, HelpViewerFailureShowsTheBox) {
  ClientFixture f;
  f.log.processStarts = false;
  EXPECT_EQ(f.Perform({{19, 0}}),
            (Lines{"process peghelp.exe ZendraHelpContents.htm", "box Zendra: Help process creation error"}));
}

TEST(SendToServer, MenuChoiceIsPerformed) {
  ClientFixture f;
  f.log.menuChoice = Action{42, 2};
  const Lines lines = f.Perform({{22, 0}});
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1], "option Keyboard size 2");
  EXPECT_EQ(lines[2], "client-settings");
  EXPECT_EQ(f.log.keyboardSize, 2u);

  f.log.menuChoice = Action{19, 0};
  EXPECT_EQ(f.Perform({{22, 0}}).back(), "process peghelp.exe ZendraHelpContents.htm");
}

}  // namespace
}  // namespace zendra
