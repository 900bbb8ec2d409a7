// The option pages' rules over an in-memory store: items, selections, what each choice
// writes and posts.
#include "keyboard/tools/options/OptionPages.h"

#include <gtest/gtest.h>

#include <string>

#include "keyboard/common/MemorySettingsStore.h"

namespace zendra {
namespace {

// Records the messages the sheet would post.
struct RecordedEffects : OptionsEffects {
  // Counters rather than flags, so that a test can tell one message from a repeated one.
  int slides = 0;
  int settings = 0;
  void PostClientSlides() override { ++slides; }
  void PostClientSettings() override { ++settings; }
};

struct OptionsFixture : ::testing::Test {
  MemorySettingsStore store;
  RecordedEffects effects;
  // Declared after the store and the effects because members are built in that order and the
  // session is made from both.
  OptionsSession session{store, effects, {}};

  std::uint32_t Stored(const char16_t* name) {
    const MemorySettingsStore::Value* v = store.Find(kOptionsKeyPath, name);
    // A missing value or one that is not a number gives 0xDEAD, which none of the expected values
    // equals, so it cannot pass for a stored option.
    return v && v->isNumber ? v->number : 0xDEADu;
  }
  bool Has(const char16_t* name) { return store.Find(kOptionsKeyPath, name) != nullptr; }
};

std::u16string Texts(const std::vector<OptionItem>& items) {
  std::u16string all;
  // Turns a list into one string such as "Small=1;Medium=2;", so a single comparison covers texts,
  // values and order. The value is added to the character '0', which works for one digit.
  for (const OptionItem& item : items) all += std::u16string(item.text) + u"=" + char16_t(u'0' + item.value) + u";";
  return all;
}

// The rows sit on both sides of the two limits: 319 and 320 for "Medium", 479 and 480 for "Large".
// A width of 0 still offers "Small", so the list is not empty there.
TEST(OptionLists, KeyboardSizesFollowTheEffectiveWidth) {
  struct Row {
    std::int32_t width;
    const char16_t* items;
  };
  const Row rows[] = {
      {0, u"Small=1;"},
      {240, u"Small=1;"},
      {319, u"Small=1;"},
      {320, u"Small=1;Medium=2;"},
      {479, u"Small=1;Medium=2;"},
      {480, u"Small=1;Medium=2;Large=3;"},
  };
  for (const Row& r : rows) EXPECT_EQ(Texts(OptionListItems(OptionList::KeyboardSize, r.width)), r.items) << r.width;
}

TEST(OptionLists, OtherListsKeepTheirOrderAndValues) {
  // The order shown is not the order of the values: "Right" stands first with 2. Code that took a
  // position for a value would fail here.
  EXPECT_EQ(Texts(OptionListItems(OptionList::SideBarPosition, 240)), u"Right=2;Left=1;");
  EXPECT_EQ(Texts(OptionListItems(OptionList::NumbersLayout, 240)), u"Calculator=2;Phone=1;");
  EXPECT_EQ(Texts(OptionListItems(OptionList::Shifting, 240)), u"Show=1;Don't Show=2;");
  EXPECT_EQ(Texts(OptionListItems(OptionList::ProduceKey, 240)), u"Pen down=1;Pen up=2;");
}

TEST(OptionLists, SelectionIsTheItemOfTheValueOrNone) {
  const std::vector<OptionItem> small = OptionListItems(OptionList::KeyboardSize, 240);
  EXPECT_EQ(SelectedOptionItem(small, 1), 0);
  // -1 stands for no selection, which a combo box shows as blank.
  EXPECT_EQ(SelectedOptionItem(small, 3), -1);  // a large keyboard is not offered here
  const std::vector<OptionItem> sideBar = OptionListItems(OptionList::SideBarPosition, 240);
  // Value 2 is at position 0 and value 1 at position 1, the reverse of what counting would
  // suggest.
  EXPECT_EQ(SelectedOptionItem(sideBar, 2), 0);
  EXPECT_EQ(SelectedOptionItem(sideBar, 1), 1);
}

// The factor is the logical value divided by the screen's in whole numbers: 192 / 96 = 2 doubles
// 240 to 480, 130 / 96 = 1 leaves it, and 72 / 96 = 0 makes the width 0. A screen value of 0 has
// to be caught before the division.
TEST(OptionLists, EffectiveWidthUsesTheWholeNumberFactor) {
  struct Row {
    std::int32_t width;
    bool hasLogical;
    std::uint32_t logical;
    std::int32_t screenPpi;
    std::int32_t effective;
  };
  const Row rows[] = {
      {240, false, 0, 96, 240},   // no logical value: factor 1
      {240, true, 192, 96, 480},  // twice the screen's
      {200, true, 192, 96, 400},  //
      {240, true, 72, 96, 0},     // below the screen's: factor 0
      {240, true, 130, 96, 240},  // 1.35 taken as 1
      {240, true, 192, 0, 240},   // no screen value to divide by
  };
  for (const Row& r : rows) {
    EXPECT_EQ(EffectiveScreenWidth(r.width, r.hasLogical, r.logical, r.screenPpi), r.effective)
        << r.width << " " << r.logical << "/" << r.screenPpi;
  }
}

TEST_F(OptionsFixture, ChoosingAListItemWritesItsValue) {
  StartOptions(session);
  struct Row {
    OptionList list;
    int index;
    const char16_t* option;
    std::uint32_t value;
  };
  const Row rows[] = {
      {OptionList::KeyboardSize, 1, u"Keyboard size", 2},
      {OptionList::SideBarPosition, 1, u"Side bar position", 1},
      {OptionList::NumbersLayout, 1, u"Numbers layout", 1},
      {OptionList::Shifting, 1, u"Shifting", 2},
      {OptionList::ProduceKey, 1, u"Produce key at down or up", 2},
  };
  for (const Row& r : rows) {
    const std::vector<OptionItem> items = OptionListItems(r.list, 480);
    // Index 1 is a position in the list, so for the side bar it means "Left" and writes 1, while
    // for the keyboard size it means "Medium" and writes 2.
    ASSERT_TRUE(ChooseOptionItem(session, r.list, items, r.index));
    EXPECT_EQ(Stored(r.option), r.value) << OptionListName(r.list)[0];
    // The session's copy has to change along with the store, because the sheet reads its values
    // from the copy.
    EXPECT_EQ(session.settings.*FindSetting(r.option)->member, r.value);
  }
  const std::vector<OptionItem> small = OptionListItems(OptionList::KeyboardSize, 240);
  // Position 1 exists at width 480 but not at 240, so the list passed in decides what is valid.
  EXPECT_FALSE(ChooseOptionItem(session, OptionList::KeyboardSize, small, 1));  // off the list
  EXPECT_FALSE(ChooseOptionItem(session, OptionList::KeyboardSize, small, -1));
  // The refused choices leave the 2 written in the loop.
  EXPECT_EQ(Stored(u"Keyboard size"), 2u);
  // List choices send no message of their own; the client hears of them when the sheet closes.
  EXPECT_EQ(effects.slides + effects.settings, 0);
}

TEST(HalfCells, ViewOfEachStoredValue) {
  // Value 0 means half cells, and the two buttons have nothing to choose between. Values 1 and 2
  // are both full cells and differ in which button is checked and which line is shown.
  const HalfCellsView half = HalfCellsViewFor(0);
  EXPECT_TRUE(half.halfCells);
  EXPECT_FALSE(half.buttonsEnabled);
  EXPECT_EQ(std::u16string(half.line), u"");
  const HalfCellsView punctuation = HalfCellsViewFor(1);
  EXPECT_FALSE(punctuation.halfCells);
  EXPECT_TRUE(punctuation.buttonsEnabled && punctuation.punctuationChecked && !punctuation.digitsChecked);
  EXPECT_EQ(std::u16string(punctuation.line), kPunctuationLine);
  const HalfCellsView digits = HalfCellsViewFor(2);
  EXPECT_TRUE(digits.buttonsEnabled && digits.digitsChecked && !digits.punctuationChecked);
  EXPECT_EQ(std::u16string(digits.line), kDigitsLine);
}

TEST_F(OptionsFixture, FullCellsAlwaysEndsAtDigitsBySliding) {
  StartOptions(session);
  // Starts from 1 so that the end value 2 cannot be a restored earlier choice: the path is 1, then
  // 0 for half cells, then 2 for full cells.
  ChooseSymbolsButton(session, kSymbolsDigits);
  EXPECT_EQ(Stored(u"Symbols"), 1u);
  EXPECT_TRUE(ChooseHalfCells(session, kHalfCellsItem).halfCells);
  EXPECT_EQ(Stored(u"Symbols"), 0u);
  const HalfCellsView full = ChooseHalfCells(session, kFullCellsItem);
  EXPECT_EQ(Stored(u"Symbols"), 2u);
  EXPECT_TRUE(full.digitsChecked);
  EXPECT_EQ(std::u16string(full.line), kDigitsLine);
}

TEST_F(OptionsFixture, SlidesChangesPostAtOnceAndTheCloseOnce) {
  StartOptions(session);
  ChooseUseSlidesFor(session, 1);
  EXPECT_EQ(Stored(u"Use slides for"), 1u);
  ChooseUseSlidesFor(session, 2);
  EXPECT_EQ(Stored(u"Use slides for"), 2u);
  // One message for each of the two changes.
  EXPECT_EQ(effects.slides, 2);
  EXPECT_EQ(effects.settings, 0);
  // The slide-to-choice changes are stored but post nothing, so the slides count is still 2 at the
  // end.
  ChooseSlideToChoice(session, false);
  EXPECT_EQ(Stored(u"Slide to choice"), 0u);
  ChooseSlideToChoice(session, true);
  EXPECT_EQ(Stored(u"Slide to choice"), 1u);
  FinishOptions(session);
  EXPECT_EQ(effects.settings, 1);
  EXPECT_EQ(effects.slides, 2);
  // The single flush comes from FinishOptions; the choices before it write without flushing.
  EXPECT_EQ(store.flushes, 1);
}

TEST(kSlidingPage, RadioButtonsAndTheNumberField) {
  EXPECT_EQ(UseSlidesButton(0), 0);
  EXPECT_EQ(UseSlidesButton(2), 2);
  // 3 is the first value without a button.
  EXPECT_EQ(UseSlidesButton(3), -1);
  struct Row {
    std::uint32_t stored;
    std::int32_t shown;
  };
  // Values below 10 are raised and those above 200 lowered. The largest 32-bit number has to show
  // as 200: read as signed it would be -1 and come out as 10.
  const Row shown[] = {{0, 10}, {10, 10}, {30, 30}, {200, 200}, {201, 200}, {4294967295u, 200}};
  for (const Row& r : shown) EXPECT_EQ(ShownSlideDistance(r.stored), r.shown) << r.stored;
}

TEST_F(OptionsFixture, ArrowStepsWriteWithinTheRange) {
  StartOptions(session);
  struct Row {
    std::int32_t position;
    std::int32_t delta;
    std::int32_t written;
  };
  // The sum is clamped, not the step: 199 + 5 gives 200. A position already out of range is
  // brought back too, as 250 + 1 also gives 200.
  const Row rows[] = {{30, 1, 31}, {30, -1, 29}, {200, 1, 200}, {10, -1, 10}, {199, 5, 200}, {250, 1, 200}};
  for (const Row& r : rows) {
    EXPECT_EQ(StepSlideDistance(session, r.position, r.delta), r.written);
    // A step that stays at a limit still writes the value.
    EXPECT_EQ(Stored(u"Slide distance"), static_cast<std::uint32_t>(r.written));
  }
}

TEST_F(OptionsFixture, LoadingAppliesTheAcceptanceRules) {
  // The four numbers are out of range and are treated differently: 7 is lowered to the largest
  // size 3, 9 is raised to the minimum 10, and the symbols value 3 falls back to 0. The last one,
  // 5, ends up on the first radio button.
  store.SetNumber(kOptionsKeyPath, u"Keyboard size", 7);
  store.SetNumber(kOptionsKeyPath, u"Symbols", 3);
  store.SetNumber(kOptionsKeyPath, u"Slide distance", 9);
  store.SetNumber(kOptionsKeyPath, u"Use slides for", 5);
  StartOptions(session);
  EXPECT_EQ(session.settings.keyboardSize, 3u);
  EXPECT_EQ(session.settings.symbols, 0u);
  EXPECT_EQ(session.settings.slideDistance, 10u);
  EXPECT_EQ(UseSlidesButton(session.settings.useSlidesFor), 0);
}

TEST_F(OptionsFixture, AFailedWriteStillChangesTheSheetsCopy) {
  StartOptions(session);
  // Set after StartOptions, so the failure concerns the choice and not the loading.
  store.failWrite = true;
  ChooseUseSlidesFor(session, 2);
  EXPECT_EQ(session.settings.useSlidesFor, 2u);
  EXPECT_FALSE(Has(u"Use slides for"));
  // The message goes out although nothing reached the store, so a post does not prove that the
  // write succeeded.
  EXPECT_EQ(effects.slides, 1);
}

}  // namespace
}  // namespace zendra
