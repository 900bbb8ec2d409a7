// Reading slide files. Bytes map one to one to U+0000..U+00FF; CR, LF and CR LF end a
// line; lines are read 1999 characters at most.
#include "keyboard/common/SlideFile.h"

#include <algorithm>
#include <array>
#include <string>

#include "keyboard/common/KeyNames.h"
#include "keyboard/common/KeyboardSettings.h"
#include "platform/files/FileIo.h"

namespace zendra {
namespace {

// Turns slide files into records of the slide store. LoadSlides builds the path and hands it to
// ParseSlideFile, which reads the whole file and checks its bytes before any of them reaches the
// store. ParseSlideBytes then takes one line at a time through reading, NUL cutting and decoding
// to ParseLine, which either switches the parser's current direction or adds one slide under it. A
// header thus governs the lines after it, even in a later load with the same SlideParser. A
// rejected line is shown through the MessageSink and skipped, and the load still counts as read.
constexpr std::size_t kMaxLineRead = kSlideLineBufferSize - 1;
constexpr char16_t kLineFeed = u'\n';
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigMark = "\xFE\xFF";

// Headers in the order they are tested, with their directions.
struct Header {
  std::u16string_view text;  // a literal, so also NUL-terminated
  std::uint32_t direction;
};
// Tokens are compared by prefix, and the closing bracket keeps [NORTH] from matching [NORTHEAST].
// Characters straight after the bracket are ignored, so [north]x also selects north.
const Header kHeaders[] = {
    {u"[NORTH]", kDirectionNorth},         {u"[SOUTH]", kDirectionSouth},         {u"[EAST]", kDirectionEast},
    {u"[WEST]", kDirectionWest},           {u"[NORTHEAST]", kDirectionNortheast}, {u"[NORTHWEST]", kDirectionNorthwest},
    {u"[SOUTHEAST]", kDirectionSoutheast}, {u"[SOUTHWEST]", kDirectionSouthwest},
};

const char16_t* const kSlideFileNames[] = {kCustomSlidesFile, kCapsOnlySlidesFile, kMinimumSlidesFile};

// CR is no delimiter: ReadLine has turned line ends into LF, so a CR met here was decoded from a
// pilcrow or a reference and belongs to the token or text.
bool IsDelimiter(char16_t c) {
  return c == u' ' || c == u'\t' || c == kLineFeed;
}

char16_t FoldAscii(char16_t c) {
  return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c;
}

// True when the text begins with the prefix, regardless of ASCII case.
bool StartsWithNoCase(std::u16string_view text, std::u16string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (FoldAscii(text[i]) != FoldAscii(prefix[i])) return false;
  }
  return true;
}

std::u16string FileNameOf(std::u16string_view path) {
  const std::size_t slash = path.find_last_of(u"\\/");
  return std::u16string(slash == std::u16string_view::npos ? path : path.substr(slash + 1));
}

// The "&#digits;" reference that begins at text[i]: its length, 0 when none begins there.
template <typename Char>
std::size_t ReferenceAt(std::basic_string_view<Char> text, std::size_t i, std::uint32_t* value) {
  if (i + 1 >= text.size() || text[i] != '&' || text[i + 1] != '#') return 0;
  std::size_t j = i + 2;
  std::uint32_t v = 0;
  while (j < text.size() && text[j] >= '0' && text[j] <= '9') v = v * 10u + static_cast<std::uint32_t>(text[j++] - '0');
  if (j == i + 2 || j >= text.size() || text[j] != ';') return 0;
  if (value != nullptr) *value = v;
  return j + 1 - i;
}

// The character that begins at window[i], i moved past it: "&#digits;" the character
// (value cut to 16 bits), a pilcrow CR, any other byte itself.
char16_t DecodeAt(std::string_view window, std::size_t& i) {
  const char16_t c = static_cast<unsigned char>(window[i]);
  std::uint32_t value = 0;
  const std::size_t reference = c == u'&' ? ReferenceAt(window, i, &value) : 0;
  if (reference != 0) {
    i += reference;
    return static_cast<char16_t>(value & 0xFFFFu);
  }
  ++i;
  return c == kPilcrow ? kCarriageReturn : c;
}

// A line as the parser takes it: decoded, its end (CR, LF or CR LF) one LF. The text
// ends at its first NUL, read or decoded, as C strings do.
struct DecodedLine {
  std::u16string_view text;
  bool decodedLineFeed = false;  // an LF came from a reference, not only from the end
};

// The bytes that don't stand for themselves: the line ends, '&', the pilcrow and NUL.
constexpr unsigned char kSpecialBytes[] = {'\n', '\r', '&', static_cast<unsigned char>(kPilcrow), 0};

// For each byte, whether it stands for itself.
constexpr std::array<bool, 256> kPlainBytes = [] {
  std::array<bool, 256> plain{};
  for (std::size_t b = 0; b < plain.size(); ++b) plain[b] = true;
  for (const unsigned char b : kSpecialBytes) plain[b] = false;
  return plain;
}();

// Reads and decodes the next line (at most kMaxLineRead bytes, through its end if that
// comes first) into `buffer`, which holds kMaxLineRead + 1 characters. False at the end.
bool ReadLine(std::string_view bytes, std::size_t& pos, std::u16string& buffer, DecodedLine& line) {
  if (pos >= bytes.size()) return false;
  const std::string_view window = bytes.substr(pos, kMaxLineRead);
  char16_t* to = buffer.data();  // never more characters than bytes read
  std::size_t n = 0;
  std::size_t nul = std::u16string_view::npos;
  line.decodedLineFeed = false;
  std::size_t i = 0;
  for (;;) {
    unsigned char b = 0;
    while (i < window.size() && kPlainBytes[b = static_cast<unsigned char>(window[i])]) {
      to[n++] = b;
      ++i;
    }
    if (i == window.size() || b == '\n' || b == '\r') break;
    const char16_t c = DecodeAt(window, i);
    line.decodedLineFeed = line.decodedLineFeed || c == kLineFeed;
    if (c == 0 && nul == std::u16string_view::npos) nul = n;
    to[n++] = c;
  }
  pos += i;
  if (i < window.size()) {
    pos += window[i] == '\r' && pos + 1 < bytes.size() && bytes[pos + 1] == '\n' ? 2 : 1;
    to[n++] = kLineFeed;
  }
  line.text = std::u16string_view(to, std::min(n, nul));
  return true;
}

// The direction of a header token, or kDirectionNone.
std::uint32_t HeaderDirection(std::u16string_view token) {
  if (token.empty() || token[0] != u'[') return kDirectionNone;  // every header begins so
  for (const Header& h : kHeaders) {
    if (StartsWithNoCase(token, h.text)) return h.direction;
  }
  return kDirectionNone;
}

void ReportUnopened(MessageSink& messages, const std::u16string& path) {
  messages.ShowMessage(kZendraCaption, u"Can't open slide file " + path + u". Please reinstall");
}

void Reject(MessageSink& messages, std::u16string_view token) {
  messages.ShowMessage(kInvalidSlideCaption, std::u16string(token));
}

// One line of the file, already decoded.
void ParseLine(SlideParser& parser, SlideStore& store, const DecodedLine& decoded, MessageSink& messages) {
  const std::u16string_view line = decoded.text;
  std::size_t start = 0;
  while (start < line.size() && IsDelimiter(line[start])) ++start;
  if (start == line.size()) return;
  std::size_t end = start;
  while (end < line.size() && !IsDelimiter(line[end])) ++end;
  const std::u16string_view token = line.substr(start, end - start);

  const std::uint32_t header = HeaderDirection(token);
  if (header != kDirectionNone) {
    parser.currentDirection = header;
    return;
  }
  if (parser.currentDirection == kDirectionNone) return;

  Action key{kActionChar, token[0]};
  if (token.size() > 1 && !LookupKeyName(token, &key)) return Reject(messages, token);
  if (end == line.size() || line[end] == kLineFeed) return Reject(messages, token);

  std::size_t textStart = end + 1;
  while (textStart < line.size() && (line[textStart] == u' ' || line[textStart] == u'\t')) ++textStart;
  // The text ends at the first LF: the line's end, unless a reference gave one before.
  std::size_t textEnd = line.size() - (line.back() == kLineFeed ? 1 : 0);
  if (decoded.decodedLineFeed) textEnd = std::min(textEnd, line.find(kLineFeed, textStart));
  AddSlide(store, parser.currentDirection, key.code, key.parameter, line.substr(textStart, textEnd - textStart));
}

}  // namespace

