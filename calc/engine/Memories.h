// Memory operations: selecting a memory, the buttons a and b, store, add, clear, recall.
#pragma once

#include <cstdint>
#include <string>

#include "calc/engine/EngineState.h"
#include "calc/engine/MemoryState.h"

namespace abacine {

// MemoryOperation codes
constexpr int32_t kCallMemory = 0;
constexpr int32_t kAddToMemory = 1;
constexpr int32_t kStoreInMemory = 2;
constexpr int32_t kClearMemory = 3;

// All slots cleared, buttons a and b on memory 0, memory 0 current.
void ResetMemories(MemoryState& memory);

// currentMemory = index (0..9; anything else is ignored).
void SelectMemory(MemoryState& memory, int32_t index);

// Pen down on memory button a or b: it becomes the active button.
void PressMemoryButton(MemoryState& memory, int32_t button);

// Released before the long press fires (and after loading): the active button's memory
// becomes current.
void SelectActiveButtonMemory(MemoryState& memory);

// "Memory 0" ... "Memory 9": the entries of the long-press list.
std::u16string MemoryListName(int32_t index);

// The pick from the long-press list: bind the active button to index and select it.
// Returns true when done (the caller redraws the window).
bool ChooseMemoryForSlot(MemoryState& memory, int32_t index);

// Tap on display memory area 1..4: 1 and 3 button a, 2 and 4 button b. Returns true
// when the area also inserts the recall token (areas 3 and 4).
bool TapMemoryArea(MemoryState& memory, int32_t area);

// What MemoryOperation asks of the caller.
enum class MemoryEffect {
  None,          // nothing done (unknown op, or no valid current memory)
  Changed,       // the current memory changed
  InsertRecall,  // "Call Memory": delete the pen selection, insert MemoryRecallToken
};

// Operation op on currentMemory; `result` is the evaluator's result record.
MemoryEffect MemoryOperation(MemoryState& memory, int32_t op, const ValueRecord& result);

// Engine form: applies the effect to the input line. Returns 1 done, 0 nothing done,
// or an ErrorCode from the insertion.
int32_t MemoryOperation(EngineState& state, int32_t op);

// The argument of the recall token: the memory number in decimal (":A" + this).
std::u16string MemoryRecallArgument(int32_t index);

// "*Ma(3):10" / "Mb(7):0": the text of memory button a or b (a NaN memory shows "0").
std::u16string MemoryButtonText(const EngineState& state, int32_t button);

}  // namespace abacine
