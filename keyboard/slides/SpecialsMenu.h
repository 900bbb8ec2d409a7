// The Specials menu: its submenus and items with the tokens they insert, and the
// insertion of a token into the expansion text at the caret.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zendra {

enum class SpecialKind {
  Token,      // inserts `token`
  Separator,  // a line between items
  Unicode,    // opens Pick Unicode and inserts its result
  Launch,     // opens the file chooser and inserts "<launch>" path ";"
};

struct SpecialItem {
  const char16_t* text;  // the item as the menu shows it (nullptr for a separator)
  SpecialKind kind;
  const char16_t* token;  // for Token
};

struct SpecialSubmenu {
  const char16_t* text;
  const SpecialItem* items;
  std::size_t count;
};

inline constexpr std::size_t kSpecialSubmenuCount = 9;
extern const SpecialSubmenu kSpecialSubmenus[kSpecialSubmenuCount];

// The command identifier of an item: submenu * kSpecialCommandStride + item + base.
inline constexpr unsigned kSpecialCommandBase = 1000;
inline constexpr unsigned kSpecialCommandStride = 100;
unsigned SpecialCommandOf(std::size_t submenu, std::size_t item);
// The item of a command identifier, or nullptr.
const SpecialItem* SpecialItemOf(unsigned command);

inline constexpr std::size_t kPickUnicodeBuffer = 20;  // 19 characters and the terminator
inline constexpr std::size_t kFileNameBuffer = 260;

// The token for a chosen file: "<launch>" path ";"; empty for no path.
std::u16string LaunchToken(std::u16string_view path);

// A text field's text with its selection [selStart, selEnd) replaced by the token,
// limited to `limit` characters (the token is cut to fit); *caret is where the caret
// goes, after the inserted text.
std::u16string InsertAtCaret(std::u16string_view text, std::size_t selStart, std::size_t selEnd,
                             std::u16string_view token, std::size_t limit, std::size_t* caret);

}  // namespace zendra
