// Unit categories: the list of names ("unitList.dat") and the record of the current
// category (one file per category, named after it), as UTF-16 text fields.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace abacine {

constexpr char16_t kUnitListFileName[] = u"unitList.dat";
constexpr char16_t kCategoryFileSuffix[] = u".dat";

constexpr int32_t kMaxCategories = 100;
constexpr int32_t kCategoryNameChars = 50;  // 49 characters and the terminator
constexpr int32_t kMaxUnits = 20;
constexpr int32_t kUnitNameChars = 30;  // 29 characters and the terminator
constexpr int32_t kUnitTextChars = 50;  // value, date and header texts: 49 and the terminator
constexpr int32_t kHeaderFields = 4;    // baseUnit, fromUnit, toUnit, inputBox
constexpr int32_t kFieldsPerUnit = 3;   // name, value text, date text
constexpr int32_t kCategoryFields = kHeaderFields + kMaxUnits * kFieldsPerUnit;  // 64
constexpr int32_t kAddedNameChars = 29;  // a new category name as typed, at most

constexpr char16_t kNoDateText[] = u"--";
constexpr char16_t kUnitFactorText[] = u"1";

struct UnitCategories {
  char16_t names[kMaxCategories][kCategoryNameChars];
  int32_t count;
  int32_t current;  // index of the current category
};

struct UnitCategory {
  int32_t baseUnit;  // the unit whose factor is 1
  int32_t fromUnit;  // upper name box
  int32_t toUnit;    // lower name box
  int32_t inputBox;  // 0: the upper value box is the input line, 1: the lower one
  char16_t unitNames[kMaxUnits][kUnitNameChars];
  char16_t valueTexts[kMaxUnits][kUnitTextChars];
  char16_t dateTexts[kMaxUnits][kUnitTextChars];
  char16_t headerTexts[kHeaderFields][kUnitTextChars];
  double factors[kMaxUnits];
};

// Copies text into a fixed buffer, cut to capacity - 1 characters, terminated.
void CopyBounded(char16_t* buffer, int32_t capacity, std::u16string_view text);

// ---- the category list ----
// The names of the list text, at most 100, each cut to 49 characters; current = 0.
void ParseUnitList(std::u16string_view text, UnitCategories& list);
std::u16string UnitListText(const UnitCategories& list);

// Why a name cannot be added: none, empty, already there (its file is one of the list's
// as the file system compares names, so regardless of case), a ";" (it would split the
// name in the list file) or no room (100 names).
enum class AddCategoryResult { Added, Empty, Duplicate, Separator, Full };
// Appends name (cut to 29 characters) and makes it current.
AddCategoryResult AddCategory(UnitCategories& list, std::u16string_view name);

// The file of a category: the name followed by ".dat", with every character that file
// names cannot hold ("\", "/", ":", "*", "?", quotes, "<", ">", "|", controls) and "%"
// written as "%" and four hex digits, so every name has a file of its own inside the
// data folder; device names ("CON", "NUL", ...) get a leading "%".
std::u16string CategoryFileName(std::u16string_view name);

// ---- the category record ----
// Values of a unit factor that are used: finite, positive and not denormal.
bool UsableFactor(double factor);

// The record of a category text: 64 fields after the preamble, texts cut to their buffers,
// factors parsed (unusable ones become 1 with the text "1"), a date that is not
// year:month:day becomes "--", header values outside 0..19 (inputBox: 0..1) become 0.
void ParseUnitCategory(std::u16string_view text, UnitCategory& record);
// The file text; headerTexts are set from the four header values.
std::u16string UnitCategoryText(UnitCategory& record);
// A new category: every unit "<name> <u>" with factor 1 and date "--", header 0.
void NewUnitCategory(UnitCategory& record, std::u16string_view categoryName);
// The texts a rate editor completes: an empty value text is "1", an empty date "--".
void CompleteUnitTexts(UnitCategory& record);
// Number of leading units with a name (the unit lists).
int32_t NamedUnitCount(const UnitCategory& record);

// Whether LoadUnitCategory takes every byte of a category file: nothing beyond its reading
// limit, before the first ";" or in a field after the 64th, and no field longer than its buffer.
constexpr std::size_t kUnitFileBytes = 128000;  // 64 000 characters, read at most
bool UnitCategoryTakesWhole(std::string_view bytes);

// ---- files ----
// Missing or unreadable files give an empty list / a cleared record (factors 1).
void LoadUnitList(const std::filesystem::path& file, UnitCategories& list);
bool SaveUnitList(const std::filesystem::path& file, const UnitCategories& list);
void LoadUnitCategory(const std::filesystem::path& file, UnitCategory& record);
bool SaveUnitCategory(const std::filesystem::path& file, UnitCategory& record);

}  // namespace abacine
