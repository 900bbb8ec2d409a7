// Key event translation: what reaches the focused application for each kind of
// key call an input method makes.
#include "platform/host/KeyTranslator.h"

#include <gtest/gtest.h>

#include <vector>

namespace keys {
namespace {

// The last field marks a release: false here, true in Up. Comparing whole events therefore checks
// kind, code and direction together.
InputEvent Down(uint16_t vk) {
  return {EventKind::VirtualKey, vk, false};
}
InputEvent Up(uint16_t vk) {
  return {EventKind::VirtualKey, vk, true};
}
// Unicode events hold one 16-bit unit, so a character above 0xFFFF cannot fit in a single CharDown
// and CharUp pair.
InputEvent CharDown(uint16_t c) {
  return {EventKind::Unicode, c, false};
}
InputEvent CharUp(uint16_t c) {
  return {EventKind::Unicode, c, true};
}

using Events = std::vector<InputEvent>;

// A press and the release that follows it, each with one character whose shift
// state is the call's flag word (as keyboards send them).
Events PressAndRelease(KeyTranslator& t, uint32_t vk, uint32_t pressFlags, uint32_t releaseFlags, uint32_t c) {
  // Both calls append to one list and share the translator, whose record of held keys links the
  // release to its press. The result shows the combined order, not which call sent what.
  Events out;
  EXPECT_EQ(TranslateCharEvents(t, vk, pressFlags, 1, &pressFlags, &c, out), Status::Ok);
  EXPECT_EQ(TranslateCharEvents(t, vk, releaseFlags, 1, &releaseFlags, &c, out), Status::Ok);
  return out;
}

TEST(TranslateCharEvents, KeystrokesFromAKeyboard) {
  struct Row {
    const char* what;
    uint32_t vk, press, release, c;
    Events expected;
  } rows[] = {
      {"letter typed as itself", 65, kKeyStateDownFlag, kKeyShiftNoCharacterFlag, 'a', {CharDown('a'), CharUp('a')}},
      {"capital under shift",
       65,
       kKeyStateDownFlag | kKeyShiftAnyShiftFlag,
       kKeyShiftNoCharacterFlag | kKeyShiftAnyShiftFlag,
       'A',
       {CharDown('A'), CharUp('A')}},
      {"accented letter without a key",
       0,
       kKeyStateDownFlag,
       kKeyShiftNoCharacterFlag,
       0xE9,
       {CharDown(0xE9), CharUp(0xE9)}},
      {"space is the space bar", 32, kKeyStateDownFlag, kKeyShiftNoCharacterFlag, ' ', {Down(32), Up(32)}},
      {"space without a key is the space bar too",
       0,
       kKeyStateDownFlag,
       kKeyShiftNoCharacterFlag,
       ' ',
       {Down(32), Up(32)}},
      {"enter is the return key", 13, kKeyStateDownFlag, kKeyShiftNoCharacterFlag, 13, {Down(13), Up(13)}},
      {"backspace is the back key", 8, kKeyStateDownFlag, kKeyShiftNoCharacterFlag, 8, {Down(8), Up(8)}},
      {"arrow carries no character",
       37,
       kKeyStateDownFlag | kKeyShiftNoCharacterFlag,
       kKeyShiftNoCharacterFlag,
       0x1B,
       {Down(37), Up(37)}},
      {"control letter wraps the control key",
       67,
       kKeyStateDownFlag | kKeyShiftAnyCtrlFlag,
       kKeyShiftNoCharacterFlag | kKeyShiftAnyCtrlFlag,
       3,
       {Down(17), Down(67), Up(17), Up(67)}},
      {"control digit without a control character",
       49,
       kKeyStateDownFlag | kKeyShiftAnyCtrlFlag | kKeyShiftNoCharacterFlag,
       kKeyShiftNoCharacterFlag | kKeyShiftAnyCtrlFlag,
       '1',
       {Down(17), Down(49), Up(17), Up(49)}},
      {"shifted arrow selects",
       39,
       kKeyStateDownFlag | kKeyShiftNoCharacterFlag | kKeyShiftAnyShiftFlag,
       kKeyShiftNoCharacterFlag | kKeyShiftAnyShiftFlag,
       0x1A,
       {Down(16), Down(39), Up(16), Up(39)}},
      {"alt letter",
       70,
       kKeyStateDownFlag | kKeyShiftAnyAltFlag,
       kKeyShiftNoCharacterFlag | kKeyShiftAnyAltFlag,
       'f',
       {Down(18), Down(70), Up(18), Up(70)}},
      {"character above the basic plane",
       0,
       kKeyStateDownFlag,
       kKeyShiftNoCharacterFlag,
       0x1F600,
       {CharDown(0xD83D), CharUp(0xD83D), CharDown(0xDE00), CharUp(0xDE00)}},
      {"no key and no character", 0, kKeyStateDownFlag | kKeyShiftNoCharacterFlag, kKeyShiftNoCharacterFlag, 0x18, {}},
      {"key code out of range is no key",
       300,
       kKeyStateDownFlag | kKeyShiftNoCharacterFlag,
       kKeyShiftNoCharacterFlag,
       0,
       {}},
  };
  for (const Row& r : rows) {
    KeyTranslator t;
    EXPECT_EQ(PressAndRelease(t, r.vk, r.press, r.release, r.c), r.expected) << r.what;
  }
}

TEST(TranslateCharEvents, HeldModifierIsNotPressedAgain) {
  KeyTranslator t;
  Events out;
  TranslateVirtualKey(t, kVkControl, 4, out);  // the input method holds Control
  // Drops the Control press, so that the later check on this list sees only the release.
  out.clear();
  // With Control already down, wrapping the letter again would add an Up(17) that ends the hold
  // early.
  EXPECT_EQ(PressAndRelease(t, 67, kKeyStateDownFlag | kKeyShiftAnyCtrlFlag,
                            kKeyShiftNoCharacterFlag | kKeyShiftAnyCtrlFlag, 3),
            (Events{Down(67), Up(67)}));
  TranslateVirtualKey(t, kVkControl, 6, out);
  EXPECT_EQ(out, (Events{Up(kVkControl)}));
  EXPECT_FALSE(t.held[kVkControl]);
}

TEST(TranslateCharEvents, ReleaseWithoutPressSendsNothing) {
  KeyTranslator t;
  Events out;
  uint32_t c = 'x';
  // With no shift states, 'x' takes the call's own flags, which rule out a character. Key 88 was
  // never pressed on this translator, so there is no key to release either.
  EXPECT_EQ(TranslateCharEvents(t, 88, kKeyShiftNoCharacterFlag, 1, nullptr, &c, out), Status::Ok);
  EXPECT_TRUE(out.empty());
}

TEST(TranslateCharEvents, SeveralCharactersAndTheirShiftStates) {
  KeyTranslator t;
  Events out;
  // Entries pair with chars by index: the second one's no-character flag drops 'b' alone, and 'c'
  // is still typed. A single down call yields both CharDown and CharUp.
  uint32_t shifts[] = {kKeyStateDownFlag, kKeyStateDownFlag | kKeyShiftNoCharacterFlag, kKeyStateDownFlag};
  uint32_t chars[] = {'a', 'b', 'c'};
  EXPECT_EQ(TranslateCharEvents(t, 0, kKeyStateDownFlag, 3, shifts, chars, out), Status::Ok);
  EXPECT_EQ(out, (Events{CharDown('a'), CharUp('a'), CharDown('c'), CharUp('c')}));
  out.clear();
  // Without shift states every character takes the key flags.
  EXPECT_EQ(TranslateCharEvents(t, 0, kKeyStateDownFlag, 2, nullptr, chars, out), Status::Ok);
  // Two characters at two events each; 'b' now counts, since no entry of its own suppresses it.
  EXPECT_EQ(out.size(), 4u);
}

TEST(TranslateCharEvents, SpacesAmongTheCharactersOfManyKeysAreTheSpaceBar) {
  KeyTranslator t;
  Events out;
  uint32_t chars[] = {'a', ' ', 'B', ' '};
  const uint32_t shifted = kKeyStateDownFlag | kKeyShiftAnyShiftFlag;
  uint32_t shifts[] = {kKeyStateDownFlag, kKeyStateDownFlag, shifted, shifted};
  EXPECT_EQ(TranslateCharEvents(t, 0, kKeyStateDownFlag, 4, shifts, chars, out), Status::Ok);
  // Shift is not held here: it goes round the shifted space as round any pressed key.
  EXPECT_EQ(out, (Events{CharDown('a'), CharUp('a'), Down(32), Up(32), CharDown('B'), CharUp('B'), Down(16), Down(32),
                         Up(16), Up(32)}));
  EXPECT_FALSE(t.held[kVkSpace]);
}

TEST(TranslateCharEvents, MissingCharacterBufferIsRefused) {
  KeyTranslator t;
  Events out;
  EXPECT_EQ(TranslateCharEvents(t, 65, kKeyStateDownFlag, 1, nullptr, nullptr, out), Status::InvalidArgument);
  EXPECT_TRUE(out.empty());
  // A refused call must not mark the key as held, or a later release would send an Up without its
  // Down.
  EXPECT_FALSE(t.held[65]);
  // No characters and no buffer is a bare key press.
  EXPECT_EQ(TranslateCharEvents(t, 46, kKeyStateDownFlag | kKeyShiftNoCharacterFlag, 0, nullptr, nullptr, out),
            Status::Ok);
  // Only the press appears, because the release needs a call of its own.
  EXPECT_EQ(out, (Events{Down(46)}));
}

TEST(TranslateVirtualKey, SilentFlagIsNotAKeyFlag) {
  KeyTranslator t;
  Events out;
  TranslateVirtualKey(t, 123, 4, out);  // press, silent
  // 6 is 4 plus the release bit 2, so bit 2 alone decides between Down and Up.
  TranslateVirtualKey(t, 123, 6, out);  // release, silent
  TranslateVirtualKey(t, 0, 4, out);    // no key
  EXPECT_EQ(out, (Events{Down(123), Up(123)}));
}

TEST(IsExtendedKey, NavigationBlockAndRightModifiersOnly) {
  // 33 to 40 are paging, End, Home and the arrows, 45 and 46 Insert and Delete, 163 and 165 right
  // Control and right Alt. Their left and side-neutral codes are in the plain list.
  const uint8_t extended[] = {33, 36, 37, 40, 45, 46, 163, 165};
  const uint8_t plain[] = {0, 8, 13, 16, 17, 18, 32, 65, 112, 162, 164};
  // The cast prints the code as a number; a uint8_t would be streamed as a character.
  for (uint8_t vk : extended) EXPECT_TRUE(IsExtendedKey(vk)) << int(vk);
  for (uint8_t vk : plain) EXPECT_FALSE(IsExtendedKey(vk)) << int(vk);
}

TEST(TranslateString, TypesEachUnitUpToCountOrZero) {
  Events out;
  // The count wins when it is shorter than the text: 3 stops after the first 'l', leaving "lo"
  // untyped.
  EXPECT_EQ(TranslateString(u"h\u00e9llo", 3, out), Status::Ok);
  EXPECT_EQ(out, (Events{CharDown('h'), CharUp('h'), CharDown(0xE9), CharUp(0xE9), CharDown('l'), CharUp('l')}));
  out.clear();
  EXPECT_EQ(TranslateString(u"ab", 10, out), Status::Ok);  // stops at the terminator
  EXPECT_EQ(out.size(), 4u);
  EXPECT_EQ(TranslateString(nullptr, 1, out), Status::InvalidArgument);
}

}  // namespace
}  // namespace keys
