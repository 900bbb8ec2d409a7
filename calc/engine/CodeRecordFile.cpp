// CodeRecord.cod: the input line and the history ring, UTF-16LE text of ";"-ended fields.
#include "calc/engine/CodeRecordFile.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "calc/engine/ExpressionLine.h"
#include "calc/engine/History.h"
#include "calc/engine/LineEditing.h"
#include "calc/engine/NumberFormat.h"
#include "platform/files/FileIo.h"

namespace abacine {

namespace {

// Converts the input line and history ring to one text of semicolon-ended fields and back, and
// stores it on disk as byte pairs. Saving builds the text, splits it into bytes and writes them;
// loading reads a bounded block, rejoins the pairs and lets StoreField assign each field. A field
// is known only by its position, so builder, parser and CodeRecordTakesWhole must agree on order
// and count. The EngineState overloads wrap the ring forms and refresh what depends on the line.
constexpr char16_t kSeparator = u';';
constexpr int kCountFields = 4;  // listCount, wrapped, nextIndex, browseIndex

// A number field truncated to an integer; non-numbers and huge values give 0.
int32_t IntegerField(std::u16string_view field) {
  double v = std::trunc(ParseNumber(field, 0.0));
  // Negated so that NaN, which fails every comparison, also gives 0; casting such a value to
  // int32_t would be undefined.
  if (!(std::fabs(v) <= std::numeric_limits<int32_t>::max())) return 0;
  return static_cast<int32_t>(v);
}

// Stores one field by its position: four counters, the line, then the ring entries.
// Texts longer than a line are dropped rather than cut inside a token.
void StoreField(int index, std::u16string_view field, HistoryRing& ring, std::u16string& line) {
  switch (index) {
    case 0:
      ring.listCount = std::clamp(IntegerField(field), 0, kHistoryListMax);
      return;
    case 1:
      ring.wrapped = ParseNumber(field, 0.0) != 0 ? 1 : 0;
      return;
    case 2: {
      int32_t next = IntegerField(field);
      // The index selects the ring slot of the next line, so 20 or -1 falls back to 0 instead of
      // pointing outside the entries.
      ring.nextIndex = next >= 0 && next < kHistorySize ? next : 0;
      return;
    }
    case 3:
      ring.browseIndex = IntegerField(field);
      return;
    default:
      break;
  }
  // An oversized field still uses up its position, so the entries after it keep their slots.
  if (field.size() > kHistoryLineLength) field = {};
  if (index == kCountFields) {
    line.assign(field);
    return;
  }
  // Index 4 is the line, so index 5 is entry 0 and index 24 is entry 19; later fields are ignored.
  int entry = index - kCountFields - 1;
  if (entry >= kHistorySize) return;
  CopyToBuffer(ring.entries[entry], field);
}

std::string ToBytes(std::u16string_view text) {
  std::string bytes;
  bytes.reserve(text.size() * 2);
  for (char16_t c : text) {
    // Low byte first whatever the machine's byte order: ";" (0x003B) becomes 3B 00.
    bytes += static_cast<char>(c & 0xFF);
    bytes += static_cast<char>((c >> 8) & 0xFF);
  }
  return bytes;
}

}  // namespace

std::u16string BuildCodeRecordText(const HistoryRing& ring, std::u16string_view line) {
  // The parser starts its first field after a separator; without this one listCount would be
  // skipped and every field would shift.
  std::u16string text(1, kSeparator);
  for (int64_t n : {int64_t{ring.listCount}, int64_t{ring.wrapped}, int64_t{ring.nextIndex}, int64_t{ring.browseIndex}})
    text += DecimalText(n) + kSeparator;
  text += line.substr(0, kHistoryLineLength);
  text += kSeparator;
  for (int32_t k = 0; k < kHistorySize; ++k) {
    text += HistoryEntry(ring, k);
    text += kSeparator;
  }
  return text;
}

void ParseCodeRecordText(std::u16string_view text, HistoryRing& ring, std::u16string& line) {
  // Fields absent from a short text keep these empty values rather than the caller's old ones.
  ResetHistory(ring);
  line.clear();
  text = text.substr(0, text.find(u'\0'));
  std::size_t start = text.find(kSeparator);
  for (int index = 0; start != std::u16string_view::npos; ++index) {
    std::size_t end = text.find(kSeparator, start + 1);
    // A field without its closing separator is ignored: ";3;0" stores listCount 3 and leaves
    // wrapped at 0.
    if (end == std::u16string_view::npos) break;
    StoreField(index, text.substr(start + 1, end - start - 1), ring, line);
    start = end;
  }
}

bool SaveCodeRecord(const std::filesystem::path& file, const HistoryRing& ring, std::u16string_view line) {
  return files::SafeWriteFile(file, ToBytes(BuildCodeRecordText(ring, line))) == files::SafeWriteResult::Written;
}

bool LoadCodeRecord(const std::filesystem::path& file, HistoryRing& ring, std::u16string& line) {
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) std::ofstream create(file, std::ios::binary);
  std::ifstream in(file, std::ios::binary);
  std::vector<char> bytes(kCodeRecordTextSize * 2);
  if (in) in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A file shorter than the buffer sets the stream's fail state, so gcount and is_open are used
  // instead of testing the stream.
  std::size_t got = in.is_open() ? static_cast<std::size_t>(in.gcount()) : 0;
  std::u16string text(got / 2, u'\0');
  // Going through unsigned char stops bytes from 0x80 up being sign-extended into the other half
  // of the character.
  for (std::size_t i = 0; i < text.size(); ++i)
    text[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                    static_cast<unsigned char>(bytes[2 * i + 1]) << 8);
  ParseCodeRecordText(text, ring, line);
  return in.is_open();
}

bool CodeRecordTakesWhole(std::string_view bytes) {
  if (bytes.size() > kCodeRecordTextSize * 2) return false;
  std::u16string text(bytes.size() / 2, u'\0');
  for (std::size_t i = 0; i < text.size(); ++i)
    text[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                    static_cast<unsigned char>(bytes[2 * i + 1]) << 8);
  if (text.empty()) return true;
  const std::size_t first = text.find(kSeparator), last = text.rfind(kSeparator);
  // A text with no separator fails here too, since npos is not 0.
  if (first != 0 || last != text.size() - 1 || text.find(u'\0') != std::u16string::npos) return false;
  int field = 0;
  for (std::size_t start = first; start < last; ++field) {
    const std::size_t end = text.find(kSeparator, start + 1);
    const std::size_t room = field < kCountFields + 1 + kHistorySize ? kHistoryLineLength : 0;
    if (end - start - 1 > room) return false;  // empty fields past the last entry lose nothing
    start = end;
  }
  return true;
}

bool SaveCodeRecord(const std::filesystem::path& file, const EngineState& state) {
  return SaveCodeRecord(file, state.history, BufferText(state.line.expressionLine));
}

bool LoadCodeRecord(const std::filesystem::path& file, EngineState& state) {
  std::u16string line;
  // Ring and line are replaced even when reading fails; both are then empty and false is returned.
  bool read = LoadCodeRecord(file, state.history, line);
  CopyToBuffer(state.line.expressionLine, line);
  RefreshLine(state);
  return read;
}

}  // namespace abacine
