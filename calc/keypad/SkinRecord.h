// Skin records: the picture name and the colours of each skin, read from "groupdata.dat".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace abacine {

using ColourRef = uint32_t;  // 0x00BBGGRR

constexpr char16_t kSkinRecordFileName[] = u"groupdata.dat";
constexpr char16_t kFirstSkinImageName[] = u"Skin0.png";
constexpr char16_t kSquareSkinPrefix[] = u"Qu";  // square screens read "Qu" + imageName
constexpr int32_t kMaxSkinCount = 5;
constexpr int32_t kSkinImageNameLength = 59;  // characters, without the terminator
constexpr int32_t kSkinColourCount = 8;
constexpr int32_t kSkinRecordFieldCount = 11;  // imageName, dialogTextColour, dialogDarkStyle, colours[8]

// What each entry of SkinRecord::colours paints.
enum SkinColour : int32_t {
  kColourDisplayBackground = 0,
  kColourResultDrawing1 = 1,
  kColourDisplayText = 2,
  kColourResultDrawing3 = 3,
  kColourResultDrawing4 = 4,
  kColourAngleText = 5,
  kColourGroupButtonFill = 6,
  kColourGroupButtonText = 7,
};

struct SkinRecord {
  char16_t imageName[kSkinImageNameLength + 1];  // always terminated
  ColourRef dialogTextColour;
  int32_t dialogDarkStyle;  // 1: dark drawing style of the dynamic button dialogs
  ColourRef colours[kSkinColourCount];
};

// "Skin0.png" with the built-in colours, used until a record is read.
SkinRecord DefaultSkinRecord();

// Number of complete records (11 fields each) in the text of the skin record file.
int32_t CountSkinRecords(std::u16string_view text);

// Sets record to the record of skinIndex (kept within 0 .. skinCount - 1) from the bytes of the
// skin record file. With fewer records the last complete one is used, with none the default.
// Returns the number of complete records in the file.
int32_t ReadSkinRecord(std::string_view fileBytes, int32_t skinCount, int32_t skinIndex, SkinRecord& record);

// ReadSkinRecord on the file at path; a missing file gives the default record and 0.
int32_t LoadSkinRecord(std::u16string_view path, int32_t skinCount, int32_t skinIndex, SkinRecord& record);

// The file text of the given records: an empty preamble, then 11 fields per record.
std::u16string BuildSkinRecordText(const SkinRecord* records, int32_t count);

// The name of the picture to load: "Qu" + imageName on a square screen.
std::u16string SkinImageFileName(const SkinRecord& record, bool squareScreen);

}  // namespace abacine
