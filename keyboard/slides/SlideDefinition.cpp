// The definition dialog's checks and text conversions.
#include "keyboard/slides/SlideDefinition.h"

#include "keyboard/common/ActionCode.h"
#include "keyboard/common/SlideFile.h"

namespace zendra {
namespace {

// Turns what the definition dialog holds into text for the slide store, and back into text for its
// field. CheckDefinition stops at the first failed check and writes the stored text only when all
// have passed; DefinitionMessage gives the words for its result. Line breaks are CR LF in the
// field and a bare CR in the store, so one direction drops line feeds and TextForField adds them.
constexpr std::uint16_t kNoLetter = 255;

// A leading tab or space as its key token; the reader drops blanks before a text.
std::u16string ProtectLeadingBlank(std::u16string text) {
  if (!text.empty() && text[0] == u'\t') return u"<tab>" + text.substr(1);
  if (!text.empty() && text[0] == u' ') return u"<space>" + text.substr(1);
  return text;
}

std::u16string DecodeReferences(std::u16string_view text) {
  std::u16string out;
  for (std::size_t i = 0; i < text.size();) {
    std::uint32_t value = 0;
    const std::size_t n = ReferenceLength(text, i, &value);
    if (n != 0) {
      // One unit replaces the whole reference: "&#960;" becomes the single character 960, and
      // reading goes on after the semicolon.
      out.push_back(static_cast<char16_t>(value & 0xFFFFu));
      i += n;
    } else {
      out.push_back(text[i++]);
    }
  }
  return out;
}

std::u16string WithoutLineFeeds(std::u16string_view text) {
  std::u16string out;
  for (char16_t c : text) {
    if (c != u'\n') out.push_back(c);
  }
  return out;
}

}  // namespace

DefinitionCheck CheckDefinition(const DefinitionInput& input, std::u16string* stored) {
  if (input.direction < kDirectionNorth || input.direction > kDirectionNorthwest) return DefinitionCheck::NoDirection;
  if (input.code == kActionNone || (input.code == kActionChar && input.parameter == kNoLetter)) {
    return DefinitionCheck::NoKey;
  }
  if (input.code == kActionChar && !IsLetterKey(static_cast<char16_t>(input.parameter))) return DefinitionCheck::NoKey;
  // The limit cuts the text as typed, before references shrink it or a key token lengthens it.
  const std::u16string_view typed = std::u16string_view(input.text).substr(0, kMaxExpansionText);
  if (typed.empty()) return DefinitionCheck::EmptyText;
  // Line feeds go last, so one written as "&#10;" is dropped too.
  std::u16string text = WithoutLineFeeds(DecodeReferences(ProtectLeadingBlank(std::u16string(typed))));
  // The length is measured on the converted text, since that is what gets stored; a length of 0 is
  // refused as well.
  const std::size_t line = SlideLineLength(input.code, input.parameter, text);
  if (line == 0 || line > kMaxSlideLineLength) return DefinitionCheck::TooLong;
  *stored = std::move(text);
  return DefinitionCheck::Ok;
}

const char16_t* DefinitionMessage(DefinitionCheck check) {
  switch (check) {
    case DefinitionCheck::NoDirection:
      return kNoDirectionText;
    case DefinitionCheck::NoKey:
      return kNoKeyText;
    case DefinitionCheck::EmptyText:
      return kEmptyTextText;
    case DefinitionCheck::TooLong:
      return kTooLongText;
    case DefinitionCheck::Ok:
      break;
  }
  return u"";
}

std::u16string TextForField(std::u16string_view stored) {
  std::u16string out;
  for (char16_t c : stored) {
    out.push_back(c);
    // "a", CR, "b" is shown as "a", CR LF, "b"; CheckDefinition takes the line feed out again on
    // OK.
    if (c == kCarriageReturn) out.push_back(u'\n');
  }
  return out;
}

bool IsLetterKey(char16_t c) {
  return c > u' ' && c != 0x7F;
}

}  // namespace zendra
