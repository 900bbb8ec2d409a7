// The record of the last twenty evaluated input lines and their newest-first list.
#pragma once

#include <cstddef>
#include <cstdint>

namespace abacine {

constexpr int32_t kHistorySize = 20;             // ring entries
constexpr int32_t kHistoryListMax = 19;          // entries the list shows at most
constexpr std::size_t kHistoryLineLength = 255;  // one input line, without terminator

struct HistoryRing {
  char16_t entries[kHistorySize][kHistoryLineLength + 1];
  int32_t nextIndex;    // 0..19: slot of the next line
  int32_t browseIndex;  // nextIndex - 1 after every store; kept in the file only
  int32_t listCount;    // 0..19: entries the list shows
  uint8_t wrapped;      // 1 once nextIndex went back to 0
};

struct HistoryList {
  char16_t entries[kHistorySize][kHistoryLineLength + 1];
  int32_t count;  // listCount when it was built
};

}  // namespace abacine
