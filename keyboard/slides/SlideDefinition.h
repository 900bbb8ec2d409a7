// The definition dialog's decisions: the checks made on OK with their messages, the
// text as it is stored, and the text as the dialog's field shows it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zendra {

inline constexpr std::size_t kMaxExpansionText = 1000;  // characters typed into the field
inline const char16_t kCannotSaveCaption[] = u"Cannot save";
inline const char16_t kNoDirectionText[] = u"No direction specified.";
inline const char16_t kNoKeyText[] = u"No key specified.";
inline const char16_t kEmptyTextText[] = u"Slide expansion text is empty.";
inline const char16_t kTooLongText[] =
    u"Slide expansion text is too long to be saved. Please shorten it (characters from 256 up take "
    u"several places in the slide file).";
inline const char16_t kSpaceKeyText[] =
    u"Space is a special key, please use \"Define Special\" to define slides for space.";
inline const char16_t kSetLetterCaption[] = u"Set Letter";

enum class DefinitionCheck {
  Ok,
  NoDirection,  // kNoDirectionText
  NoKey,        // kNoKeyText
  EmptyText,    // kEmptyTextText
  TooLong,      // kTooLongText: its line would be longer than the reader takes
};

// What the dialog holds on OK: direction 0 = none, parameter 255 with code 7 = no letter.
struct DefinitionInput {
  std::uint32_t direction = 0;
  std::uint16_t code = 0;
  std::uint16_t parameter = 255;
  std::u16string text;  // as the field holds it (CR LF line breaks)
};

// Checks in the dialog's order; on Ok *stored gets the text to store: a leading tab
// or space as "<tab>" / "<space>", "&#digits;" references decoded, line feeds removed.
DefinitionCheck CheckDefinition(const DefinitionInput& input, std::u16string* stored);

// The message of a failed check (empty for Ok).
const char16_t* DefinitionMessage(DefinitionCheck check);

// The stored text as the field shows it: every CR becomes CR LF.
std::u16string TextForField(std::u16string_view stored);

// A key character the dialog and the letter field accept: not a blank or control
// character (the slide file separates its key at blanks).
bool IsLetterKey(char16_t c);

}  // namespace zendra
