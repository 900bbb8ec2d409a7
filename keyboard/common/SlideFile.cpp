// Reading slide files. Bytes map one to one to U+0000..U+00FF; CR, LF and CR LF end a
// line; lines are read 1999 characters at most.
#include "keyboard/common/SlideFile.h"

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
  const char16_t* text;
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

bool IsDigit(char16_t c) {
  return c >= u'0' && c <= u'9';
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

// Reads the next line: at most kMaxLineRead characters, through its end if that comes
// first; the end (CR, LF or CR LF) is given as one LF. False at the end of the bytes.
bool ReadLine(std::string_view bytes, std::size_t& pos, std::u16string& line) {
  line.clear();
  if (pos >= bytes.size()) return false;
  // A longer line is split, and its rest comes back as the next line: 2500 characters and an LF
  // give 1999, then 501 plus the LF.
  while (pos < bytes.size() && line.size() < kMaxLineRead) {
    const unsigned char b = static_cast<unsigned char>(bytes[pos++]);
    if (b == '\r' && pos < bytes.size() && bytes[pos] == '\n') continue;
    line.push_back(b == '\r' ? kLineFeed : static_cast<char16_t>(b));
    if (b == '\n' || b == '\r') break;
  }
  return true;
}

std::u16string FileNameOf(std::u16string_view path) {
  const std::size_t slash = path.find_last_of(u"\\/");
  return std::u16string(slash == std::u16string_view::npos ? path : path.substr(slash + 1));
}

// Texts end at their first NUL, as C strings do.
void CutAtNul(std::u16string& line) {
  const std::size_t nul = line.find(char16_t{0});
  if (nul != std::u16string::npos) line.resize(nul);
}

// Replaces "&#digits;" by the character (value cut to 16 bits); pilcrows become CR first.
std::u16string DecodeLine(const std::u16string& line) {
  std::u16string out;
  out.reserve(line.size());
  std::size_t i = 0;
  while (i < line.size()) {
    std::uint32_t value = 0;
    const std::size_t reference = ReferenceLength(line, i, &value);
    if (reference != 0) {
      // Only the low 16 bits count: &#65601; is 0x10041 and gives U+0041, the letter A.
      out.push_back(static_cast<char16_t>(value & 0xFFFFu));
      i += reference;
    } else {
      // Just pilcrows typed as such become CR; one written as &#182; took the branch above and
      // stays a pilcrow. Decoded characters are not looked at again.
      out.push_back(line[i] == kPilcrow ? kCarriageReturn : line[i]);
      ++i;
    }
  }
  return out;
}

// The direction of a header token, or kDirectionNone.
std::uint32_t HeaderDirection(std::u16string_view token) {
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
void ParseLine(SlideParser& parser, SlideStore& store, std::u16string_view line, MessageSink& messages) {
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
  // Lines before the first header are passed over without a message.
  if (parser.currentDirection == kDirectionNone) return;

  // A token of one character is the key itself, so only longer ones are looked up as key names.
  Action key{kActionChar, token[0]};
  if (token.size() > 1 && !LookupKeyName(token, &key)) return Reject(messages, token);
  // A key needs a delimiter other than LF after it. A key followed by just a tab passes and gets
  // an empty text.
  if (end == line.size() || line[end] == kLineFeed) return Reject(messages, token);

  std::size_t textStart = end + 1;
  while (textStart < line.size() && (line[textStart] == u' ' || line[textStart] == u'\t')) ++textStart;
  // An LF decoded from &#10; ends the text too. There is no LF at all when the file ends without
  // one or the read stopped at its limit.
  std::size_t textEnd = line.find(kLineFeed, textStart);
  if (textEnd == std::u16string_view::npos) textEnd = line.size();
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
  std::u16string line;
  while (ReadLine(bytes, pos, line)) {
    CutAtNul(line);
    std::u16string decoded = DecodeLine(line);
    // Decoding can bring in a NUL of its own, from &#0; or &#65536;, so the line is cut a second
    // time.
    CutAtNul(decoded);
    ParseLine(parser, store, decoded, messages);
  }
}

const char16_t* SlideFileName(std::uint32_t useSlidesFor) {
  return useSlidesFor < 3 ? kSlideFileNames[useSlidesFor] : kCustomSlidesFile;
}

// The writer asks this same function which "&" needs escaping, so a change here alters both what
// is read as a reference and what is written as one. For "&#65;" it returns 5 and the value 65.
std::size_t ReferenceLength(std::u16string_view text, std::size_t i, std::uint32_t* value) {
  if (i + 1 >= text.size() || text[i] != u'&' || text[i + 1] != u'#') return 0;
  std::size_t j = i + 2;
  // A long number wraps modulo 2^32, which leaves its low 16 bits, the part DecodeLine keeps,
  // correct.
  std::uint32_t v = 0;
  while (j < text.size() && IsDigit(text[j])) v = v * 10u + static_cast<std::uint32_t>(text[j++] - u'0');
  if (j == i + 2 || j >= text.size() || text[j] != u';') return 0;
  if (value != nullptr) *value = v;
  return j + 1 - i;
}

const char16_t* SlideHeaderOf(std::uint32_t direction) {
  for (const Header& h : kHeaders) {
    if (h.direction == direction) return h.text;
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
