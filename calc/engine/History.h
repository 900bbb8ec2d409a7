// The history ring of evaluated input lines and its newest-first list.
#pragma once

#include <cstdint>
#include <string_view>

#include "calc/engine/EngineState.h"
#include "calc/engine/HistoryRing.h"

namespace abacine {

// Empty ring: all entries empty, all counters 0.
void ResetHistory(HistoryRing& ring);

// Stores an evaluated line (at most kHistoryLineLength characters) in the next slot.
void PushHistory(HistoryRing& ring, std::u16string_view line);

// Engine form: stores the input line.
void PushHistory(EngineState& state);

// Newest-first copy of the ring for the popup list.
void BuildHistoryList(const HistoryRing& ring, HistoryList& list);

// Text of ring entry or list entry `index`; empty when out of range.
std::u16string_view HistoryEntry(const HistoryRing& ring, int32_t index);
std::u16string_view HistoryListEntry(const HistoryList& list, int32_t index);

}  // namespace abacine
