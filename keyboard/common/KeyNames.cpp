// The key-name table and its lookups.
#include "keyboard/common/KeyNames.h"

#include <string>

namespace zendra {
namespace {

// Translates between key names and packed actions by walking one table from the top until the
// entry without a name. One lookup wants the exact token, one finds a name at the start of a
// longer text in any case, and one goes from an action back to its name. The table's order decides
// between entries that fit equally, and the results point into the static table, so callers must
// not free them.
constexpr std::uint32_t A(std::uint16_t code, std::uint16_t parameter = 0) {
  return PackAction(Action{code, parameter});
}

// Folds A to Z only; every other character must match exactly. One character stays one character,
// so a matched name covers as many characters of the text as it has itself.
constexpr char16_t FoldAscii(char16_t c) {
  return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

std::size_t Length(const char16_t* s) {
  return std::char_traits<char16_t>::length(s);
}

}  // namespace

// name, packed action (code low, parameter high)
const KeyName kKeyNames[kKeyNameCount + 1] = {
    {u"<acute>", A(kActionAcute)},
    {u"<circum>", A(kActionCircum)},
    {u"<grave>", A(kActionGrave)},
    {u"<umlaut>", A(kActionUmlaut)},
    {u"<caps>", A(kActionCaps)},
    {u"<shift>", A(kActionShift)},
    {u"<control>", A(kActionControl)},
    {u"<alt>", A(kActionAlt)},
    {u"<left>", A(kActionLeft)},
    {u"<right>", A(kActionRight)},
    {u"<down>", A(kActionDown)},
    {u"<up>", A(kActionUp)},
    {u"<wideleft>", A(kActionWideLeft)},
    {u"<wideright>", A(kActionWideRight)},
    {u"<home>", A(kActionHome)},
    {u"<end>", A(kActionEnd)},
    {u"<pagedown>", A(kActionPageDown)},
    {u"<pageup>", A(kActionPageUp)},
    {u"<space>", A(kActionSpace)},
    {u"<tab>", A(kActionTab)},
    {u"<back>", A(kActionBack)},
    {u"<delete>", A(kActionDelete)},
    {u"<enter>", A(kActionEnter)},
    {u"<esc>", A(kActionEsc)},
    {u"<expand>", A(kActionExpand)},
    {u"<hide>", A(kActionHide)},
    {u"<info>", A(kActionInfo)},
    {u"<close>", A(kActionClose)},
    {u"<mini>", A(kActionMini)},
    {u"<longdate>", A(kActionLongDate)},
    {u"<longtime>", A(kActionLongTime)},
    {u"<shortdate>", A(kActionShortDate)},
    {u"<shorttime>", A(kActionShortTime)},
    {u"<launch>", A(kActionLaunch)},
    {u"<123>", A(kActionNumbers)},
    {u"<abc>", A(kActionLetters)},
    {u"<accents>", A(kActionAccents)},
    {u"<arrows>", A(kActionArrows)},
    {u"<show>", A(kActionShow)},
    {u"<add>", A(kActionAdd)},
    {u"<smallsize>", A(kActionSize, 1)},
    {u"<mediumsize>", A(kActionSize, 2)},
    {u"<largesize>", A(kActionSize, 3)},
    {u"<portrait>", A(kActionRotate, 1)},
    {u"<landscape right>", A(kActionRotate, 2)},
    {u"<portrait upside down>", A(kActionRotate, 3)},
    {u"<landscape left>", A(kActionRotate, 4)},
    {u"<symbols halfcells>", A(kActionSymbols, 0)},
    {u"<symbols digits>", A(kActionSymbols, 1)},
    {u"<symbols punctuation>", A(kActionSymbols, 2)},
    {u"<capitalize>", A(kActionChangeCase, 1)},
    {u"<lowercase>", A(kActionChangeCase, 2)},
    {u"<uppercase>", A(kActionChangeCase, 3)},
    {u"<f1>", A(kActionFunctionKey, 1)},
    {u"<f2>", A(kActionFunctionKey, 2)},
    {u"<f3>", A(kActionFunctionKey, 3)},
    {u"<f4>", A(kActionFunctionKey, 4)},
    {u"<f5>", A(kActionFunctionKey, 5)},
    {u"<f6>", A(kActionFunctionKey, 6)},
    {u"<f7>", A(kActionFunctionKey, 7)},
    {u"<f8>", A(kActionFunctionKey, 8)},
    {u"<f9>", A(kActionFunctionKey, 9)},
    {u"<f10>", A(kActionFunctionKey, 10)},
    {u"<f11>", A(kActionFunctionKey, 11)},
    {u"<f12>", A(kActionFunctionKey, 12)},
    {u"<f13>", A(kActionFunctionKey, 13)},
    {u"<f14>", A(kActionFunctionKey, 14)},
    {u"<f15>", A(kActionFunctionKey, 15)},
    {u"<f16>", A(kActionFunctionKey, 16)},
    {u"<f17>", A(kActionFunctionKey, 17)},
    {u"<f18>", A(kActionFunctionKey, 18)},
    {u"<f19>", A(kActionFunctionKey, 19)},
    {u"<f20>", A(kActionFunctionKey, 20)},
    {u"<f21>", A(kActionFunctionKey, 21)},
    {u"<f22>", A(kActionFunctionKey, 22)},
    {u"<f23>", A(kActionFunctionKey, 23)},
    {u"<f24>", A(kActionFunctionKey, 24)},
    {nullptr, 0},
};

// Compares the whole token, case included: "<enter>" is found, "<Enter>" and "<enter>x" are not.
// When nothing matches, the action is left untouched.
bool LookupKeyName(std::u16string_view token, Action* action) {
  for (const KeyName* k = kKeyNames; k->name != nullptr; ++k) {
    if (token == k->name) {
      *action = UnpackAction(k->action);
      return true;
    }
  }
  return false;
}

// Finds a name at the very start and ignores what follows: "<ENTER>abc" gives the entry of
// "<enter>", while "a<enter>" gives nullptr. Since ">" occurs in the names only as their last
// character, no name is the beginning of another, and "<f1>" cannot be taken for "<f10>".
const KeyName* MatchKeyNameAt(std::u16string_view text) {
  if (text.empty() || text[0] != u'<') return nullptr;
  for (const KeyName* k = kKeyNames; k->name != nullptr; ++k) {
    const std::size_t n = Length(k->name);
    // Keeps the comparison inside the text: "<enter" has 6 characters, so the 7 of "<enter>" are
    // never tried.
    if (n > text.size()) continue;
    std::size_t i = 0;
    while (i < n && FoldAscii(text[i]) == FoldAscii(k->name[i])) ++i;
    if (i == n) return k;
  }
  return nullptr;
}

// Code and parameter must both fit, as the packed words are compared. Function key 5 is 17 + 5 *
// 65536 = 327697 and gives "<f5>"; the same code with parameter 0 or 25 has no name.
const char16_t* KeyNameOf(Action action) {
  const std::uint32_t packed = PackAction(action);
  for (const KeyName* k = kKeyNames; k->name != nullptr; ++k) {
    if (k->action == packed) return k->name;
  }
  return nullptr;
}

}  // namespace zendra
