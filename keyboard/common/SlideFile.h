// Slide files: reading them into the slide store, choosing which one to load, and
// writing the store back the way the slides editor saves it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "keyboard/common/MessageSink.h"
#include "keyboard/common/SettingsStore.h"
#include "keyboard/common/SlideStore.h"

namespace zendra {

inline constexpr std::size_t kSlideLineBufferSize = 2000;                     // a read takes at most 1999 characters
inline constexpr std::size_t kMaxSlideLineLength = kSlideLineBufferSize - 1;  // without the LF
inline constexpr std::size_t kMaxPathLength = 259;
inline constexpr char16_t kPilcrow = 0x00B6;
inline constexpr char16_t kCarriageReturn = 0x000D;

inline const char16_t kSlideFilesFolder[] = u"\\Zendra slidefiles\\";
inline const char16_t kCustomSlidesFile[] = u"CustomSlides.txt";
inline const char16_t kCapsOnlySlidesFile[] = u"CapsOnlySlides.txt";
inline const char16_t kMinimumSlidesFile[] = u"MinimumSlides.txt";
inline const char16_t kInvalidSlideCaption[] = u"Invalid slide definition";
inline const char16_t kNoInstallationDirectoryText[] = u"Can't find installation directory. Please reinstall";

// The parser's state, kept between loads: the current direction is not reset when a
// file is read again.
struct SlideParser {
  std::uint32_t currentDirection = kDirectionNone;
};

// Why bytes cannot be a slide file, which is single-byte text.
enum class SlideFileFault {
  kNone,
  kUtf16Text,  // a UTF-16 byte-order mark
  kNulBytes,   // NUL bytes (UTF-16 without a mark among others)
};

// The first fault of the bytes, a UTF-16 mark before NUL bytes; kNone for slide text.
SlideFileFault FindSlideFileFault(std::string_view bytes);

// "<file name> is not a slide file: it holds UTF-16 text." (or "... NUL bytes.").
std::u16string NotSlideFileText(std::u16string_view path, SlideFileFault fault);

// Parses slide file contents (bytes taken as U+0000..U+00FF) into the store. A UTF-8
// byte-order mark at the start is skipped; CR, LF and CR LF each end a line.
void ParseSlideBytes(SlideParser& parser, SlideStore& store, std::string_view bytes, MessageSink& messages);

enum class SlideFileRead { kRead, kUnopened, kNotSlideFile };

// Opens and parses a slide file; shows "Can't open slide file <path>. Please reinstall"
// when it cannot be opened, and NotSlideFileText when it is not a slide file (the store
// is then left alone).
SlideFileRead ParseSlideFile(SlideParser& parser, SlideStore& store, const std::u16string& path, MessageSink& messages);

// The file name for a value of "Use slides for" (values out of range give the custom file).
const char16_t* SlideFileName(std::uint32_t useSlidesFor);

// Reads the installation directory and parses the chosen slide file into the store.
// A caller that reloads calls FreeSlides first.
bool LoadSlides(SlideParser& parser, SlideStore& store, SettingsStore& settingsStore, std::uint32_t useSlidesFor,
                MessageSink& messages);

// The store as a slide file (each character below 256 one byte). No line is longer than
// kMaxSlideLineLength: the separator shrinks to one tab where two would not fit, and a
// slide that does not fit even so is left out and counted in *tooLong (when given).
std::string WriteSlideBytes(const SlideStore& store, std::size_t* tooLong = nullptr);

// The length of a slide's line as written with a one-tab separator, LF not counted
// (0 for a key that cannot be written).
std::size_t SlideLineLength(std::uint16_t code, std::uint16_t parameter, std::u16string_view text);

// Writes the store to a file by the safe replace, keeping the file's previous version as
// "<name>.bak" beside it; false if it could not be written. tooLong as for WriteSlideBytes.
bool WriteSlideFile(const SlideStore& store, const std::u16string& path, std::size_t* tooLong = nullptr);

// The section header of a direction ("[NORTH]" ...), or nullptr.
const char16_t* SlideHeaderOf(std::uint32_t direction);

// The length of the "&#digits;" reference that begins at text[i], with its value (not
// yet cut to 16 bits) in *value if given; 0 when none begins there.
std::size_t ReferenceLength(std::u16string_view text, std::size_t i, std::uint32_t* value);

}  // namespace zendra
