// A TimerEffects that writes every start and stop into a list of lines.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "calc/keypad/WindowTimers.h"

namespace abacine::testing {

// Lines keep the order of the calls and are matched as text, so the wording "start 12 200" is
// relied on by tests. Nothing here empties the log.
class TimerLog : public TimerEffects {
 public:
  void StartTimer(int32_t id, int32_t periodMs) override {
    log.push_back("start " + std::to_string(id) + " " + std::to_string(periodMs));
  }
  void StopTimer(int32_t id) override { log.push_back("stop " + std::to_string(id)); }

  bool Has(const std::string& line) const { return std::find(log.begin(), log.end(), line) != log.end(); }
  // The space after the id keeps 1 from matching "start 12 200"; the period is ignored.
  bool Started(int32_t id) const {
    return std::any_of(log.begin(), log.end(),
                       [&](const std::string& l) { return l.rfind("start " + std::to_string(id) + " ", 0) == 0; });
  }

  std::vector<std::string> log;
};

}  // namespace abacine::testing
