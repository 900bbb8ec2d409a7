// The key-name table: the names that stand for actions in slide files and slide texts
// ("<enter>", "<f5>", ...), with the lookups in both directions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "keyboard/common/ActionCode.h"

namespace zendra {

// One entry: the name with its angle brackets and the packed action.
struct KeyName {
  const char16_t* name;
  std::uint32_t action;
};

inline constexpr std::size_t kKeyNameCount = 77;
// In table order, ended by an entry whose name is nullptr.
extern const KeyName kKeyNames[kKeyNameCount + 1];

// The action of the first name equal to the whole token (case-sensitive), or false.
bool LookupKeyName(std::u16string_view token, Action* action);

// For a text beginning with "<": the first entry, in table order, whose name equals the
// text's first characters regardless of case; nullptr if none.
const KeyName* MatchKeyNameAt(std::u16string_view text);

// The name of an action, or nullptr when it has none (code 7 and the internal codes).
const char16_t* KeyNameOf(Action action);

}  // namespace zendra
