// Key table of abacine-keys.
#include "tools/abacine-keys/Keys.h"

#include <cstdint>
#include <string_view>

#include "calc/engine/Evaluate.h"
#include "calc/engine/History.h"
#include "calc/engine/LineEditing.h"
#include "calc/engine/Memories.h"
#include "calc/engine/NumberFormat.h"

namespace abacine_keys {
namespace {

using abacine::EngineState;

// The table's lambdas capture nothing, so they convert to plain function pointers and the table
// can be constexpr. The names view string literals, which live as long as the program.
struct SimpleKey {
  std::string_view name;
  void (*press)(EngineState& state);
};

// Keys without a number.
constexpr SimpleKey kSimpleKeys[] = {
    {"+", [](EngineState& s) { abacine::InsertOperator(s, 1); }},
    {"-", [](EngineState& s) { abacine::InsertOperator(s, 2); }},
    {"*", [](EngineState& s) { abacine::InsertOperator(s, 3); }},
    {"/", [](EngineState& s) { abacine::InsertOperator(s, 4); }},
    {"=", [](EngineState& s) { abacine::Evaluate(s); }},
    {"ans", [](EngineState& s) { abacine::RecallAnswer(s); }},
    {"pi", [](EngineState& s) { abacine::InsertPi(s); }},
    {"dms", [](EngineState& s) { abacine::InsertDegreeMarks(s); }},
    {"frac", [](EngineState& s) { abacine::InsertFractionTemplate(s); }},
    {"back", [](EngineState& s) { abacine::Backspace(s); }},
    {"ldel", [](EngineState& s) { abacine::LeftDeleteKey(s); }},
    {"clear", [](EngineState& s) { abacine::ClearKey(s); }},
    {"swap", [](EngineState& s) { abacine::SwapWithPreviousLine(s); }},
    {"mcall", [](EngineState& s) { abacine::MemoryOperation(s, abacine::kCallMemory); }},
    {"madd", [](EngineState& s) { abacine::MemoryOperation(s, abacine::kAddToMemory); }},
    {"mstore", [](EngineState& s) { abacine::MemoryOperation(s, abacine::kStoreInMemory); }},
    {"mclear", [](EngineState& s) { abacine::MemoryOperation(s, abacine::kClearMemory); }},
    {"ifrac1", [](EngineState& s) { abacine::ToggleFractionDisplay(s.format, abacine::kFractionMixed); }},
    {"ifrac2", [](EngineState& s) { abacine::ToggleFractionDisplay(s.format, abacine::kFractionImproper); }},
};

// A decimal number with an optional "-"; false when malformed.
bool ParseInteger(std::string_view text, int32_t& value) {
  bool negative = !text.empty() && text[0] == '-';
  if (negative) text.remove_prefix(1);
  // The sign is already removed, so "-" alone is refused here and the limit counts digits only.
  // Nine digits give at most 999999999, which fits in int32_t, so the loop cannot overflow.
  if (text.empty() || text.size() > 9) return false;
  int32_t n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + (c - '0');
  }
  // The output is written only on success. For "-12", n goes 1, 12 and the value is -12.
  value = negative ? -n : n;
  return true;
}

// An entry the list does not show leaves the line as it is.
void PickHistory(EngineState& state, int32_t k) {
  // The list is rebuilt on each use, so k counts entries of the history as it stands now, from 0.
  abacine::BuildHistoryList(state.history, state.historyList);
  if (k < 0 || k >= state.historyList.count) return;
  abacine::PickHistoryEntry(state, abacine::HistoryListEntry(state.historyList, k));
}

// Keys of the form name:N.
bool PressNumberedKey(EngineState& state, std::string_view name, int32_t n) {
  // The result tells only whether the name is known: "hist:99" with a shorter list changes nothing
  // but still counts as performed. "op:3" makes the same call as "*".
  if (name == "op")
    abacine::InsertOperator(state, n);
  else if (name == "cursor")
    state.line.cursorFromEnd = n;
  else if (name == "mem")
    abacine::SelectMemory(state.memory, n);
  else if (name == "hist")
    PickHistory(state, n);
  else
    return false;
  return true;
}

}  // namespace

// Tries single characters, then the table, then name:N. Each digit is a key of its own: "12"
// matches none of the three and is refused, so twelve is given as "1" "2".
bool PressKey(EngineState& state, const std::string& key) {
  // The size test comes first so that key[0] is read only for a one-character key. Operators such
  // as "+" fail this test and are found in the table.
  if (key.size() == 1 && ((key[0] >= '0' && key[0] <= '9') || key[0] == '.' || key[0] == '(' || key[0] == ')')) {
    abacine::InsertKeyText(state, std::u16string(1, static_cast<char16_t>(key[0])));
    return true;
  }
  for (const SimpleKey& simple : kSimpleKeys) {
    if (simple.name == key) {
      simple.press(state);
      return true;
    }
  }
  std::size_t colon = key.find(':');
  int32_t n = 0;
  // The npos test must come first: npos + 1 wraps to 0, and the whole key would be parsed as the
  // number. The split is at the first colon, so "op:3" gives "op" and 3, while "op:" and "op:1:2"
  // are malformed.
  if (colon == std::string::npos || !ParseInteger(std::string_view(key).substr(colon + 1), n)) return false;
  return PressNumberedKey(state, std::string_view(key).substr(0, colon), n);
}

}  // namespace abacine_keys
