// Text of a help file: byte decoding, character references, command line and paths.
#include "platform/help/HelpText.h"

#include <algorithm>
#include <cstdint>

#include "platform/Utf8Text.h"

namespace help {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCodePoint = 0x10FFFF;

// Windows-1252 characters 0x80 to 0x9F (0 where the code page has none).
constexpr char16_t kCp1252High[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Named references (name, character).
struct NamedReference {
  const char* name;
  char16_t character;
};
constexpr NamedReference kNamedReferences[] = {
    {"amp", u'&'},      {"lt", u'<'},       {"gt", u'>'},       {"quot", u'"'},     {"apos", u'\''},
    {"nbsp", 0x00A0},   {"copy", 0x00A9},   {"reg", 0x00AE},    {"trade", 0x2122},  {"hellip", 0x2026},
    {"mdash", 0x2014},  {"ndash", 0x2013},  {"laquo", 0x00AB},  {"raquo", 0x00BB},  {"bull", 0x2022},
    {"middot", 0x00B7}, {"euro", 0x20AC},   {"deg", 0x00B0},    {"lsquo", 0x2018},  {"rsquo", 0x2019},
    {"ldquo", 0x201C},  {"rdquo", 0x201D},  {"larr", 0x2190},   {"rarr", 0x2192},   {"uarr", 0x2191},
    {"darr", 0x2193},   {"times", 0x00D7},  {"para", 0x00B6},   {"sect", 0x00A7},   {"auml", 0x00E4},
    {"ouml", 0x00F6},   {"uuml", 0x00FC},   {"Auml", 0x00C4},   {"Ouml", 0x00D6},   {"Uuml", 0x00DC},
    {"szlig", 0x00DF},  {"eacute", 0x00E9}, {"egrave", 0x00E8}, {"agrave", 0x00E0}, {"ccedil", 0x00E7},
};

// Zero, surrogate values and anything past the last code point become U+FFFD, so a numeric
// reference cannot put half a surrogate pair or a terminator into the text.
void AppendCodePoint(char32_t c, std::u16string& out) {
  if (c == 0 || c > kLastCodePoint || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
  if (c < 0x10000) {
    out.push_back(static_cast<char16_t>(c));
    return;
  }
  // For example U+1F600 leaves 0xF600 here: the upper bits 0x3D give 0xD83D and the lower ten bits
  // 0x200 give 0xDE00.
  c -= 0x10000;
  out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
  out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
}

std::u16string DecodeUtf16(std::string_view bytes, bool bigEndian) {
  std::u16string out;
  out.reserve(bytes.size() / 2);
  // The bound i + 1 drops an odd last byte, which has no partner to form a unit with.
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    auto a = static_cast<unsigned char>(bytes[i]);
    auto b = static_cast<unsigned char>(bytes[i + 1]);
    out.push_back(static_cast<char16_t>(bigEndian ? (a << 8 | b) : (b << 8 | a)));
  }
  return out;
}

std::u16string DecodeCp1252(std::string_view bytes) {
  std::u16string out;
  out.reserve(bytes.size());
  for (char ch : bytes) {
    auto b = static_cast<unsigned char>(ch);
    // Outside 0x80 to 0x9F the byte is already its Unicode value. Inside, 0x80 becomes U+20AC,
    // while a gap in the table such as 0x81 keeps its own value, U+0081.
    char16_t high = b >= 0x80 && b < 0xA0 ? kCp1252High[b - 0x80] : 0;
    out.push_back(high ? high : static_cast<char16_t>(b));
  }
  return out;
}

bool StartsWith(std::string_view bytes, std::string_view prefix) {
  return bytes.substr(0, prefix.size()) == prefix;
}

// A number of the given base; false when empty, not a number or too large.
bool ParseNumber(std::u16string_view digits, int base, char32_t& value) {
  if (digits.empty()) return false;
  value = 0;
  for (char16_t d : digits) {
    int v = d >= u'0' && d <= u'9'                 ? d - u'0'
            : base == 16 && d >= u'a' && d <= u'f' ? d - u'a' + 10
            : base == 16 && d >= u'A' && d <= u'F' ? d - u'A' + 10
                                                   : -1;
    if (v < 0) return false;
    value = value * static_cast<char32_t>(base) + static_cast<char32_t>(v);
    // Without the cap a long number would wrap around 32 bits, and 4294967361 would come out as
    // 65, the letter A. Capped, it still parses, and AppendCodePoint turns it into U+FFFD.
    if (value > kLastCodePoint) value = kLastCodePoint + 1;  // stays out of range
  }
  return true;
}

// Both must end at the same place, so a mere prefix does not match. Case counts, because "auml"
// and "Auml" are different characters.
bool SameAscii(std::u16string_view a, const char* b) {
  std::size_t i = 0;
  for (; i < a.size() && b[i]; ++i)
    if (a[i] != static_cast<unsigned char>(b[i])) return false;
  return i == a.size() && b[i] == 0;
}

char16_t Lower(char16_t c) {
  return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c;
}

bool IsSpace(char16_t c) {
  return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

std::u16string_view Trim(std::u16string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

std::u16string_view Unquote(std::u16string_view s) {
  s = Trim(s);
  // At least two characters are needed, since a lone quote would match as both the front and the
  // back.
  if (s.size() >= 2 && s.front() == u'"' && s.back() == u'"') s = Trim(s.substr(1, s.size() - 2));
  return s;
}

// The file name part of a path, with ".exe" taken off, for comparing program names.
std::u16string ProgramStem(std::u16string_view path) {
  std::size_t slash = path.find_last_of(u"\\/");
  if (slash != std::u16string_view::npos) path.remove_prefix(slash + 1);
  std::u16string stem;
  for (char16_t c : path) stem.push_back(Lower(c));
  // The length test keeps a name that is nothing but ".exe" from becoming empty.
  // "C:\Help\View.EXE" gives "view".
  if (stem.size() > 4 && stem.compare(stem.size() - 4, 4, u".exe") == 0) stem.resize(stem.size() - 4);
  return stem;
}

}  // namespace

// Byte order marks decide first. UTF-8 is tried before Windows-1252 because the latter finds a
// character for any byte and so could never hand over to another decoding.
std::u16string DecodeFileText(std::string_view bytes) {
  if (StartsWith(bytes, "\xFF\xFE")) return DecodeUtf16(bytes.substr(2), false);
  if (StartsWith(bytes, "\xFE\xFF")) return DecodeUtf16(bytes.substr(2), true);
  if (StartsWith(bytes, "\xEF\xBB\xBF")) bytes.remove_prefix(3);
  std::u16string out;
  if (!utf8::Utf16FromUtf8(bytes, out)) return DecodeCp1252(bytes);
  std::replace(out.begin(), out.end(), u'\0', static_cast<char16_t>(kReplacement));
  return out;
}

// Takes the reference without its "&" and ";": "#65", "#x41" and "#X41" all append A. When the
// result is false, out is unchanged, so the caller can still treat the text as it likes.
bool AppendCharacterReference(std::u16string_view name, std::u16string& out) {
  if (!name.empty() && name[0] == u'#') {
    bool hex = name.size() > 1 && (name[1] == u'x' || name[1] == u'X');
    char32_t value = 0;
    if (!ParseNumber(name.substr(hex ? 2 : 1), hex ? 16 : 10, value)) return false;
    AppendCodePoint(value, out);
    return true;
  }
  for (const NamedReference& r : kNamedReferences) {
    if (SameAscii(name, r.name)) {
      out.push_back(r.character);
      return true;
    }
  }
  return false;
}

// The first word is dropped only if it names the program. With the name "view", the line
// "C:\Help\view.exe" "C:\my docs\a.htm" gives C:\my docs\a.htm. An unquoted C:\my docs\a.htm alone
// stays whole, because its first word has the stem "my".
std::u16string DocumentArgument(std::u16string_view commandLine, std::u16string_view programName) {
  std::u16string_view line = Trim(commandLine);
  std::size_t end = 0;
  if (!line.empty() && line[0] == u'"') {
    end = line.find(u'"', 1);
    // A quote that is never closed takes the rest of the line as the first word.
    end = end == std::u16string_view::npos ? line.size() : end + 1;
  } else {
    end = line.find_first_of(u" \t");
    if (end == std::u16string_view::npos) end = line.size();
  }
  std::u16string_view first = Unquote(line.substr(0, end));
  if (!first.empty() && ProgramStem(first) == ProgramStem(programName)) line.remove_prefix(end);
  return std::u16string(Unquote(line));
}

void SplitFragment(std::u16string_view reference, std::u16string& file, std::u16string& anchor) {
  std::size_t hash = reference.find(u'#');
  // Without a "#" the count is npos and the whole reference is the file. Only the first "#"
  // splits: "a.htm#b#c" gives "a.htm" and "b#c", and "#top" gives an empty file.
  file.assign(reference.substr(0, hash));
  anchor.assign(hash == std::u16string_view::npos ? std::u16string_view() : reference.substr(hash + 1));
}

bool IsAbsolutePath(std::u16string_view path) {
  if (!path.empty() && (path[0] == u'\\' || path[0] == u'/')) return true;
  // A drive prefix counts even with no slash after it, as in "C:a.htm", so ResolvePath never puts
  // a folder in front of a drive.
  return path.size() >= 2 && path[1] == u':';
}

std::u16string ResolvePath(std::u16string_view folder, std::u16string_view name) {
  // Returning early for an empty folder also guards the call of back() below, which is undefined
  // on an empty string.
  if (IsAbsolutePath(name) || folder.empty()) return std::u16string(name);
  std::u16string path(folder);
  if (path.back() != u'\\' && path.back() != u'/') path.push_back(u'\\');
  path.append(name);
  return path;
}

// The separator is left off, and ResolvePath puts it back: "C:\a.htm" gives "C:", which joined
// with "b.htm" makes "C:\b.htm".
std::u16string FolderOf(std::u16string_view path) {
  std::size_t slash = path.find_last_of(u"\\/");
  return slash == std::u16string_view::npos ? std::u16string() : std::u16string(path.substr(0, slash));
}

}  // namespace help