SlideFileFault FindSlideFileFault(std::string_view bytes) {
  if (bytes.substr(0, 2) == kUtf16LittleMark || bytes.substr(0, 2) == kUtf16BigMark) return SlideFileFault::kUtf16Text;
  if (bytes.find('\0') != std::string_view::npos) return SlideFileFault::kNulBytes;
  return SlideFileFault::kNone;
}

std::u16string NotSlideFileText(std::u16string_view path, SlideFileFault fault) {
  return FileNameOf(path) + u" is not a slide file: it holds " +
         (fault == SlideFileFault::kUtf16Text ? u"UTF-16 text." : u"NUL bytes.");
}

void ParseSlideBytes(SlideParser& parser, SlideStore& store, std::string_view bytes, MessageSink& messages) {
  std::size_t pos = bytes.substr(0, kUtf8Mark.size()) == kUtf8Mark ? kUtf8Mark.size() : 0;
  std::u16string buffer(kMaxLineRead + 1, u'\0');
  DecodedLine line;
  while (ReadLine(bytes, pos, buffer, line)) {
    ParseLine(parser, store, line, messages);
  }
}

const char16_t* SlideFileName(std::uint32_t useSlidesFor) {
  return useSlidesFor < 3 ? kSlideFileNames[useSlidesFor] : kCustomSlidesFile;
}

