// The slides font chooser's rules: where it starts, which families it lists, and what
// each choice writes.
#include "keyboard/tools/slidesfont/SlidesFontChoice.h"

#include <gtest/gtest.h>

#include "keyboard/common/MemorySettingsStore.h"

namespace zendra {
namespace {

// Checks the chooser's rules against a store held in memory, without a window. Tests put raw
// values into the store, load a SlidesFontChoice from it, apply Choose calls and then look at both
// the struct and the stored values. The two are checked separately because the struct feeds the
// preview while the store feeds the keyboard. What a choice writes depends on whether a usable
// face was stored at load time, so several tests differ only in that.
struct FontFixture : ::testing::Test {
  MemorySettingsStore store;
  KeyboardSettings settings;

  void StoreFont(const std::u16string& face, std::uint32_t size, std::uint32_t bold, std::uint32_t italic) {
    store.SetString(kOptionsKeyPath, kSlidesFontNameValue, face);
    store.SetNumber(kOptionsKeyPath, u"Slides font size", size);
    store.SetNumber(kOptionsKeyPath, u"Slides font bold", bold);
    store.SetNumber(kOptionsKeyPath, u"Slides font italic", italic);
  }
  const MemorySettingsStore::Value* Find(const char16_t* name) { return store.Find(kOptionsKeyPath, name); }
};

TEST_F(FontFixture, WithoutAStoredFaceStartsAtTahomaNineBoldAndWritesNothing) {
  // Size and italic are stored without a face, and differ from the defaults, so that picking them
  // up by mistake would show.
  store.SetNumber(kOptionsKeyPath, u"Slides font size", 14);
  store.SetNumber(kOptionsKeyPath, u"Slides font italic", 1);
  const SlidesFontChoice choice = LoadSlidesFontChoice(store, settings);
  EXPECT_EQ(choice.face, u"Tahoma");
  EXPECT_EQ(choice.points, 9u);
  EXPECT_TRUE(choice.bold);
  EXPECT_FALSE(choice.italic);
  EXPECT_EQ(Find(kSlidesFontNameValue), nullptr);
  // Loading must not write the defaults back, so neither a face nor a flush may appear.
  EXPECT_EQ(store.flushes, 0);
}

TEST_F(FontFixture, AStoredFaceBringsItsSizeAndStyle) {
  // Italic is 5 because any nonzero number counts as set, not just 1.
  StoreFont(u"Courier New", 13, 0, 5);
  const SlidesFontChoice choice = LoadSlidesFontChoice(store, settings);
  EXPECT_EQ(choice.face, u"Courier New");
  EXPECT_EQ(choice.points, 13u);  // not a list size: shown as its number
  EXPECT_EQ(SizeText(choice.points), u"13");
  EXPECT_FALSE(choice.bold);
  EXPECT_TRUE(choice.italic);
  EXPECT_EQ(PreviewText(choice), u"Courier New");
}

TEST_F(FontFixture, AFaceTooLongForTheFieldIsTreatedAsNone) {
  // 31 characters is the longest usable name; adding the "G" below makes 32 and turns the same
  // font into Tahoma 9.
  const std::u16string longest(31, u'F');
  StoreFont(longest, 12, 0, 0);
  EXPECT_EQ(LoadSlidesFontChoice(store, settings).face, longest);
  StoreFont(longest + u"G", 12, 0, 0);
  const SlidesFontChoice choice = LoadSlidesFontChoice(store, settings);
  EXPECT_EQ(choice.face, u"Tahoma");
  EXPECT_EQ(choice.points, 9u);
  EXPECT_EQ(Find(kSlidesFontNameValue)->text, longest + u"G");  // left as it was
}

TEST(FontFamilies, ListedWhenTheFieldHoldsThemAndNotVertical) {
  struct Row {
    std::u16string name;
    bool listed;
  };
  // The last row passes its length, 5, because a plain literal would end at the embedded null and
  // become the usable name "Ta".
  const Row rows[] = {{u"Tahoma", true},
                      {u"@MS Gothic", false},
                      {u"", false},
                      {std::u16string(31, u'x'), true},
                      {std::u16string(32, u'x'), false},
                      {std::u16string(u"Ta\0ma", 5), false}};
  for (const Row& r : rows) EXPECT_EQ(ListedFontFamily(r.name), r.listed) << r.name.size();
}

TEST_F(FontFixture, ChoicesWriteTheirOptions) {
  SlidesFontChoice choice = LoadSlidesFontChoice(store, settings);
  ASSERT_TRUE(ChooseFace(store, settings, choice, u"Courier New"));
  EXPECT_EQ(Find(kSlidesFontNameValue)->text, u"Courier New");
  // No face was stored, so this choice wrote the whole font, and one flush covers all four values.
  EXPECT_EQ(store.flushes, 1);
  EXPECT_FALSE(ChooseFace(store, settings, choice, std::u16string(32, u'x')));
  EXPECT_FALSE(ChooseFace(store, settings, choice, u""));
  // Refused names leave the earlier face in place.
  EXPECT_EQ(choice.face, u"Courier New");

  struct SizeRow {
    int index;
    bool chosen;
    std::uint32_t points;
  };
  // Indexes 0 and 9 are the ends of the ten sizes. The refused 10 and -1 come after 9, so both the
  // struct and the store must still say 16.
  const SizeRow sizes[] = {{0, true, 5}, {8, true, 14}, {9, true, 16}, {10, false, 16}, {-1, false, 16}};
  for (const SizeRow& r : sizes) {
    EXPECT_EQ(ChooseSize(store, settings, choice, r.index), r.chosen) << r.index;
    EXPECT_EQ(choice.points, r.points);
    EXPECT_EQ(Find(u"Slides font size")->number, r.points);
  }

  ChooseBold(store, settings, choice, false);
  ChooseItalic(store, settings, choice, true);
  EXPECT_EQ(Find(u"Slides font bold")->number, 0u);
  EXPECT_EQ(Find(u"Slides font italic")->number, 1u);
  EXPECT_FALSE(choice.bold);
  EXPECT_TRUE(choice.italic);
  ChooseBold(store, settings, choice, true);
  EXPECT_EQ(Find(u"Slides font bold")->number, 1u);
}

// Without a stored face the keyboard shows Tahoma 9 bold: the first choice stores the
// whole font the preview shows, later ones only their own option.
TEST_F(FontFixture, WithoutAStoredFaceTheFirstChoiceStoresTheFontShown) {
  struct Row {
    const char* what;
    // A lambda without captures converts to this plain function pointer, so the fixture is passed
    // in as an argument.
    void (*choose)(FontFixture&, SlidesFontChoice&);
    const char16_t* face;
    std::uint32_t points, bold, italic;
  };
  // Each row changes one thing and expects the defaults for the rest: choosing item 9 gives Tahoma
  // 16 bold, not italic.
  const Row rows[] = {
      {"size", [](FontFixture& f, SlidesFontChoice& c) { ChooseSize(f.store, f.settings, c, 9); }, u"Tahoma", 16, 1, 0},
      {"bold", [](FontFixture& f, SlidesFontChoice& c) { ChooseBold(f.store, f.settings, c, false); }, u"Tahoma", 9, 0,
       0},
      {"italic", [](FontFixture& f, SlidesFontChoice& c) { ChooseItalic(f.store, f.settings, c, true); }, u"Tahoma", 9,
       1, 1},
      {"face", [](FontFixture& f, SlidesFontChoice& c) { ChooseFace(f.store, f.settings, c, u"Courier New"); },
       u"Courier New", 9, 1, 0},
  };
  for (const Row& r : rows) {
    // A fresh store for each row, since a face left by the previous row would turn the first
    // choice into a single-option write.
    store = MemorySettingsStore();
    store.SetNumber(kOptionsKeyPath, u"Slides font size", 14);  // stale: not what the keyboard shows
    // Also stale: except in the "italic" row, the whole-font write must replace this 1 with 0.
    store.SetNumber(kOptionsKeyPath, u"Slides font italic", 1);
    SlidesFontChoice choice = LoadSlidesFontChoice(store, settings);
    r.choose(*this, choice);
    ASSERT_NE(Find(kSlidesFontNameValue), nullptr) << r.what;
    EXPECT_EQ(Find(kSlidesFontNameValue)->text, r.face) << r.what;
    EXPECT_EQ(Find(u"Slides font size")->number, r.points) << r.what;
    EXPECT_EQ(Find(u"Slides font bold")->number, r.bold) << r.what;
    EXPECT_EQ(Find(u"Slides font italic")->number, r.italic) << r.what;
    // Reopened, the dialog shows what was stored.
    const SlidesFontChoice again = LoadSlidesFontChoice(store, settings);
    EXPECT_EQ(again.face, r.face);
    EXPECT_EQ(again.points, r.points);
    EXPECT_EQ(again.bold, r.bold != 0);
    EXPECT_EQ(again.italic, r.italic != 0);
  }
  // Then one option at a time.
  SlidesFontChoice choice = LoadSlidesFontChoice(store, settings);
  // The face is changed behind the loaded choice, which still holds "Courier New" from the last
  // row. If choosing italic wrote the whole font again, "Other" would be overwritten.
  store.SetString(kOptionsKeyPath, kSlidesFontNameValue, u"Other");
  ChooseItalic(store, settings, choice, false);
  EXPECT_EQ(Find(kSlidesFontNameValue)->text, u"Other");
  EXPECT_EQ(Find(u"Slides font italic")->number, 0u);
}

TEST_F(FontFixture, AStoreThatCannotBeWrittenStillChangesThePreview) {
  SlidesFontChoice choice = LoadSlidesFontChoice(store, settings);
  // Set after loading, so only the writes made by the choices fail.
  store.failWrite = true;
  ASSERT_TRUE(ChooseFace(store, settings, choice, u"Courier New"));
  // Index 3 is size 8. The choice is accepted and reaches the struct even though nothing is
  // stored.
  ASSERT_TRUE(ChooseSize(store, settings, choice, 3));
  EXPECT_EQ(PreviewText(choice), u"Courier New");
  EXPECT_EQ(choice.points, 8u);
  EXPECT_EQ(Find(kSlidesFontNameValue), nullptr);
  EXPECT_EQ(Find(u"Slides font size"), nullptr);
}

}  // namespace
}  // namespace zendra
