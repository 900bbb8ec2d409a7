// PerformSlide: the undo of the pen-down action and the walk through the text.
#include "keyboard/client/SlideOutput.h"

#include <gtest/gtest.h>

#include "keyboard/client/tests/KeyOutputFixture.h"

namespace zendra {
namespace {

// Runs slide texts through PerformSlide and compares, line by line and in order, what reaches the
// server, the listener or the client itself. Slide empties the log first, so the returned lines
// hold the slide's own output and none of the pen-down action that a test performed before it. The
// fixture's key and launch state is not reset, so successive calls on one fixture build on each
// other.
Lines Slide(ClientFixture& f, Action cell, std::int32_t producedAtDown, std::u16string_view text) {
  f.log.lines.clear();
  PerformSlide(f.out, cell.code, producedAtDown, text);
  return Narrow(f.log.lines);
}

TEST(UndoActionFor, TakesBackWhatPenDownDid) {
  struct Row {
    std::uint16_t code, undo;
  };
  // Three kinds of rows: codes that undo themselves because a second toggle restores the state,
  // codes undone by another code (a typed character, Space or Tab by Backspace 4, and the grid and
  // panel pairs by their counterpart), and codes that give 0 because nothing is taken back.
  const Row rows[] = {
      {1, 1},  {3, 3},  {5, 5},   {8, 8},   {10, 10}, {18, 18}, {34, 34}, {48, 48}, {7, 4},
      {44, 4}, {47, 4}, {37, 38}, {38, 37}, {39, 40}, {40, 39}, {4, 0},   {6, 0},   {11, 0},
      {14, 0}, {17, 0}, {21, 0},  {33, 0},  {42, 0},  {45, 0},  {50, 0},  {0, 0},
  };
  for (const Row& r : rows) EXPECT_EQ(UndoActionFor(r.code), (Action{r.undo, 0})) << "code " << r.code;
}

TEST(PerformSlide, TextAfterALetterProducedAtDown) {
  ClientFixture f;
  f.Perform({{7, 'a'}});  // pen-down
  EXPECT_EQ(Slide(f, {7, 'a'}, 1, u"Hi<enter>"), (Lines{"server 4 0", "server 7 72", "server 7 105", "server 14 0"}));
  EXPECT_EQ(Slide(f, {7, 'a'}, 0, u"Hi"), (Lines{"server 7 72", "server 7 105"}));
}

TEST(PerformSlide, StateCellsAreToggledBack) {
  ClientFixture f;
  f.Perform({{34, 0}});  // Shift at pen-down
  EXPECT_EQ(Slide(f, {34, 0}, 1, u"x"), (Lines{"server 34 0", "server 7 120"}));
  EXPECT_EQ(f.keys.shift, 0);

  f.Perform({{37, 0}});  // the numbers grid at pen-down
  Slide(f, {37, 0}, 1, u"");
  EXPECT_EQ(f.keys.mode, 0);
}

TEST(PerformSlide, KeyNamesInAnyCaseAndOtherText) {
  struct Row {
    std::u16string text;
    Lines lines;
  };
  const Row rows[] = {
      {u"<ENTER><Tab>", {"server 14 0", "server 47 0"}},
      {u"<f5><f24>", {"server 17 5", "server 17 24"}},
      {u"<landscape right>", {"rotate 90"}},
      {u"<symbols digits>", {"option Symbols 1", "client-settings"}},
      {u"<foo>", {"server 7 60", "server 7 102", "server 7 111", "server 7 111", "server 7 62"}},
      {u"<", {"server 7 60"}},
      {u"<enter", {"server 7 60", "server 7 101", "server 7 110", "server 7 116", "server 7 101", "server 7 114"}},
      {u"a\r\u20AC", {"server 7 97", "server 7 13", "server 7 8364"}},
      {std::u16string(u"a\0b", 3), {"server 7 97", "server 7 0", "server 7 98"}},
      {u"<wideright><wideright><wideright>", {"server 13 0", "server 12 0", "server 21 0", "server 12 0"}},
      // Other commands go between the characters, in the text's order.
      {u"<shift>ab", {"server 34 1", "server 7 97", "server 34 0", "server 7 98"}},
      {u"a<enter>b", {"server 7 97", "server 14 0", "server 7 98"}},
  };
  for (const Row& r : rows) {
    ClientFixture f;
    EXPECT_EQ(Slide(f, {16, 0}, 0, r.text), r.lines);
  }
}

TEST(PerformSlide, LaunchTakesTheTargetUpToTheSemicolon) {
  struct Row {
    std::u16string text;
    Lines lines;
  };
  const Row rows[] = {
      {u"<launch>\\Windows\\calc.exe;x", {"launch \\Windows\\calc.exe", "server 7 120"}},
      // What the client does itself comes after the characters before it are posted.
      {u"ab<launch>x;", {"server 7 97", "server 7 98", "launch x"}},
      {u"<Launch>notes.txt<enter>", {"launch notes.txt<enter>"}},  // no ";": the rest, and the end
      {u"<launch>;;", {"launch ", "server 7 59"}},
      {u"<launch>", {"launch "}},
  };
  for (const Row& r : rows) {
    ClientFixture f;
    EXPECT_EQ(Slide(f, {16, 0}, 0, r.text), r.lines);
  }
}

TEST(PerformSlide, LaunchTargetIsCutAndReplaced) {
  ClientFixture f;
  const std::u16string longTarget(300, u'x');
  Slide(f, {16, 0}, 0, u"<launch>" + longTarget + u";");
  EXPECT_EQ(std::u16string(f.state.launchTarget), longTarget.substr(0, kLaunchTargetMax));

  Slide(f, {16, 0}, 0, u"<launch>b;");
  // Comparing the whole text shows that nothing of the longer target before it remains.
  EXPECT_EQ(std::u16string(f.state.launchTarget), u"b");
  // A later tap of "<launch>" opens the same target again.
  EXPECT_EQ(f.Perform({{23, 0}}), Lines{"launch b"});
}

TEST(PerformSlide, TextGoesThroughTheListener) {
  ClientFixture f;
  f.log.SetListener();
  // The listener gets the character without the batched mark and without a closing action 0. Shift
  // appears twice, as 34 0 for the listener and as 34 1, the new state, for the server.
  EXPECT_EQ(Slide(f, {7, 'a'}, 1, u"b<shift>"),
            (Lines{"listener 4 0", "listener 7 98", "listener 34 0", "server 34 1"}));
}

}  // namespace
}  // namespace zendra
