// Action codes to host callback calls, with the modifier qualifiers.
#include "keyboard/server/KeySynthesis.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "keyboard/common/ActionCode.h"
#include "keyboard/server/CharacterRun.h"
#include "keyboard/server/SynthesisLog.h"
#include "platform/sip/VirtualKeys.h"

namespace zendra {
namespace {

using Lines = std::vector<std::string>;

// Checks key synthesis from action code to host call by comparing the text lines SynthesisLog
// writes with literal expected lines. The SynthesizeAction tests set the modifier flags directly,
// the HandleServerCommand tests let commands set them, and the HandleServerCommands tests add a
// queue of waiting commands to check which characters are joined into one event. Codes, keys and
// flag words are mostly plain numbers, so a changed constant shows up as a failure.
struct Modifiers {
  bool shift, control, alt, caps;
};

// Runs one action on a fresh state, so no modifier carries over between rows. The log serves as
// both callback and panel switch, which puts key events and panel calls in one ordered list.
Lines Synthesize(Modifiers m, std::uint16_t code, std::uint16_t parameter) {
  SynthesisLog log;
  ServerState state;
  state.callback = &log;
  state.serverShift = m.shift;
  state.serverControl = m.control;
  state.serverAlt = m.alt;
  state.serverCapsLock = m.caps;
  SynthesizeAction(state, log, code, parameter);
  return log.lines;
}

constexpr Modifiers kNone{false, false, false, false};

// A character or navigation code gives two lines, press then release: 0x80 marks the key as down,
// 0x10000 marks an event without a character. Navigation keys carry both on the press, hence
// 0x10080.
TEST(SynthesizeAction, EventsOfEachCode) {
  struct Row {
    std::uint16_t code, parameter;
    Lines lines;
  };
  // The parameter matters only for codes 7 and 17. Character 0xE9 has no key in KeyForChar, so it
  // goes out with key 0 and is still typed.
  const Row rows[] = {
      {4, 0, {"char key=8 flags=0x80 char=8", "char key=8 flags=0x10000 char=8"}},
      {7, u'h', {"char key=72 flags=0x80 char=104", "char key=72 flags=0x10000 char=104"}},
      {7, 0xE9, {"char key=0 flags=0x80 char=233", "char key=0 flags=0x10000 char=233"}},
      {11, 0, {"vkey key=46 flags=4", "vkey key=46 flags=6"}},
      {12, 0, {"char key=40 flags=0x10080 char=25", "char key=40 flags=0x10000 char=25"}},
      {13, 0, {"char key=35 flags=0x10080 char=0", "char key=35 flags=0x10000 char=0"}},
      {14, 0, {"char key=13 flags=0x80 char=13", "char key=13 flags=0x10000 char=13"}},
      {15, 0, {"vkey key=27 flags=4", "vkey key=27 flags=6"}},
      {17, 1, {"vkey key=112 flags=4", "vkey key=112 flags=6"}},
      {17, 12, {"vkey key=123 flags=4", "vkey key=123 flags=6"}},
      {17, 24, {"vkey key=135 flags=4", "vkey key=135 flags=6"}},
      {17, 200, {"vkey key=55 flags=4", "vkey key=55 flags=6"}},  // (200 + 111) mod 256
      {20, 0, {"sip off"}},
      {21, 0, {"char key=36 flags=0x10080 char=0", "char key=36 flags=0x10000 char=0"}},
      {24, 0, {"char key=37 flags=0x10080 char=27", "char key=37 flags=0x10000 char=27"}},
      {30, 0, {"vkey key=34 flags=4", "vkey key=34 flags=6"}},
      {31, 0, {"vkey key=33 flags=4", "vkey key=33 flags=6"}},
      {32, 0, {"char key=39 flags=0x10080 char=26", "char key=39 flags=0x10000 char=26"}},
      {41, 0, {"sip on"}},
      {44, 0, {"char key=32 flags=0x80 char=32", "char key=32 flags=0x10000 char=32"}},
      {47, 0, {"char key=9 flags=0x80 char=9", "char key=9 flags=0x10000 char=9"}},
      {49, 0, {"char key=38 flags=0x10080 char=24", "char key=38 flags=0x10000 char=24"}},
      // Reserved and client-side codes give no event.
      {9, 0, {}},
      {27, 0, {}},
      {28, 0, {}},
      {46, 0, {}},
      {0, 0, {}},
      {2, 0, {}},
      {22, 0, {}},
      {50, 0, {}},
      {51, 0, {}},
      {52, 0, {}},
      {0xFFFF, 0, {}},
  };
  // The code is added to the message because the rows share one expectation.
  for (const Row& r : rows) EXPECT_EQ(Synthesize(kNone, r.code, r.parameter), r.lines) << "code " << r.code;
}

// The qualifiers are added to the plain flag words: 0x20000000 for Shift, 0x40000000 for Control,
// 0x10000000 for Alt. With all three, the press of the Left key is 0x70000000 + 0x10000 + 0x80 =
// 0x70010080.
TEST(SynthesizeAction, ModifiersQualifyEveryCharacterEvent) {
  struct Row {
    Modifiers m;
    std::uint16_t code, parameter;
    Lines lines;
  };
  const Row rows[] = {
      // Control: the control character, or the key alone with the no-character flag.
      {{false, true, false, false},
       7,
       u'c',
       {"char key=67 flags=0x40000080 char=3", "char key=67 flags=0x40010000 char=3"}},
      {{false, true, false, false},
       7,
       u'1',
       {"char key=49 flags=0x40010080 char=49", "char key=49 flags=0x40010000 char=49"}},
      {{false, true, false, false},
       14,
       0,
       {"char key=13 flags=0x40000080 char=10", "char key=13 flags=0x40010000 char=10"}},
      {{false, true, false, false},
       7,
       u'@',
       {"char key=50 flags=0x40000080 char=0", "char key=50 flags=0x40010000 char=0"}},
      // Shift passes the character unchanged.
      {{true, false, false, false},
       7,
       u'A',
       {"char key=65 flags=0x20000080 char=65", "char key=65 flags=0x20010000 char=65"}},
      {{false, false, true, false},
       44,
       0,
       {"char key=32 flags=0x10000080 char=32", "char key=32 flags=0x10010000 char=32"}},
      // Caps Lock adds nothing.
      {{false, false, false, true}, 7, u'a', {"char key=65 flags=0x80 char=97", "char key=65 flags=0x10000 char=97"}},
      {{true, true, true, true},
       24,
       0,
       {"char key=37 flags=0x70010080 char=27", "char key=37 flags=0x70010000 char=27"}},
      // Virtual keys carry no qualifiers.
      {{true, true, true, false}, 11, 0, {"vkey key=46 flags=4", "vkey key=46 flags=6"}},
  };
  for (const Row& r : rows) EXPECT_EQ(Synthesize(r.m, r.code, r.parameter), r.lines) << "code " << r.code;
}

// Every row passes parameter 0, so a press can only come from the flag in the state. This is why
// HandleServerCommand has to store the parameter before it synthesizes.
TEST(SynthesizeAction, ModifierCodesPressOrReleaseByTheirFlag) {
  struct Row {
    Modifiers m;
    std::uint16_t code;
    Lines lines;
  };
  const Row rows[] = {
      {{true, false, false, false}, 34, {"vkey key=16 flags=4"}}, {kNone, 34, {"vkey key=16 flags=6"}},
      {{false, true, false, false}, 10, {"vkey key=17 flags=4"}}, {kNone, 10, {"vkey key=17 flags=6"}},
      {{false, false, true, false}, 3, {"vkey key=18 flags=4"}},  {kNone, 3, {"vkey key=18 flags=6"}},
      {{false, false, false, true}, 5, {"vkey key=20 flags=4"}},  {kNone, 5, {"vkey key=20 flags=6"}},
  };
  for (const Row& r : rows) EXPECT_EQ(Synthesize(r.m, r.code, 0), r.lines) << "code " << r.code;
}

TEST(SynthesizeAction, WithoutCallbackOnlyThePanelSwitches) {
  SynthesisLog log;
  ServerState state;  // no callback
  // The codes cover each kind SendRow can send: modifiers 3 and 34, characters 4 and 44, parameter
  // 7, press 11, navigation 12 and function key 17. Any of them getting past the null test would
  // call through a null callback.
  for (std::uint16_t code : std::vector<std::uint16_t>{3, 4, 7, 11, 12, 17, 34, 44})
    SynthesizeAction(state, log, code, 'a');
  EXPECT_TRUE(log.lines.empty());
  SynthesizeAction(state, log, 20, 0);
  SynthesizeAction(state, log, 41, 0);
  EXPECT_EQ(log.lines, (Lines{"sip off", "sip on"}));
}

// Every character event carries one character whose shift state is the key's flag word.
class CheckingCallback : public SynthesisSink {
 public:
  // SynthesisLog prints shiftStates and ignores keyStateFlags, so a difference between the two
  // would not show in its lines; this callback compares them directly.
  void SendCharEvents(std::uint32_t, std::uint32_t keyStateFlags, std::uint32_t count, const std::uint32_t* shiftStates,
                      const char16_t*) override {
    ++calls;
    EXPECT_EQ(count, 1u);
    EXPECT_EQ(shiftStates[0], keyStateFlags);
  }
  // Not counted: the total in the test below is of character events alone.
  void SendVirtualKey(std::uint32_t, std::uint32_t) override {}
  int calls = 0;
};

TEST(SynthesizeAction, OneCharacterPerEventWithTheSameFlagWord) {
  CheckingCallback callback;
  SynthesisLog panel;
  ServerState state;
  state.callback = &callback;
  // With Control on, the codes take both branches of SendCharacter: "x" has a control character,
  // while Backspace and Tab have none and go out flagged as bare keys. The flag words must agree
  // in either case.
  state.serverControl = 1;
  for (std::uint16_t code : std::vector<std::uint16_t>{4, 7, 12, 13, 14, 21, 24, 32, 44, 47, 49})
    SynthesizeAction(state, panel, code, 'x');
  // Eleven codes with a press and a release each.
  EXPECT_EQ(callback.calls, 22);
}

// One state is kept through the whole sequence, so each command sees what the earlier ones set.
// The "a" is sent between Shift on and Shift off and is the only event with a qualifier,
// 0x20000000.
TEST(HandleServerCommand, SetsTheModifierFlagThenPressesOrReleases) {
  SynthesisLog log;
  ServerState state;
  state.callback = &log;
  HandleServerCommand(state, log, 34, 1);
  HandleServerCommand(state, log, 7, 'a');
  HandleServerCommand(state, log, 34, 0);
  HandleServerCommand(state, log, 10, 1);
  HandleServerCommand(state, log, 3, 1);
  HandleServerCommand(state, log, 5, 1);
  // Shift was set and cleared again; the other three stay on, since nothing released them.
  EXPECT_EQ(state.serverShift, 0);
  EXPECT_EQ(state.serverControl, 1);
  EXPECT_EQ(state.serverAlt, 1);
  EXPECT_EQ(state.serverCapsLock, 1);
  EXPECT_EQ(log.lines, (Lines{"vkey key=16 flags=4", "char key=65 flags=0x20000080 char=97",
                              "char key=65 flags=0x20010000 char=97", "vkey key=16 flags=6", "vkey key=17 flags=4",
                              "vkey key=18 flags=4", "vkey key=20 flags=4"}));
}

TEST(HandleServerCommand, UsesOnlyTheLow16BitsOfEachWord) {
  SynthesisLog log;
  ServerState state;
  state.callback = &log;
  HandleServerCommand(state, log, 0x40007u, 0x10000u + 'b');  // code 7, character "b"
  HandleServerCommand(state, log, 0x10007u, 'c');             // bit 16 marks nothing: "c" at once
  // The low half of 0x10000 is 0, so this is a Shift release with flags=6; a test of the whole
  // word would have pressed it.
  HandleServerCommand(state, log, 0x10000u + 34, 0x10000u);   // Shift set to 0, not on
  EXPECT_EQ(state.serverShift, 0);
  EXPECT_EQ(log.lines,
            (Lines{"char key=66 flags=0x80 char=98", "char key=66 flags=0x10000 char=98",
                   "char key=67 flags=0x80 char=99", "char key=67 flags=0x10000 char=99", "vkey key=16 flags=6"}));
}

// Full 32-bit words, as they are posted, so that a row can set bits above the low 16.
struct Command {
  std::uint32_t wParam, lParam;
};

// The server's queue: the commands posted behind the one being handled.
class CommandQueue final : public WaitingCommands {
 public:
  // Copied into a deque because commands leave from the front, in the order given.
  explicit CommandQueue(std::vector<Command> commands) : commands_(commands.begin(), commands.end()) {}
  bool TakeNext(std::uint32_t& wParam, std::uint32_t& lParam) override {
    // An empty queue leaves both words as they were; the caller goes by the result alone.
    if (commands_.empty()) return false;
    wParam = commands_.front().wParam;
    lParam = commands_.front().lParam;
    commands_.pop_front();
    return true;
  }
  // Shows how far a run reached into the queue: a command taken but not handled would be lost, and
  // the lines alone might not reveal it.
  std::size_t left() const { return commands_.size(); }