std::size_t ReferenceLength(std::u16string_view text, std::size_t i, std::uint32_t* value) {
  return ReferenceAt(text, i, value);
}

const char16_t* SlideHeaderOf(std::uint32_t direction) {
  for (const Header& h : kHeaders) {
    if (h.direction == direction) return h.text.data();
  }
  return nullptr;
}

SlideFileRead ParseSlideFile(SlideParser& parser, SlideStore& store, const std::u16string& path,
                             MessageSink& messages) {
  std::string bytes;
  if (!files::ReadFileBytes(files::NativePath(path), bytes)) {
    ReportUnopened(messages, path);
    return SlideFileRead::kUnopened;
  }
  // Checked before parsing, so a refused file leaves the store and the parser's direction as they
  // were.
  const SlideFileFault fault = FindSlideFileFault(bytes);
  if (fault != SlideFileFault::kNone) {
    messages.ShowMessage(kZendraCaption, NotSlideFileText(path, fault));
    return SlideFileRead::kNotSlideFile;
  }
  ParseSlideBytes(parser, store, bytes, messages);
  return SlideFileRead::kRead;
}

bool LoadSlides(SlideParser& parser, SlideStore& store, SettingsStore& settingsStore, std::uint32_t useSlidesFor,
                MessageSink& messages) {
  std::u16string path;
  if (!ReadInstallationDirectory(settingsStore, &path)) {
    messages.ShowMessage(kZendraCaption, kNoInstallationDirectoryText);
    return false;
  }
  path += kSlideFilesFolder;
  path += SlideFileName(useSlidesFor);
  if (path.size() > kMaxPathLength) {
    ReportUnopened(messages, path);
    return false;
  }
  return ParseSlideFile(parser, store, path, messages) == SlideFileRead::kRead;
}

}  // namespace zendra
