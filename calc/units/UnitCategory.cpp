// The category list and category files.
#include "calc/units/UnitCategory.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <fstream>
#include <vector>

#include "calc/engine/NumberFormat.h"
#include "calc/keypad/DataText.h"
#include "calc/units/UnitConversion.h"
#include "platform/files/FileIo.h"
#include "platform/files/FileNameCase.h"

namespace abacine {
namespace {

// Turns the category list and category records into separator-delimited text and back, and derives
// the file name that belongs to a category name. Loading runs from ReadAll through
// TextFromFileBytes to a parser that fills fixed buffers; saving builds the text from those
// buffers and hands its bytes to SafeWriteFile. Parser, writer and UnitCategoryTakesWhole share
// one field order, four header values and then name, rate and date for each unit, so a change to
// one needs the same change in the others. Texts enter the buffers through CopyBounded, which
// leaves room for the terminator where View stops.
std::u16string_view View(const char16_t* text, int32_t capacity) {
  std::size_t n = 0;
  while (n < static_cast<std::size_t>(capacity) && text[n] != u'\0') ++n;
  return std::u16string_view(text, n);
}

bool FileNameCharacter(char16_t ch) {
  if (ch < 0x20 || ch == 0x7F) return false;
  switch (ch) {
    case u'\\':
    case u'/':
    case u':':
    case u'*':
    case u'?':
    case u'"':
    case u'<':
    case u'>':
    case u'|':
    case u'%':
      return false;
    default:
      return true;
  }
}

bool DeviceName(std::u16string_view name) {
  static constexpr std::u16string_view kDevices[] = {u"CON", u"PRN", u"AUX", u"NUL"};
  static constexpr std::u16string_view kNumbered[] = {u"COM", u"LPT"};
  auto upper = [](char16_t ch) { return ch >= u'a' && ch <= u'z' ? static_cast<char16_t>(ch - 32) : ch; };
  std::u16string base;
  // The part before the first dot decides, without trailing spaces and regardless of case: "con
  // .txt" gives the base "CON".
  for (char16_t ch : name.substr(0, name.find(u'.'))) base.push_back(upper(ch));
  while (!base.empty() && base.back() == u' ') base.pop_back();
  for (auto d : kDevices)
    if (base == d) return true;
  for (auto d : kNumbered)
    if (base.size() == 4 && base.compare(0, 3, d) == 0 && base[3] >= u'0' && base[3] <= u'9') return true;
  return false;
}

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {};
  std::string bytes(kUnitFileBytes, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A file shorter than the limit ends the read early, and gcount tells how many bytes arrived;
  // without the cut the rest would stay as zero bytes in the text.
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

void ClearRecord(UnitCategory& record) {
  record = UnitCategory{};
  for (double& f : record.factors) f = 1.0;
}

int32_t HeaderValue(std::u16string_view field, int32_t limit) {
  int32_t value = ParseLong(field, 10);
  // The limit is exclusive: with 20, the value 19 stays and 20 becomes 0, so a unit index read
  // from a file stays inside the unit arrays.
  return value >= 0 && value < limit ? value : 0;
}

}  // namespace

void CopyBounded(char16_t* buffer, int32_t capacity, std::u16string_view text) {
  // Must come before the subtraction below, since a capacity of 0 would turn into a huge size_t.
  if (capacity <= 0) return;
  std::size_t n = std::min(text.size(), static_cast<std::size_t>(capacity - 1));
  std::copy_n(text.data(), n, buffer);
  // Fills the whole rest, so the text is terminated and nothing of a longer earlier text remains.
  std::fill(buffer + n, buffer + capacity, u'\0');
}

void ParseUnitList(std::u16string_view text, UnitCategories& list) {
  list = UnitCategories{};
  for (std::u16string_view name : SplitFields(text)) {
    if (list.count == kMaxCategories) break;
    CopyBounded(list.names[list.count++], kCategoryNameChars, name);
  }
}

std::u16string UnitListText(const UnitCategories& list) {
  // The text begins with a separator because the fields are counted from the first one. The
  // current index is not written.
  std::u16string text(1, kFieldEnd);
  for (int32_t i = 0; i < list.count; ++i) {
    text += View(list.names[i], kCategoryNameChars);
    text += kFieldEnd;
  }
  return text;
}

AddCategoryResult AddCategory(UnitCategories& list, std::u16string_view name) {
  // The cut comes first, so a separator after the 29th character does not matter, and the
  // duplicate test sees the name as it will be stored.
  name = name.substr(0, kAddedNameChars);
  if (name.empty()) return AddCategoryResult::Empty;
  if (name.find(kFieldEnd) != std::u16string_view::npos) return AddCategoryResult::Separator;
  const std::u16string file = CategoryFileName(name);
  for (int32_t i = 0; i < list.count; ++i)
    if (files::SameFileName(CategoryFileName(View(list.names[i], kCategoryNameChars)), file))
      return AddCategoryResult::Duplicate;
  if (list.count >= kMaxCategories) return AddCategoryResult::Full;
  CopyBounded(list.names[list.count], kCategoryNameChars, name);
  list.current = list.count++;
  return AddCategoryResult::Added;
}

std::u16string CategoryFileName(std::u16string_view name) {
  static constexpr char16_t kHex[] = u"0123456789ABCDEF";
  std::u16string file;
  // A "%" in the name itself is escaped below, so the bare prefix cannot clash: "CON" gives
  // "%CON.dat", while the name "%CON" gives "%0025CON.dat".
  if (DeviceName(name)) file += u'%';
  for (char16_t ch : name) {
    if (FileNameCharacter(ch)) {
      file += ch;
      continue;
    }
    file += u'%';
    // Four digits, highest first: "/" is 0x2F, so "A/B" becomes "A%002FB.dat".
    for (int shift = 12; shift >= 0; shift -= 4) file += kHex[(ch >> shift) & 0xF];
  }
  return file + kCategoryFileSuffix;
}

bool UsableFactor(double factor) {
  // NaN and infinity fail the first test. From DBL_MIN upwards the reciprocal is finite as well.
  return std::isfinite(factor) && factor >= DBL_MIN;
}

void ParseUnitCategory(std::u16string_view text, UnitCategory& record) {
  ClearRecord(record);
  std::vector<std::u16string_view> fields = SplitFields(text);
  fields.resize(kCategoryFields);  // missing fields are empty, further ones ignored
  for (int32_t h = 0; h < kHeaderFields; ++h) CopyBounded(record.headerTexts[h], kUnitTextChars, fields[h]);
  record.baseUnit = HeaderValue(fields[0], kMaxUnits);
  record.fromUnit = HeaderValue(fields[1], kMaxUnits);
  record.toUnit = HeaderValue(fields[2], kMaxUnits);
  record.inputBox = HeaderValue(fields[3], 2);
  for (int32_t u = 0; u < kMaxUnits; ++u) {
    // Unit 0 starts at field 4 and unit 19 at field 61, so its date is field 63, the last of the
    // 64.
    const std::size_t at = kHeaderFields + kFieldsPerUnit * u;
    CopyBounded(record.unitNames[u], kUnitNameChars, fields[at]);
    std::u16string_view value = fields[at + 1];
    CopyBounded(record.valueTexts[u], kUnitTextChars, value);
    std::u16string_view date = fields[at + 2];
    // An empty date stays empty here; CompleteUnitTexts is what turns it into "--".
    if (!date.empty() && date != kNoDateText && !ParseDateText(date)) date = kNoDateText;
    CopyBounded(record.dateTexts[u], kUnitTextChars, date);
    // Parsed from the whole field, not from the cut buffer. The default 0.0 is not usable, so a
    // field without a number takes the branch that sets 1.
    double factor = ParseNumber(value, 0.0);
    if (UsableFactor(factor)) {
      record.factors[u] = factor;
      // A text cut by its buffer would read as another number.
      if (value.size() >= kUnitTextChars) CopyBounded(record.valueTexts[u], kUnitTextChars, RateText(factor));
    } else {
      record.factors[u] = 1.0;
      CopyBounded(record.valueTexts[u], kUnitTextChars, kUnitFactorText);
    }
  }
}

std::u16string UnitCategoryText(UnitCategory& record) {
  const int32_t header[kHeaderFields] = {record.baseUnit, record.fromUnit, record.toUnit, record.inputBox};
  std::u16string text;
  for (int32_t h = 0; h < kHeaderFields; ++h) {
    CopyBounded(record.headerTexts[h], kUnitTextChars, DecimalText(header[h]));
    text += kFieldEnd;
    text += View(record.headerTexts[h], kUnitTextChars);
  }
  for (int32_t u = 0; u < kMaxUnits; ++u) {
    text += kFieldEnd;
    text += View(record.unitNames[u], kUnitNameChars);
    text += kFieldEnd;
    // The stored text is written, not the factor, so code that changes a factor must update its
    // value text too or the change is lost on saving.
    text += View(record.valueTexts[u], kUnitTextChars);
    text += kFieldEnd;
    text += View(record.dateTexts[u], kUnitTextChars);
  }
  return text + kFieldEnd;
}

void NewUnitCategory(UnitCategory& record, std::u16string_view categoryName) {
  ClearRecord(record);
  for (int32_t u = 0; u < kMaxUnits; ++u) {
    std::u16string name(categoryName);
    name += u' ';
    name += DecimalText(u);
    CopyBounded(record.unitNames[u], kUnitNameChars, name);
    CopyBounded(record.valueTexts[u], kUnitTextChars, kUnitFactorText);
    CopyBounded(record.dateTexts[u], kUnitTextChars, kNoDateText);
  }
  for (auto& h : record.headerTexts) CopyBounded(h, kUnitTextChars, u"0");
}

void CompleteUnitTexts(UnitCategory& record) {
  for (int32_t u = 0; u < kMaxUnits; ++u) {
    if (record.valueTexts[u][0] == u'\0') CopyBounded(record.valueTexts[u], kUnitTextChars, kUnitFactorText);
    if (record.dateTexts[u][0] == u'\0') CopyBounded(record.dateTexts[u], kUnitTextChars, kNoDateText);
  }
}

int32_t NamedUnitCount(const UnitCategory& record) {
  // Counting stops at the first gap: with names at 0, 1 and 3 the result is 2.
  int32_t n = 0;
  while (n < kMaxUnits && record.unitNames[n][0] != u'\0') ++n;
  return n;
}

void LoadUnitList(const std::filesystem::path& file, UnitCategories& list) {
  ParseUnitList(TextFromFileBytes(ReadAll(file)), list);
}

bool SaveUnitList(const std::filesystem::path& file, const UnitCategories& list) {
  return files::SafeWriteFile(file, FileBytesFromText(UnitListText(list))) == files::SafeWriteResult::Written;
}

bool UnitCategoryTakesWhole(std::string_view bytes) {
  // ReadAll stops at this size, so the bytes after it would not be loaded.
  if (bytes.size() > kUnitFileBytes) return false;
  const std::u16string text = TextFromFileBytes(bytes);
  if (text.empty()) return true;
  if (text.front() != kFieldEnd || text.back() != kFieldEnd) return false;
  const std::vector<std::u16string_view> fields = SplitFields(text);
  for (std::size_t f = 0; f < fields.size(); ++f) {
    // Names are fields 4, 7, 10 and so on; they have room for 29 characters, the other fields for
    // 49, and fields from index 64 on for none.
    const bool isName = f >= kHeaderFields && (f - kHeaderFields) % kFieldsPerUnit == 0;
    const std::size_t room =
        f < static_cast<std::size_t>(kCategoryFields) ? (isName ? kUnitNameChars : kUnitTextChars) - 1 : 0;
    if (fields[f].size() > room) return false;  // empty fields past the 64th lose nothing
  }
  return true;
}

void LoadUnitCategory(const std::filesystem::path& file, UnitCategory& record) {
  // The temporary text lives until the call returns, which is long enough because the record keeps
  // copies and no views.
  ParseUnitCategory(TextFromFileBytes(ReadAll(file)), record);
}

bool SaveUnitCategory(const std::filesystem::path& file, UnitCategory& record) {
  return files::SafeWriteFile(file, FileBytesFromText(UnitCategoryText(record))) == files::SafeWriteResult::Written;
}

}  // namespace abacine
