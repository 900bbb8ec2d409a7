// The key-name table and its lookups.
#include "keyboard/common/KeyNames.h"

#include <string>

namespace zendra {
namespace {

constexpr std::uint32_t A(std::uint16_t code, std::uint16_t parameter = 0) {
  return PackAction(Action{code, parameter});
}

constexpr char16_t FoldAscii(char16_t c) {
  return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

std::size_t Length(const char16_t* s) {
  return std::char_traits<char16_t>::length(s);
}

}  // namespace

// name, packed action (code low, parameter high)
const KeyName kKeyNames[kKeyNameCount + 1] = {
    {u"<acute>", A(ActionAcute)},
    {u"<circum>", A(ActionCircum)},
    {u"<grave>", A(ActionGrave)},
    {u"<umlaut>", A(ActionUmlaut)},
    {u"<caps>", A(ActionCaps)},
    {u"<shift>", A(ActionShift)},
    {u"<control>", A(ActionControl)},
    {u"<alt>", A(ActionAlt)},
    {u"<left>", A(ActionLeft)},
    {u"<right>", A(ActionRight)},
    {u"<down>", A(ActionDown)},
    {u"<up>", A(ActionUp)},
    {u"<wideleft>", A(ActionWideLeft)},
    {u"<wideright>", A(ActionWideRight)},
    {u"<home>", A(ActionHome)},
    {u"<end>", A(ActionEnd)},
    {u"<pagedown>", A(ActionPageDown)},
    {u"<pageup>", A(ActionPageUp)},
    {u"<space>", A(ActionSpace)},
    {u"<tab>", A(ActionTab)},
    {u"<back>", A(ActionBack)},
    {u"<delete>", A(ActionDelete)},
    {u"<enter>", A(ActionEnter)},
    {u"<esc>", A(ActionEsc)},
    {u"<expand>", A(ActionExpand)},
    {u"<hide>", A(ActionHide)},
    {u"<info>", A(ActionInfo)},
    {u"<close>", A(ActionClose)},
    {u"<mini>", A(ActionMini)},
    {u"<longdate>", A(ActionLongDate)},
    {u"<longtime>", A(ActionLongTime)},
    {u"<shortdate>", A(ActionShortDate)},
    {u"<shorttime>", A(ActionShortTime)},
    {u"<launch>", A(ActionLaunch)},
    {u"<123>", A(ActionNumbers)},
    {u"<abc>", A(ActionLetters)},
    {u"<accents>", A(ActionAccents)},
    {u"<arrows>", A(ActionArrows)},
    {u"<show>", A(ActionShow)},
    {u"<add>", A(ActionAdd)},
    {u"<smallsize>", A(ActionSize, 1)},
    {u"<mediumsize>", A(ActionSize, 2)},
    {u"<largesize>", A(ActionSize, 3)},
    {u"<portrait>", A(ActionRotate, 1)},
    {u"<landscape right>", A(ActionRotate, 2)},
    {u"<portrait upside down>", A(ActionRotate, 3)},
    {u"<landscape left>", A(ActionRotate, 4)},
    {u"<symbols halfcells>", A(ActionSymbols, 0)},
    {u"<symbols digits>", A(ActionSymbols, 1)},
    {u"<symbols punctuation>", A(ActionSymbols, 2)},
    {u"<capitalize>", A(ActionChangeCase, 1)},
    {u"<lowercase>", A(ActionChangeCase, 2)},
    {u"<uppercase>", A(ActionChangeCase, 3)},
    {u"<f1>", A(ActionFunctionKey, 1)},
    {u"<f2>", A(ActionFunctionKey, 2)},
    {u"<f3>", A(ActionFunctionKey, 3)},
    {u"<f4>", A(ActionFunctionKey, 4)},
    {u"<f5>", A(ActionFunctionKey, 5)},
    {u"<f6>", A(ActionFunctionKey, 6)},
    {u"<f7>", A(ActionFunctionKey, 7)},
    {u"<f8>", A(ActionFunctionKey, 8)},
    {u"<f9>", A(ActionFunctionKey, 9)},
    {u"<f10>", A(ActionFunctionKey, 10)},
    {u"<f11>", A(ActionFunctionKey, 11)},
    {u"<f12>", A(ActionFunctionKey, 12)},
    {u"<f13>", A(ActionFunctionKey, 13)},
    {u"<f14>", A(ActionFunctionKey, 14)},
    {u"<f15>", A(ActionFunctionKey, 15)},
    {u"<f16>", A(ActionFunctionKey, 16)},
    {u"<f17>", A(ActionFunctionKey, 17)},
    {u"<f18>", A(ActionFunctionKey, 18)},
    {u"<f19>", A(ActionFunctionKey, 19)},
    {u"<f20>", A(ActionFunctionKey, 20)},
    {u"<f21>", A(ActionFunctionKey, 21)},
    {u"<f22>", A(ActionFunctionKey, 22)},
    {u"<f23>", A(ActionFunctionKey, 23)},
    {u"<f24>", A(ActionFunctionKey, 24)},
    {nullptr, 0},
};

bool LookupKeyName(std::u16string_view token, Action* action) {
  for (const KeyName* k = kKeyNames; k->name != nullptr; ++k) {
    if (token == k->name) {
      *action = UnpackAction(k->action);
      return true;
    }
  }
  return false;
}

const KeyName* MatchKeyNameAt(std::u16string_view text) {
  if (text.empty() || text[0] != u'<') return nullptr;
  for (const KeyName* k = kKeyNames; k->name != nullptr; ++k) {
    const std::size_t n = Length(k->name);
    if (n > text.size()) continue;
    std::size_t i = 0;
    while (i < n && FoldAscii(text[i]) == FoldAscii(k->name[i])) ++i;
    if (i == n) return k;
  }
  return nullptr;
}

const char16_t* KeyNameOf(Action action) {
  const std::uint32_t packed = PackAction(action);
  for (const KeyName* k = kKeyNames; k->name != nullptr; ++k) {
    if (k->action == packed) return k->name;
  }
  return nullptr;
}

}  // namespace zendra
