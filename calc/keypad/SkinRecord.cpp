// Reading and writing the skin record file.
#include "calc/keypad/SkinRecord.h"

#include <algorithm>
#include <vector>

#include "calc/keypad/DataText.h"
#include "platform/files/FileIo.h"

namespace abacine {
namespace {

// Both bases must match how StoreRecord parses and BuildSkinRecordText writes: colours are
// hexadecimal, the style decimal.
constexpr int32_t kColourBase = 16;
constexpr int32_t kStyleBase = 10;
constexpr int32_t kColourDigits = 6;  // written as BBGGRR at least

// Built-in colours: white display, black text, grey group button.
constexpr ColourRef kDefaultColours[kSkinColourCount] = {0xFFFFFF, 0x000000, 0x000000, 0x000000,
                                                         0x808080, 0x000000, 0xC0C0C0, 0x000000};

// Cuts the name to 59 characters, so the terminator lands at index 59 at the latest, the last
// element of imageName.
void CopyName(std::u16string_view name, SkinRecord& record) {
  const size_t length = std::min(name.size(), static_cast<size_t>(kSkinImageNameLength));
  std::copy_n(name.begin(), length, record.imageName);
  record.imageName[length] = u'\0';
}

// Fills record from the 11 fields starting at first.
void StoreRecord(const std::vector<std::u16string_view>& fields, size_t first, SkinRecord& record) {
  // The field order is name, text colour, style, then the eight colours at first + 3 to first +
  // 10. The caller must have checked that all 11 fields exist.
  CopyName(fields[first], record);
  record.dialogTextColour = static_cast<ColourRef>(ParseLong(fields[first + 1], kColourBase));
  record.dialogDarkStyle = ParseLong(fields[first + 2], kStyleBase);
  for (int32_t i = 0; i < kSkinColourCount; ++i) {
    record.colours[i] = static_cast<ColourRef>(ParseLong(fields[first + 3 + i], kColourBase));
  }
}

// The colour as wcstol reads it back: hexadecimal of the signed 32-bit value.
std::u16string HexText(ColourRef colour) {
  static const char16_t kDigits[] = u"0123456789ABCDEF";
  const auto value = static_cast<int32_t>(colour);
  // The sign is split off because ParseLong saturates at 2147483647: 0xFFFFFFFF written as
  // "FFFFFFFF" would come back as 0x7FFFFFFF. Written as "-000001" it reads back as -1, which
  // casts to 0xFFFFFFFF again. Subtracting in unsigned arithmetic also handles 0x80000000, whose
  // negative does not fit in int32_t.
  auto magnitude = value < 0 ? 0u - colour : colour;
  std::u16string text;
  for (; magnitude != 0 || text.size() < kColourDigits; magnitude >>= 4) {
    text.insert(text.begin(), kDigits[magnitude & 0xF]);
  }
  return value < 0 ? u"-" + text : text;
}

}  // namespace

SkinRecord DefaultSkinRecord() {
  SkinRecord record{};
  CopyName(kFirstSkinImageName, record);
  record.dialogTextColour = 0x000000;
  record.dialogDarkStyle = 0;
  std::copy_n(kDefaultColours, kSkinColourCount, record.colours);
  return record;
}

int32_t CountSkinRecords(std::u16string_view text) {
  // The division drops an unfinished record at the end: 25 fields count as 2 records.
  return static_cast<int32_t>(SplitFields(text).size() / kSkinRecordFieldCount);
}

int32_t ReadSkinRecord(std::string_view fileBytes, int32_t skinCount, int32_t skinIndex, SkinRecord& record) {
  const std::u16string text = TextFromFileBytes(fileBytes);
  // The fields are views into text, so text has to live until StoreRecord has copied them.
  const std::vector<std::u16string_view> fields = SplitFields(text);
  const auto complete = static_cast<int32_t>(fields.size() / kSkinRecordFieldCount);
  // With skinCount 5, 3 complete records and skinIndex 4, last is 2 and the third record is read.
  // A skinCount below 1 counts as 1, so last is negative only when the file holds no complete
  // record.
  const int32_t last = std::min(std::max(skinCount, 1), complete) - 1;
  if (last < 0) {
    record = DefaultSkinRecord();
    return complete;
  }
  const int32_t index = std::clamp(skinIndex, 0, last);
  StoreRecord(fields, static_cast<size_t>(index) * kSkinRecordFieldCount, record);
  return complete;
}

int32_t LoadSkinRecord(std::u16string_view path, int32_t skinCount, int32_t skinIndex, SkinRecord& record) {
  std::string bytes;
  // Clearing drops anything left by a failed read, so the parser finds no record and falls back to
  // the default.
  if (!files::ReadFileBytes(files::NativePath(path), bytes)) bytes.clear();
  return ReadSkinRecord(bytes, skinCount, skinIndex, record);
}

std::u16string BuildSkinRecordText(const SkinRecord* records, int32_t count) {
  // SplitFields skips everything up to the first separator. Without this leading one the first
  // picture name would be lost and every later field would shift by one.
  std::u16string text(1, kFieldEnd);
  for (int32_t r = 0; r < count; ++r) {
    const SkinRecord& record = records[r];
    text += record.imageName;
    text += kFieldEnd;
    text += HexText(record.dialogTextColour) + kFieldEnd;
    text += DecimalText(record.dialogDarkStyle) + kFieldEnd;
    for (ColourRef colour : record.colours) text += HexText(colour) + kFieldEnd;
  }
  return text;
}

std::u16string SkinImageFileName(const SkinRecord& record, bool squareScreen) {
  std::u16string name = squareScreen ? kSquareSkinPrefix : u"";
  return name + record.imageName;
}

}  // namespace abacine
