// Labels of the action codes and of the characters that have no visible glyph.
#include "tools/zendra-pictures/KeyLabels.h"

#include "keyboard/common/ActionCode.h"

namespace zendra {
namespace {

// code, symbol, or word when the symbol is kIconNone
struct ActionLabel {
  std::uint16_t code;
  KeyIcon icon;
  // Null in the rows that have a symbol.
  const char16_t* word;
};

// The table is searched by code, so its rows can stand in any order, but the first match wins if a
// code appears twice.
const ActionLabel kActionLabels[] = {
    {kActionEsc, kIconNone, u"Esc"},
    {kActionTab, kIconNone, u"Tab"},
    {kActionControl, kIconNone, u"Ctrl"},
    {kActionAlt, kIconNone, u"Alt"},
    {kActionLetters, kIconNone, u"abc"},
    {kActionNumbers, kIconNone, u"123"},
    {kActionAccents, kIconNone, u"\u00E0\u00E9"},
    {kActionCaps, kIconCaps, nullptr},
    {kActionShift, kIconShift, nullptr},
    {kActionBack, kIconBack, nullptr},
    {kActionEnter, kIconEnter, nullptr},
    {kActionLeft, kIconLeft, nullptr},
    {kActionRight, kIconRight, nullptr},
    {kActionWideLeft, kIconWideLeft, nullptr},
    {kActionWideRight, kIconWideRight, nullptr},
    {kActionAcute, kIconAcute, nullptr},
    {kActionGrave, kIconGrave, nullptr},
    {kActionCircum, kIconCircumflex, nullptr},
    {kActionUmlaut, kIconUmlaut, nullptr},
    {kActionHide, kIconHide, nullptr},
    {kActionAdd, kIconAdd, nullptr},
    {kActionExpand, kIconExpand, nullptr},
    {kActionArrows, kIconArrows, nullptr},
    {kActionInfo, kIconMenu, nullptr},
};

constexpr char16_t kSpace = 0x0020;
constexpr char16_t kNoBreakSpace = 0x00A0;
constexpr char16_t kSoftHyphen = 0x00AD;
constexpr char16_t kDelete = 0x007F;
constexpr char16_t kLastControl = 0x009F;

// A found action gets kLabelWord even when it has a symbol and its text stays empty. A code that
// is not in the table returns the default label: no icon, empty text, kLabelGlyph.
KeyLabel ActionLabelOf(std::uint16_t code) {
  KeyLabel label;
  for (const ActionLabel& a : kActionLabels) {
    if (a.code != code) continue;
    label.icon = a.icon;
    // Assigning a null pointer to the string would be undefined behaviour, hence the test.
    if (a.word != nullptr) label.text = a.word;
    label.style = kLabelWord;
    return label;
  }
  return label;
}

// Control characters show their code in hexadecimal ("81").
std::u16string HexName(std::uint16_t value) {
  const char16_t* digits = u"0123456789ABCDEF";
  std::u16string text;
  // Starts at the highest digit to be shown: 0x81 takes shift 4 for "8", then shift 0 for "1".
  // Values above 0xFF get four digits. The shift must be signed, since the loop ends when it
  // reaches -4.
  for (std::int32_t shift = value > 0xFF ? 12 : 4; shift >= 0; shift -= 4)
    text.push_back(digits[(value >> shift) & 0xF]);
  return text;
}

// The space is the one character drawn as a symbol. Values below it, and 0x7F to 0x9F, show their
// two hex digits, so 0 gives "00". Everything else not named here becomes a text of one UTF-16
// unit.
KeyLabel CharacterLabelOf(std::uint16_t value) {
  KeyLabel label;
  if (value == kSpace) {
    label.icon = kIconSpace;
  } else if (value == kNoBreakSpace) {
    label.text = u"nbsp";
    label.style = kLabelCode;
  } else if (value == kSoftHyphen) {
    label.text = u"shy";
    label.style = kLabelCode;
  } else if (value < kSpace || (value >= kDelete && value <= kLastControl)) {
    label.text = HexName(value);
    label.style = kLabelCode;
  } else {
    label.text.push_back(static_cast<char16_t>(value));
  }
  return label;
}

}  // namespace

// The same number can be a character in one panel and an action code in another, so characterCells
// must be set before this is called.
KeyLabel LabelOfCell(const Panel& panel, std::uint16_t value) {
  return panel.characterCells != 0 ? CharacterLabelOf(value) : ActionLabelOf(value);
}

}  // namespace zendra
