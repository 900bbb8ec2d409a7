// A client with recording effects, for the key output tests.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "keyboard/client/ClientEffectLog.h"
#include "keyboard/client/KeyOutput.h"

namespace zendra {

using Lines = std::vector<std::string>;

// Effect lines as plain text (every test line is ASCII).
inline Lines Narrow(const std::vector<std::u16string>& lines) {
  Lines out;
  for (const std::u16string& line : lines) {
    std::string s;
    for (char16_t c : line) s += c < 128 ? static_cast<char>(c) : '?';
    out.push_back(s);
  }
  return out;
}

struct ClientFixture {
  KeyboardState keys;
  KeyOutputState state;
  ClientEffectLog log;
  KeyOutput out{keys, state, log};

  // Performs the actions in order; returns the effect lines they gave.
  Lines Perform(std::initializer_list<Action> actions) {
    log.lines.clear();
    for (Action a : actions) PerformAction(out, a.code, a.parameter);
    return Narrow(log.lines);
  }
};

}  // namespace zendra
