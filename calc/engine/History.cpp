// The history ring: storing evaluated lines and listing them newest first.
#include "calc/engine/History.h"

#include <algorithm>
#include <cstring>

#include "calc/engine/ExpressionLine.h"

namespace abacine {

// Keeps evaluated lines in a fixed ring and copies them out newest first. PushHistory writes at
// nextIndex and wraps to slot 0, setting wrapped, from which BuildHistoryList knows that older
// slots are filled. The list is a snapshot, so it has to be rebuilt after a push.
void ResetHistory(HistoryRing& ring) {
  std::memset(&ring, 0, sizeof ring);
}

void PushHistory(HistoryRing& ring, std::u16string_view line) {
  if (ring.nextIndex < 0 || ring.nextIndex >= kHistorySize) ring.nextIndex = 0;
  CopyToBuffer(ring.entries[ring.nextIndex], line);
  ring.nextIndex += 1;
  // Taken before the wrap below, so a store into slot 19 leaves 19 here and not -1.
  ring.browseIndex = ring.nextIndex - 1;
  if (ring.listCount < kHistoryListMax) ring.listCount += 1;
  if (ring.nextIndex == kHistorySize) {
    ring.nextIndex = 0;
    ring.wrapped = 1;
  }
}

void PushHistory(EngineState& state) {
  PushHistory(state.history, BufferText(state.line.expressionLine));
}

void BuildHistoryList(const HistoryRing& ring, HistoryList& list) {
  std::memset(&list, 0, sizeof list);
  int32_t next = ring.nextIndex >= 0 && ring.nextIndex < kHistorySize ? ring.nextIndex : 0;
  int32_t count = ring.wrapped ? kHistoryListMax : next;
  for (int32_t k = 0; k < count; ++k) {
    // Adding the size keeps the remainder from going negative: with next = 3, k = 0 reads slot 2
    // and k = 3 reads slot 19.
    int32_t from = (next - 1 - k + kHistorySize) % kHistorySize;
    CopyToBuffer(list.entries[k], BufferText(ring.entries[from]));
  }
  list.count = std::clamp(ring.listCount, 0, kHistoryListMax);
}

std::u16string_view HistoryEntry(const HistoryRing& ring, int32_t index) {
  if (index < 0 || index >= kHistorySize) return {};
  return BufferText(ring.entries[index]);
}

std::u16string_view HistoryListEntry(const HistoryList& list, int32_t index) {
  if (index < 0 || index >= kHistorySize) return {};
  return BufferText(list.entries[index]);
}

}  // namespace abacine
