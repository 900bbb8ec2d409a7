// The key table: every key name and the engine call it makes.
#include "calc/engine/EngineKeys.h"

#include <cstdint>
#include <string>

#include "calc/engine/Evaluate.h"
#include "calc/engine/History.h"
#include "calc/engine/LineEditing.h"
#include "calc/engine/Memories.h"
#include "calc/engine/NumberFormat.h"
#include "calc/engine/OperatorCode.h"

namespace abacine {
namespace {

// Maps key names to engine calls through two tables. PressKey first looks for the whole name among
// the plain keys; failing that, it splits the key after its colon, parses the rest as a number and
// looks for the prefix among the numbered keys. EngineKeyNames reads the same tables, so a new row
// is both pressable and listed. Handlers report nothing back, and PressKey's result tells only
// whether a key was recognised.
constexpr std::size_t kMaxNumberDigits = 9;  // keeps N within int32

// The key's own character typed on the line.
void TypeKey(EngineState& state, std::string_view name) {
  // The names bound to this handler are single ASCII characters, so widening the first one gives
  // the same character in UTF-16.
  InsertKeyText(state, std::u16string(1, static_cast<char16_t>(name[0])));
}

// The code is a template argument, so each instance is an ordinary function whose address fits the
// table, with no extra column for the code.
template <int32_t Code>
void Operator(EngineState& state, std::string_view) {
  InsertOperator(state, Code);
}

template <int32_t Op>
void Memory(EngineState& state, std::string_view) {
  MemoryOperation(state, Op);
}

template <int32_t Form>
void FractionDisplay(EngineState& state, std::string_view) {
  ToggleFractionDisplay(state.format, Form);
}

// An entry the list does not show leaves the line as it is.
void PickHistory(EngineState& state, int32_t k) {
  // The list is a separate copy of the ring, so it is rebuilt before its count is trusted to check
  // k.
  BuildHistoryList(state.history, state.historyList);
  if (k < 0 || k >= state.historyList.count) return;
  PickHistoryEntry(state, HistoryListEntry(state.historyList, k));
}

struct PlainKey {
  std::string_view name;
  // The name is passed along so that one handler can serve all typed characters; the other
  // handlers ignore it.
  void (*press)(EngineState& state, std::string_view name);
};

// name, what it does
constexpr PlainKey kPlainKeys[] = {
    {"0", TypeKey},
    {"1", TypeKey},
    {"2", TypeKey},
    {"3", TypeKey},
    {"4", TypeKey},
    {"5", TypeKey},
    {"6", TypeKey},
    {"7", TypeKey},
    {"8", TypeKey},
    {"9", TypeKey},
    {".", TypeKey},
    {"(", TypeKey},
    {")", TypeKey},
    {"+", Operator<op::kAdd>},
    {"-", Operator<op::kSubtract>},
    {"*", Operator<op::kMultiply>},
    {"/", Operator<op::kDivide>},
    {"=", [](EngineState& s, std::string_view) { Evaluate(s); }},
    {"ans", [](EngineState& s, std::string_view) { RecallAnswer(s); }},
    {"pi", [](EngineState& s, std::string_view) { InsertPi(s); }},
    {"dms", [](EngineState& s, std::string_view) { InsertDegreeMarks(s); }},
    {"frac", [](EngineState& s, std::string_view) { InsertFractionTemplate(s); }},
    {"back", [](EngineState& s, std::string_view) { Backspace(s); }},
    {"ldel", [](EngineState& s, std::string_view) { LeftDeleteKey(s); }},
    {"clear", [](EngineState& s, std::string_view) { ClearKey(s); }},
    {"swap", [](EngineState& s, std::string_view) { SwapWithPreviousLine(s); }},
    {"mcall", Memory<kCallMemory>},
    {"madd", Memory<kAddToMemory>},
    {"mstore", Memory<kStoreInMemory>},
    {"mclear", Memory<kClearMemory>},
    {"ifrac1", FractionDisplay<kFractionMixed>},
    {"ifrac2", FractionDisplay<kFractionImproper>},
};

struct NumberedKey {
  std::string_view prefix;  // the name up to and including ":"
  // A plain function pointer, so a lambda in the table must not capture anything.
  void (*press)(EngineState& state, int32_t n);
};

// prefix, what it does with N
constexpr NumberedKey kNumberedKeys[] = {
    {"op:", [](EngineState& s, int32_t n) { InsertOperator(s, n); }},
    {"cursor:", [](EngineState& s, int32_t n) { s.line.cursorFromEnd = n; }},
    {"mem:", [](EngineState& s, int32_t n) { SelectMemory(s.memory, n); }},
    {"hist:", PickHistory},
};

// A decimal number with an optional "-"; false when malformed.
bool ParseInteger(std::string_view text, int32_t& value) {
  bool negative = !text.empty() && text[0] == '-';
  if (negative) text.remove_prefix(1);
  // Checked after the sign is removed, so "-999999999" still fits, while "" and a lone "-" are
  // refused. The largest value, 999999999, is below the int32 limit, so neither the loop nor the
  // negation can overflow.
  if (text.empty() || text.size() > kMaxNumberDigits) return false;
  int32_t n = 0;
  for (char c : text) {
    // A second "-", a "+" or a blank ends here too, and value is left untouched.
    if (c < '0' || c > '9') return false;
    n = n * 10 + (c - '0');
  }
  value = negative ? -n : n;
  return true;
}

}  // namespace

bool PressKey(EngineState& state, std::string_view key) {
  for (const PlainKey& plain : kPlainKeys) {
    if (plain.name == key) {
      plain.press(state, key);
      return true;
    }
  }
  std::size_t colon = key.find(':');
  if (colon == std::string_view::npos) return false;
  int32_t n = 0;
  // Parsing comes before the prefix search, so "op:x" is refused without any handler being called.
  if (!ParseInteger(key.substr(colon + 1), n)) return false;
  for (const NumberedKey& numbered : kNumberedKeys) {
    // The prefix keeps its colon: for "op:12" the colon is at 2, and the first three characters
    // are compared.
    if (numbered.prefix == key.substr(0, colon + 1)) {
      numbered.press(state, n);
      // True means the key was known, even if it changed nothing, as with a history index beyond
      // the list.
      return true;
    }
  }
  return false;
}

std::vector<std::string_view> EngineKeyNames() {
  std::vector<std::string_view> names;
  // The views point at string literals in the tables, so they stay valid after the vector is gone.
  for (const PlainKey& key : kPlainKeys) names.push_back(key.name);
  for (const NumberedKey& key : kNumberedKeys) names.push_back(key.prefix);
  return names;
}

}  // namespace abacine
