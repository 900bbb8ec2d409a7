// The Specials menu table and token insertion.
#include "keyboard/slides/SpecialsMenu.h"

#include <algorithm>

namespace zendra {
namespace {

// Describes the Specials menu as constant tables and converts between menu positions and command
// identifiers. An item's place in its table is part of its identifier, so inserting or moving an
// entry renumbers those after it. SpecialItemOf leads from a chosen command back to its entry; a
// fixed token or the result of LaunchToken can then go through InsertAtCaret, which fits it into
// the text.
constexpr SpecialItem Tok(const char16_t* text, const char16_t* token) {
  return SpecialItem{text, SpecialKind::Token, token};
}
// A separator takes up a position and thus a number, but SpecialItemOf gives nullptr for it.
constexpr SpecialItem kLine{nullptr, SpecialKind::Separator, nullptr};

// item text, what it inserts
const SpecialItem kSpecialCharacter[] = {
    {u"unicode", SpecialKind::Unicode, nullptr},
    Tok(u"space", u"<space>"),
    Tok(u"tab", u"<tab>"),
    Tok(u"backspace", u"<back>"),
    Tok(u"delete", u"<delete>"),
    Tok(u"enter", u"<enter>"),
    Tok(u"escape", u"<esc>"),
};
const SpecialItem kStateKey[] = {
    Tok(u"caps", u"<caps>"),
    Tok(u"shift", u"<shift>"),
    Tok(u"control", u"<control>"),
    Tok(u"alt", u"<alt>"),
};
// This is submenu 2, so acute at position 3 has the command 1000 + 200 + 3 = 1203, and the line
// before it occupies 1202.
const SpecialItem kPanelKey[] = {
    Tok(u"abc", u"<abc>"),
    Tok(u"123", u"<123>"),
    kLine,
    Tok(u"acute", u"<acute>"),
    Tok(u"circum", u"<circum>"),
    Tok(u"grave", u"<grave>"),
    Tok(u"umlaut", u"<umlaut>"),
    kLine,
    Tok(u"arrows", u"<arrows>"),
    Tok(u"accents", u"<accents>"),
};
const SpecialItem kDirectionKey[] = {
    Tok(u"left", u"<left>"),
    Tok(u"right", u"<right>"),
    Tok(u"up", u"<up>"),
    Tok(u"down", u"<down>"),
    Tok(u"home", u"<home>"),
    Tok(u"end", u"<end>"),
    Tok(u"wide right", u"<wideright>"),
    Tok(u"wide left", u"<wideleft>"),
};
const SpecialItem kOrientationKey[] = {
    Tok(u"portrait", u"<portrait>"),
    Tok(u"portrait upside down", u"<portrait upside down>"),
    Tok(u"landscape (right-handed)", u"<landscape right>"),
    Tok(u"landscape (left-handed)", u"<landscape left>"),
};
const SpecialItem kOptionKey[] = {
    Tok(u"small keyboard", u"<smallsize>"),
    Tok(u"medium keyboard", u"<mediumsize>"),
    Tok(u"large keyboard", u"<largesize>"),
    kLine,
    Tok(u"symbols half cells", u"<symbols halfcells>"),
    Tok(u"symbols digits", u"<symbols digits>"),
    Tok(u"symbols punctuation", u"<symbols punctuation>"),
};
// The launch entry has no token, because its text depends on the file chosen.
const SpecialItem kMetaKeys[] = {
    Tok(u"short date", u"<shortdate>"),
    Tok(u"long date", u"<longdate>"),
    Tok(u"short time", u"<shorttime>"),
    Tok(u"long time", u"<longtime>"),
    kLine,
    Tok(u"capitalize", u"<capitalize>"),
    Tok(u"lowercase", u"<lowercase>"),
    Tok(u"uppercase", u"<uppercase>"),
    kLine,
    {u"launch", SpecialKind::Launch, nullptr},
};
// Two tokens here also occur under the panel keys but have their own commands: arrows is 1704 here
// and 1208 there.
const SpecialItem kSidebarKey[] = {
    Tok(u"show", u"<show>"),     Tok(u"hide", u"<hide>"),       Tok(u"add", u"<add>"),   Tok(u"expand", u"<expand>"),
    Tok(u"arrows", u"<arrows>"), Tok(u"accents", u"<accents>"), Tok(u"info", u"<info>"),
};
const SpecialItem kFunctionKey[] = {
    Tok(u"F1", u"<f1>"),
    Tok(u"F2", u"<f2>"),
    Tok(u"F3", u"<f3>"),
};

// The count is deduced from the array, so it follows when entries are added. Only a pointer is
// kept, which is fine for these static tables.
template <std::size_t N>
constexpr SpecialSubmenu Sub(const char16_t* text, const SpecialItem (&items)[N]) {
  return SpecialSubmenu{text, items, N};
}

}  // namespace

// The order sets the submenu numbers used in the commands.
const SpecialSubmenu kSpecialSubmenus[kSpecialSubmenuCount] = {
    Sub(u"special character", kSpecialCharacter),
    Sub(u"state key", kStateKey),
    Sub(u"panel key", kPanelKey),
    Sub(u"direction key", kDirectionKey),
    Sub(u"orientation key", kOrientationKey),
    Sub(u"option key", kOptionKey),
    Sub(u"metakeys", kMetaKeys),
    Sub(u"sidebar key", kSidebarKey),
    Sub(u"function key", kFunctionKey),
};

// Nothing is checked here: an item of 100 or more would run into the next submenu, as (2, 100)
// gives 1300, the first item of submenu 3.
unsigned SpecialCommandOf(std::size_t submenu, std::size_t item) {
  return kSpecialCommandBase + static_cast<unsigned>(submenu * kSpecialCommandStride + item);
}

const SpecialItem* SpecialItemOf(unsigned command) {
  // Tested first, because the unsigned subtraction below would wrap around.
  if (command < kSpecialCommandBase) return nullptr;
  const std::size_t submenu = (command - kSpecialCommandBase) / kSpecialCommandStride;
  const std::size_t item = (command - kSpecialCommandBase) % kSpecialCommandStride;
  // The submenu is checked before its count is read. 1803 means item 3 of a submenu with three
  // items, so it gives nullptr.
  if (submenu >= kSpecialSubmenuCount || item >= kSpecialSubmenus[submenu].count) return nullptr;
  const SpecialItem* found = &kSpecialSubmenus[submenu].items[item];
  return found->kind == SpecialKind::Separator ? nullptr : found;
}

std::u16string LaunchToken(std::u16string_view path) {
  if (path.empty()) return std::u16string();
  return u"<launch>" + std::u16string(path) + u";";
}

// For "hello" with 1 to 3 selected, the token "<tab>" and a limit of 7, three characters are kept
// and four fit, giving "h<tablo" with the caret at 5. An empty token still removes the selection.
std::u16string InsertAtCaret(std::u16string_view text, std::size_t selStart, std::size_t selEnd,
                             std::u16string_view token, std::size_t limit, std::size_t* caret) {
  // The end is clamped first and the start then to it, so a start beyond the end becomes a plain
  // caret position.
  selEnd = std::min(selEnd, text.size());
  selStart = std::min(selStart, selEnd);
  const std::size_t kept = text.size() - (selEnd - selStart);
  // A text already at or over the limit leaves no room; the token is dropped, but the kept text is
  // not cut.
  const std::size_t room = limit > kept ? limit - kept : 0;
  const std::u16string_view inserted = token.substr(0, room);
  std::u16string out(text.substr(0, selStart));
  out += inserted;
  out += text.substr(selEnd);
  *caret = selStart + inserted.size();
  return out;
}

}  // namespace zendra
