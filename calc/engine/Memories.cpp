// Memory selection, the memory buttons and the four memory operations.
#include "calc/engine/Memories.h"

#include <string>

#include "calc/engine/ExpressionLine.h"
#include "calc/engine/LineEditing.h"
#include "calc/engine/NumberFormat.h"

namespace abacine {

namespace {

// Slots 10 and 11, "Ans" and the units value, fail this check, so selection and the memory
// operations cannot reach them.
bool ValidMemory(int32_t index) {
  return index >= 0 && index < kMemoryCount;
}

}  // namespace

void ResetMemories(MemoryState& memory) {
  // This covers all twelve slots, so "Ans" and the units value are cleared too.
  for (ValueRecord& slot : memory.slots) slot = ClearedValueRecord();
  memory.buttons = MemoryButtons{kMemoryButtonA, 0, 0};
  memory.currentMemory = 0;
}

void SelectMemory(MemoryState& memory, int32_t index) {
  if (ValidMemory(index)) memory.currentMemory = index;
}

void PressMemoryButton(MemoryState& memory, int32_t button) {
  if (button == kMemoryButtonA || button == kMemoryButtonB) memory.buttons.activeButton = button;
}

void SelectActiveButtonMemory(MemoryState& memory) {
  const MemoryButtons& b = memory.buttons;
  SelectMemory(memory, b.activeButton == kMemoryButtonB ? b.indexB : b.indexA);
}

std::u16string MemoryListName(int32_t index) {
  return u"Memory " + DecimalText(index);
}

bool ChooseMemoryForSlot(MemoryState& memory, int32_t index) {
  // The check comes before the binding, so a bad index changes neither the button nor the current
  // memory.
  if (!ValidMemory(index)) return false;
  if (memory.buttons.activeButton == kMemoryButtonB)
    memory.buttons.indexB = index;
  else
    memory.buttons.indexA = index;
  SelectMemory(memory, index);
  return true;
}

bool TapMemoryArea(MemoryState& memory, int32_t area) {
  if (area < 1 || area > 4) return false;
  // Odd areas belong to button a, even ones to b. Area 4 makes b active, selects its memory and
  // returns true; the memory is already current when the caller inserts the recall.
  PressMemoryButton(memory, area % 2 == 1 ? kMemoryButtonA : kMemoryButtonB);
  SelectActiveButtonMemory(memory);
  return area >= 3;
}

MemoryEffect MemoryOperation(MemoryState& memory, int32_t op, const ValueRecord& result) {
  if (!ValidMemory(memory.currentMemory)) return MemoryEffect::None;
  ValueRecord& slot = memory.slots[memory.currentMemory];
  switch (op) {
    case kCallMemory:
      return MemoryEffect::InsertRecall;
    case kAddToMemory:
      // Only the value accumulates; entryState and operatorCode are taken from the latest result.
      // Storing, by contrast, replaces the whole record.
      slot.value = slot.value + result.value;
      slot.entryState = result.entryState;
      slot.operatorCode = result.operatorCode;
      return MemoryEffect::Changed;
    case kStoreInMemory:
      slot = result;
      return MemoryEffect::Changed;
    case kClearMemory:
      slot = ClearedValueRecord();
      return MemoryEffect::Changed;
    default:
      return MemoryEffect::None;
  }
}

int32_t MemoryOperation(EngineState& state, int32_t op) {
  // The three-argument overload changes the memory or asks for a recall; only the recall goes on
  // to edit the input line.
  switch (MemoryOperation(state.memory, op, state.engine.result)) {
    case MemoryEffect::None:
      return 0;
    case MemoryEffect::Changed:
      return 1;
    case MemoryEffect::InsertRecall:
      break;
  }
  // The selection goes first, so the recall token replaces it. The insertion's own return value is
  // passed on, which is how an error code reaches the caller.
  DeleteSelection(state);
  return InsertToken(state, u":A", MemoryRecallArgument(state.memory.currentMemory));
}

std::u16string MemoryRecallArgument(int32_t index) {
  return DecimalText(index);
}

std::u16string MemoryButtonText(const EngineState& state, int32_t button) {
  const MemoryButtons& b = state.memory.buttons;
  // Any button value other than kMemoryButtonB is treated as button a.
  int32_t index = button == kMemoryButtonB ? b.indexB : b.indexA;
  std::u16string text = b.activeButton == button ? u"*" : u"";
  text += button == kMemoryButtonB ? u"Mb(" : u"Ma(";
  text += DecimalText(index) + u"):";
  // FormatValue without its "Overflow!" box: this text is drawn on every redraw.
  if (ValidMemory(index)) {
    // The index is checked before the slot is read; an invalid one leaves the text ending in the
    // colon. The optional NaN flag is not requested, and FormatForDisplay then applies grouping
    // and the decimal comma.
    double value = state.memory.slots[index].value;
    text +=
        FormatForDisplay(state, FormatNumber(value, state.format.workingPrecision, state.format.scientificNow != 0));
  }
  return text;
}

}  // namespace abacine
