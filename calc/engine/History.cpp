// The history ring: storing evaluated lines and listing them newest first.
#include "calc/engine/History.h"

#include <cstring>

namespace abacine {

namespace {

void CopyEntry(char16_t (&to)[kHistoryLineLength + 1], std::u16string_view text) {
    std::size_t n = text.size() < kHistoryLineLength ? text.size() : kHistoryLineLength;
    for (std::size_t i = 0; i < n; ++i) to[i] = text[i];
    to[n] = 0;
}

// The terminated text in a fixed buffer (all of it when no terminator).
template <std::size_t N>
std::u16string_view EntryText(const char16_t (&entry)[N]) {
    std::size_t n = 0;
    while (n < N && entry[n] != 0) ++n;
    return std::u16string_view(entry, n);
}

}  // namespace

void ResetHistory(HistoryRing& ring) { std::memset(&ring, 0, sizeof ring); }

void PushHistory(HistoryRing& ring, std::u16string_view line) {
    if (ring.nextIndex < 0 || ring.nextIndex >= kHistorySize) ring.nextIndex = 0;
    CopyEntry(ring.entries[ring.nextIndex], line);
    ring.nextIndex += 1;
    ring.browseIndex = ring.nextIndex - 1;
    if (ring.listCount < kHistoryListMax) ring.listCount += 1;
    if (ring.nextIndex == kHistorySize) {
        ring.nextIndex = 0;
        ring.wrapped = 1;
    }
}

void PushHistory(EngineState& state) {
    PushHistory(state.history, EntryText(state.line.expressionLine));
}

void BuildHistoryList(const HistoryRing& ring, HistoryList& list) {
    std::memset(&list, 0, sizeof list);
    int32_t next = ring.nextIndex >= 0 && ring.nextIndex < kHistorySize ? ring.nextIndex : 0;
    int32_t count = ring.wrapped ? kHistoryListMax : next;
    for (int32_t k = 0; k < count; ++k) {
        int32_t from = (next - 1 - k + kHistorySize) % kHistorySize;
        CopyEntry(list.entries[k], EntryText(ring.entries[from]));
    }
    list.count = ring.listCount < 0 ? 0 : (ring.listCount > kHistoryListMax ? kHistoryListMax : ring.listCount);
}

std::u16string_view HistoryEntry(const HistoryRing& ring, int32_t index) {
    if (index < 0 || index >= kHistorySize) return {};
    return EntryText(ring.entries[index]);
}

std::u16string_view HistoryListEntry(const HistoryList& list, int32_t index) {
    if (index < 0 || index >= kHistorySize) return {};
    return EntryText(list.entries[index]);
}

}  // namespace abacine
