/*
 * Reads skin records from file bytes, writes them back and checks what happens when the wanted one
 * is missing. ReadSkinRecord takes bytes, while BuildSkinRecordText and CountSkinRecords work on
 * UTF-16 text, so texts pass through FileBytesFromText before a read. A text has a preamble up to
 * the first semicolon, then eleven fields a record: name, dialog text colour, dark style and eight
 * colours. The read returns how many complete records it found and puts the chosen one into its
 * last argument.
 */
#include "calc/keypad/SkinRecord.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/keypad/DataText.h"

namespace abacine {
namespace {

std::string Bytes(std::u16string_view text) {
  return FileBytesFromText(text);
}

// Three records with distinct names and colours.
const char16_t kThreeSkins[] =
    u"Skins of the calculator;"
    u"Skin0.png;FFFFFF;0;00FF00;FF0000;0000FF;1;2;3;4;5;"
    u"Skin1.png;0x000000;1;0x10;0x20;0x30;0x40;0x50;0x60;0x70;0x80;"
    u"Blue.png;ABCDEF;0;8;7;6;5;4;3;2;1;";

TEST(SkinRecordTest, ReadsTheChosenRecordWithItsColours) {
  SkinRecord record = DefaultSkinRecord();
  EXPECT_EQ(ReadSkinRecord(Bytes(kThreeSkins), 3, 0, record), 3);
  EXPECT_EQ(std::u16string(record.imageName), u"Skin0.png");
  EXPECT_EQ(record.dialogTextColour, 0xFFFFFFu);
  EXPECT_EQ(record.dialogDarkStyle, 0);
  // COLORREF is 0x00BBGGRR: 00FF00 green, FF0000 blue, 0000FF red.
  EXPECT_EQ(record.colours[0], 0x00FF00u);
  EXPECT_EQ(record.colours[1], 0xFF0000u);
  EXPECT_EQ(record.colours[2], 0x0000FFu);
  EXPECT_EQ(record.colours[7], 5u);

  // The same record is used again, so values left from the first read would show up below.
  ReadSkinRecord(Bytes(kThreeSkins), 3, 1, record);
  EXPECT_EQ(std::u16string(record.imageName), u"Skin1.png");
  EXPECT_EQ(record.dialogDarkStyle, 1);
  // These fields carry a 0x prefix and the first record's do not; both forms are read as
  // hexadecimal.
  const ColourRef expected[kSkinColourCount] = {0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0x70, 0x80};
  for (int32_t i = 0; i < kSkinColourCount; ++i) EXPECT_EQ(record.colours[i], expected[i]) << i;

  ReadSkinRecord(Bytes(kThreeSkins), 3, 2, record);
  EXPECT_EQ(std::u16string(record.imageName), u"Blue.png");
  EXPECT_EQ(record.dialogTextColour, 0xABCDEFu);
}

TEST(SkinRecordTest, MissingRecordsFallBackToTheLastCompleteOneOrTheDefault) {
  // The added record has three of its eleven fields, so the complete count stays at 3.
  const std::u16string partial = std::u16string(kThreeSkins) + u"Half.png;1;1;";
  // The returned count ignores skinCount: with skinCount 2 it is still 3, although index 2 is
  // brought down to record 1. A negative index or a skinCount of 0 leads to record 0.
  const struct {
    std::u16string text;
    int32_t skinCount, skinIndex;
    int32_t complete;
    std::u16string name;
  } cases[] = {
      {partial, 5, 3, 3, u"Blue.png"},  // the fourth record is incomplete
      {partial, 5, 4, 3, u"Blue.png"},
      {kThreeSkins, 2, 2, 3, u"Skin1.png"},  // index kept below the skin count
      {kThreeSkins, 3, -1, 3, u"Skin0.png"},
      {kThreeSkins, 0, 1, 3, u"Skin0.png"},
      {u"", 3, 0, 0, u"Skin0.png"},
      {u"preamble only;", 3, 1, 0, u"Skin0.png"},
      {u";Other.png;1;2;3;", 3, 0, 0, u"Skin0.png"},  // no complete record: built-in
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "count " << c.skinCount << " index " << c.skinIndex);
    // The name starts out empty, so the expected one can come from nowhere but the call.
    SkinRecord record{};
    EXPECT_EQ(ReadSkinRecord(Bytes(c.text), c.skinCount, c.skinIndex, record), c.complete);
    EXPECT_EQ(std::u16string(record.imageName), c.name);
  }
  SkinRecord record{};
  // The fallback must supply the built-in colours as well as the name.
  ReadSkinRecord("", 3, 0, record);
  const SkinRecord builtIn = DefaultSkinRecord();
  for (int32_t i = 0; i < kSkinColourCount; ++i) EXPECT_EQ(record.colours[i], builtIn.colours[i]);
  EXPECT_EQ(record.colours[kColourDisplayBackground], 0xFFFFFFu);
}

TEST(SkinRecordTest, LongNameIsCutAndTerminated) {
  const std::u16string name60(60, u'n');
  // The leading semicolon ends an empty preamble; the ten zeros are the text colour, the style and
  // the eight colours.
  const std::u16string text = u";" + name60 + u";0;0;0;0;0;0;0;0;0;0;";
  SkinRecord record{};
  // With the array full of x, the terminator checked below must have been written by the read and
  // cannot be left over from zero initialisation.
  std::fill(std::begin(record.imageName), std::end(record.imageName), u'x');
  ASSERT_EQ(ReadSkinRecord(Bytes(text), 1, 0, record), 1);
  EXPECT_EQ(std::u16string(record.imageName), name60.substr(0, kSkinImageNameLength));
  EXPECT_EQ(record.imageName[kSkinImageNameLength], u'\0');
}

TEST(SkinRecordTest, WrittenRecordsReadBackTheSame) {
  SkinRecord records[2] = {DefaultSkinRecord(), DefaultSkinRecord()};
  // Character 4 is the digit in "Skin0.png", so the name becomes "Skin7.png".
  records[1].imageName[4] = u'7';
  records[1].dialogTextColour = 0x00123456;
  records[1].dialogDarkStyle = 1;
  records[1].colours[3] = 0x00FEDCBA;
  records[1].colours[4] = 0xFFFFFFFF;  // wcstol reads these back only when written signed
  // Written unsigned, this would exceed a 32-bit long and wcstol would return 0x7FFFFFFF.
  records[1].colours[5] = 0x80000000;
  const std::u16string text = BuildSkinRecordText(records, 2);
  // The first 30 characters fix the format: an empty preamble, colours padded to six hexadecimal
  // digits and the style without padding.
  EXPECT_EQ(text.substr(0, 30), u";Skin0.png;000000;0;FFFFFF;000");
  EXPECT_EQ(CountSkinRecords(text), 2);
  SkinRecord back{};
  // Finding the second record also depends on the first having exactly eleven fields.
  ReadSkinRecord(Bytes(text), 2, 1, back);
  EXPECT_EQ(std::u16string(back.imageName), u"Skin7.png");
  EXPECT_EQ(back.dialogTextColour, 0x00123456u);
  EXPECT_EQ(back.dialogDarkStyle, 1);
  for (int32_t i = 0; i < kSkinColourCount; ++i) EXPECT_EQ(back.colours[i], records[1].colours[i]) << i;
}

TEST(SkinRecordTest, SquareScreensReadThePrefixedPicture) {
  const SkinRecord record = DefaultSkinRecord();
  // The prefix belongs to the file name alone; the record keeps the plain name for both pictures.
  EXPECT_EQ(SkinImageFileName(record, true), u"QuSkin0.png");
  EXPECT_EQ(SkinImageFileName(record, false), u"Skin0.png");
}

}  // namespace
}  // namespace abacine
