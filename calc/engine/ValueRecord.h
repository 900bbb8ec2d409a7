// The 40-byte number record of the engine, the memories, "Ans" and the result.
// Its layout is stored verbatim in memory.mem, so field order and sizes are fixed.
#pragma once

#include <cstddef>
#include <cstdint>

namespace abacine {

constexpr int32_t kRealNumber = 1;    // numberType of every value this system produces
constexpr int32_t kEntryTyped = 2;    // entryState: operand typed by the user
constexpr int32_t kEntryCarried = 1;  // entryState: operand taken over from the result

struct ValueRecord {
  double value;          // the number
  int32_t entryState;    // kEntryTyped / kEntryCarried in engine slots, else 0
  int32_t operatorCode;  // operator following this operand in an engine slot, else 0
  double second;         // unused, written as 0
  int32_t component;     // not interpreted; ClearAll writes 1 into the result
  int32_t reserved1;
  int32_t numberType;  // kRealNumber
  int32_t reserved2;
};

static_assert(sizeof(ValueRecord) == 40, "ValueRecord must keep its stored layout");
static_assert(offsetof(ValueRecord, entryState) == 8 && offsetof(ValueRecord, second) == 16 &&
                  offsetof(ValueRecord, component) == 24 && offsetof(ValueRecord, numberType) == 32,
              "ValueRecord field offsets are part of memory.mem");

// Value 0, numberType 1, every other field 0.
inline ValueRecord ClearedValueRecord() {
  ValueRecord r{};
  r.numberType = kRealNumber;
  return r;
}

}  // namespace abacine