 private:
  std::deque<Command> commands_;
};

// Handles the first command as the server window does, with the others waiting.
void HandleFirst(ServerState& state, SynthesisLog& log, CommandQueue& queue) {
  std::uint32_t wParam = 0, lParam = 0;
  // A failed ASSERT returns from this helper only, not from the test that called it, and needs a
  // function returning void.
  ASSERT_TRUE(queue.TakeNext(wParam, lParam));
  HandleServerCommands(state, log, wParam, lParam, queue);
}

// Each row gives the queue and what must come of it. A run is sent as one press with all its
// characters, then one release, so the log shows the press lines together before the release
// lines, under key 0. A lone character keeps its own key, as "h" does with 72.
TEST(HandleServerCommands, WaitingCharactersGoInOneKeyEventUpToAnotherCommand) {
  struct Row {
    const char* what;
    Modifiers modifiers;
    std::vector<Command> commands;
    Lines lines;
    // The log writes a line per character, so three characters in one event look like three
    // events; only this count tells them apart. "H", "i" and 0xE9 give six lines but two calls.
    std::size_t calls;  // SendCharEvents calls
    // The command that ends a run is taken and handled in the same call, so it is not counted
    // here. In the Shift row "A", "B" and the Shift command are gone and only "c" is left.
    std::size_t left;   // commands still waiting
  };
  const Row rows[] = {
      {"a lone character goes with its own key",
       kNone,
       {{kActionChar, 'h'}},
       {"char key=72 flags=0x80 char=104", "char key=72 flags=0x10000 char=104"},
       2,
       0},
      {"the waiting characters join it, in order",
       kNone,
       {{kActionChar, 'H'}, {kActionChar, 'i'}, {kActionChar, 0xE9}},
       {"char key=0 flags=0x80 char=72", "char key=0 flags=0x80 char=105", "char key=0 flags=0x80 char=233",
        "char key=0 flags=0x10000 char=72", "char key=0 flags=0x10000 char=105", "char key=0 flags=0x10000 char=233"},
       2,
       0},
      {"bit 16 of the code changes nothing",
       kNone,
       {{0x10000u | kActionChar, 'a'}, {kActionChar, 'b'}, {0x10000u | kActionChar, 'c'}},
       {"char key=0 flags=0x80 char=97", "char key=0 flags=0x80 char=98", "char key=0 flags=0x80 char=99",
        "char key=0 flags=0x10000 char=97", "char key=0 flags=0x10000 char=98", "char key=0 flags=0x10000 char=99"},
       2,
       0},
      {"a modifier ends the run and is handled after it; what follows it waits",
       {true, false, false, false},
       {{kActionChar, 'A'}, {kActionChar, 'B'}, {kActionShift, 0}, {kActionChar, 'c'}},
       {"char key=0 flags=0x20000080 char=65", "char key=0 flags=0x20000080 char=66",
        "char key=0 flags=0x20010000 char=65", "char key=0 flags=0x20010000 char=66", "vkey key=16 flags=6"},
       2,
       1},
      {"a control character ends the run and keeps its own key",
       kNone,
       {{kActionChar, 'a'}, {kActionChar, 13}, {kActionChar, 'b'}},
       {"char key=65 flags=0x80 char=97", "char key=65 flags=0x10000 char=97", "char key=13 flags=0x80 char=13",
        "char key=13 flags=0x10000 char=13"},
       4,
       1},
      {"under Control every character keeps its own key",
       {false, true, false, false},
       {{kActionChar, 'c'}, {kActionChar, 'd'}},
       {"char key=67 flags=0x40000080 char=3", "char key=67 flags=0x40010000 char=3"},
       2,
       1},
      {"another command takes nothing from the queue",
       kNone,
       {{kActionEnter, 0}, {kActionChar, 'a'}},
       {"char key=13 flags=0x80 char=13", "char key=13 flags=0x10000 char=13"},
       2,
       1},
  };
  for (const Row& r : rows) {
    SynthesisLog log;
    ServerState state;
    state.callback = &log;
    // Only Shift and Control are copied: no row sets Alt or Caps Lock, and a row that did would
    // need them added here.
    state.serverShift = r.modifiers.shift;
    state.serverControl = r.modifiers.control;
    CommandQueue queue(r.commands);
    HandleFirst(state, log, queue);
    EXPECT_EQ(log.lines, r.lines) << r.what;
    EXPECT_EQ(log.charEventCalls, r.calls) << r.what;
    EXPECT_EQ(queue.left(), r.left) << r.what;
  }
}

// Tests both sides of the run's capacity. With exactly kCharacterRunMax characters the queue is
// empty when the run fills, so it is sent once, after the loop. With one more, the full run is
// sent to make room, and the extra character starts a new run.
TEST(HandleServerCommands, ALongestSlideIsOneKeyEventAndALongerRunTwo) {
  for (std::size_t length : {kCharacterRunMax, kCharacterRunMax + 1}) {
    SynthesisLog log;
    ServerState state;
    state.callback = &log;
    std::string typed;
    std::vector<Command> commands;
    for (std::size_t i = 0; i < length; ++i) {
      // Cycling through the alphabet keeps every character joinable and makes a lost or swapped
      // one visible in the comparison.
      const char c = static_cast<char>('a' + i % 26);
      typed += c;
      commands.push_back({kActionChar, static_cast<std::uint32_t>(c)});
    }
    CommandQueue queue(commands);
    HandleFirst(state, log, queue);
    std::string sent;
    for (const std::string& line : log.lines) {
      // Picks the press lines; a release has 0x10000, and counting it would double each character.
      // The character's number follows the last equals sign: "char key=0 flags=0x80 char=97" adds
      // an "a".
      if (line.find("flags=0x80 ") != std::string::npos)
        sent += static_cast<char>(std::stoi(line.substr(line.rfind('=') + 1)));
    }
    EXPECT_EQ(sent, typed);
    // The last character alone goes with its own key: two calls of one character.
    EXPECT_EQ(log.charEventCalls, length > kCharacterRunMax ? 4u : 2u);
    // Nothing may be left behind when the run is split.
    EXPECT_EQ(queue.left(), 0u);
  }
}

// Without a callback no character joins a run, so the first command goes to HandleServerCommand,
// which sends nothing and does not look at the queue.
TEST(HandleServerCommands, WithoutCallbackNothingIsSentOrTaken) {
  SynthesisLog log;
  ServerState state;
  CommandQueue queue({{kActionChar, 'a'}, {kActionChar, 'b'}});
  HandleFirst(state, log, queue);
  EXPECT_TRUE(log.lines.empty());
  // HandleFirst took "a" itself; "b" must still be waiting.
  EXPECT_EQ(queue.left(), 1u);
}

}  // namespace
}  // namespace zendra
