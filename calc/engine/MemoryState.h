// The record of the ten memories, "Ans", the units value and the memory buttons.
#pragma once

#include <cstdint>

#include "calc/engine/ValueRecord.h"

namespace abacine {

constexpr int32_t kMemoryCount = 10;  // memories 0..9
constexpr int32_t kAnswerSlot = 10;   // "Ans"
constexpr int32_t kUnitsSlot = 11;    // the units value
constexpr int32_t kMemorySlotCount = 12;

constexpr int32_t kMemoryButtonA = 0;
constexpr int32_t kMemoryButtonB = 1;

// Stored as one 12-byte block in memory.mem.
struct MemoryButtons {
  int32_t activeButton;  // kMemoryButtonA / kMemoryButtonB: last pressed
  int32_t indexA;        // memory bound to button a
  int32_t indexB;        // memory bound to button b
};

struct MemoryState {
  ValueRecord slots[kMemorySlotCount];
  MemoryButtons buttons;
  int32_t currentMemory;  // the memory MemoryOperation acts on
};

}  // namespace abacine
