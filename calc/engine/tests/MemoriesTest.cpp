// Memory operations, the memory buttons a and b and their texts.
#include "calc/engine/Memories.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calc/engine/Evaluate.h"
#include "calc/engine/LineEditing.h"
#include "calc/engine/NumberFormat.h"
#include "calc/engine/OperatorCode.h"

namespace abacine {
namespace {

// Checks the memory operations on records and, at the end, through the evaluator. SelectMemory or
// a button sets currentMemory, and MemoryOperation then stores, adds, clears or recalls at that
// index. The fixture's memory is a reference into its state, so what a test changes there is what
// the functions taking the whole state see. The records made here carry component 9 as a mark,
// which shows whether a store copies more than the value.
ValueRecord Result(double value) {
  ValueRecord r = ClearedValueRecord();
  r.value = value;
  r.entryState = kEntryCarried;
  r.component = 9;
  return r;
}

class MemoriesTest : public testing::Test {
 protected:
  void SetUp() override {
    // The state is static and outlives the single test, so values left by one test have to be
    // wiped before the next.
    state = EngineState{};
    state.format = DefaultFormatSettings();
    ResetMemories(state.memory);
  }
  static EngineState state;
  // Assigning a new value to state keeps the object in place, so this reference stays valid after
  // SetUp.
  MemoryState& memory = state.memory;
};
EngineState MemoriesTest::state{};

TEST_F(MemoriesTest, StoreAddClearOnTheCurrentMemory) {
  SelectMemory(memory, 3);
  EXPECT_EQ(MemoryOperation(memory, kStoreInMemory, Result(5)), MemoryEffect::Changed);
  EXPECT_EQ(memory.slots[3].value, 5);
  EXPECT_EQ(memory.slots[3].component, 9);  // the whole record is copied
  EXPECT_EQ(MemoryOperation(memory, kAddToMemory, Result(5)), MemoryEffect::Changed);
  EXPECT_EQ(memory.slots[3].value, 10);
  EXPECT_EQ(memory.slots[3].entryState, kEntryCarried);
  // Clearing ignores the record passed in and leaves a real number 0 with component 0, not the 5.
  EXPECT_EQ(MemoryOperation(memory, kClearMemory, Result(5)), MemoryEffect::Changed);
  EXPECT_EQ(memory.slots[3].value, 0);
  EXPECT_EQ(memory.slots[3].numberType, kRealNumber);
  EXPECT_EQ(memory.slots[3].component, 0);
  EXPECT_EQ(memory.slots[2].value, 0);
}

// A refused selection keeps the previous memory, here 4. Index 12 is one past the last slot, so
// the operation has to check currentMemory itself before it touches the array.
TEST_F(MemoriesTest, UnknownOperationsAndInvalidMemoriesDoNothing) {
  SelectMemory(memory, 4);
  SelectMemory(memory, 10);  // "Ans" is no memory to select
  SelectMemory(memory, -1);
  EXPECT_EQ(memory.currentMemory, 4);
  EXPECT_EQ(MemoryOperation(memory, 4, Result(1)), MemoryEffect::None);
  memory.currentMemory = 12;  // a damaged state
  EXPECT_EQ(MemoryOperation(memory, kStoreInMemory, Result(1)), MemoryEffect::None);
}

// Pressing only marks the button as active. A short press ends with SelectActiveButtonMemory,
// which takes over that button's index; a long one ends with ChooseMemoryForSlot, which changes
// the index and selects the memory at once. Index 10 is refused. In the texts the star marks the
// active button.
TEST_F(MemoriesTest, LongPressBindsTheActiveButton) {
  PressMemoryButton(memory, kMemoryButtonB);
  EXPECT_EQ(memory.currentMemory, 0);  // selection waits for the release
  EXPECT_TRUE(ChooseMemoryForSlot(memory, 7));
  EXPECT_EQ(memory.buttons.indexB, 7);
  EXPECT_EQ(memory.buttons.indexA, 0);
  EXPECT_EQ(memory.currentMemory, 7);
  EXPECT_FALSE(ChooseMemoryForSlot(memory, 10));
  PressMemoryButton(memory, kMemoryButtonA);
  SelectActiveButtonMemory(memory);
  EXPECT_EQ(memory.currentMemory, 0);
  PressMemoryButton(memory, kMemoryButtonB);
  SelectActiveButtonMemory(memory);
  EXPECT_EQ(memory.currentMemory, 7);
  EXPECT_EQ(MemoryListName(7), u"Memory 7");
  memory.slots[7].value = 12.5;
  EXPECT_EQ(MemoryButtonText(state, kMemoryButtonB), u"*Mb(7):12.5");
  EXPECT_EQ(MemoryButtonText(state, kMemoryButtonA), u"Ma(0):0");
}

// Areas 1 and 2 select through button a or b; 3 and 4 do the same and return true to ask for a
// recall. An unknown area returns false, just like a plain selection.
TEST_F(MemoriesTest, MemoryAreas) {
  memory.buttons = MemoryButtons{kMemoryButtonA, 2, 6};
  const struct {
    int32_t area;
    bool recall;
    int32_t active, current;
  } cases[] = {{1, false, 0, 2}, {2, false, 1, 6}, {3, true, 0, 2}, {4, true, 1, 6}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.area);
    EXPECT_EQ(TapMemoryArea(memory, c.area), c.recall);
    EXPECT_EQ(memory.buttons.activeButton, c.active);
    EXPECT_EQ(memory.currentMemory, c.current);
  }
  EXPECT_FALSE(TapMemoryArea(memory, 5));
}

TEST_F(MemoriesTest, ButtonTextUsesDisplayFormat) {
  state.format.groupingSetting = 1;
  state.format.decimalComma = 1;
  memory.buttons = MemoryButtons{kMemoryButtonA, 3, 7};
  memory.slots[3].value = 1234567.25;
  // A NaN in a slot is shown as 0.
  memory.slots[7].value = std::nan("");
  EXPECT_EQ(MemoryButtonText(state, kMemoryButtonA), u"*Ma(3):1.234.567,25");
  EXPECT_EQ(MemoryButtonText(state, kMemoryButtonB), u"Mb(7):0");
}

// The overload on the memories alone has no line to write to, so it reports InsertRecall; the one
// on the whole state inserts ":A3" and returns 1.
TEST_F(MemoriesTest, CallMemoryInsertsTheRecallToken) {
  SelectMemory(memory, 3);
  EXPECT_EQ(MemoryOperation(memory, kCallMemory, Result(0)), MemoryEffect::InsertRecall);
  EXPECT_EQ(MemoryOperation(state, kCallMemory), 1);
  EXPECT_EQ(std::u16string(state.line.expressionLine), u":A3");
}

// 2 + 3 stored into memory 3 and added again gives 10; :A3 * 2 evaluates to 20.
TEST_F(MemoriesTest, StoreAddRecallThroughTheEvaluator) {
  ResetEngine(state);
  state.format = DefaultFormatSettings();
  InsertKeyText(state, u"2");
  InsertOperator(state, op::kAdd);
  InsertKeyText(state, u"3");
  Evaluate(state);
  SelectMemory(memory, 3);
  EXPECT_EQ(MemoryOperation(state, kStoreInMemory), 1);
  EXPECT_EQ(MemoryOperation(state, kAddToMemory), 1);
  EXPECT_EQ(memory.slots[3].value, 10);
  // ClearAll empties the line but must leave memory 3 alone, since the recall that follows still
  // needs its 10.
  ClearAll(state);
  EXPECT_EQ(MemoryOperation(state, kCallMemory), 1);
  EXPECT_EQ(std::u16string(state.line.expressionLine), u":A3");
  InsertOperator(state, op::kMultiply);
  InsertKeyText(state, u"2");
  Evaluate(state);
  EXPECT_EQ(std::u16string(state.resultText), u"20");
  EXPECT_EQ(MemoryOperation(state, kClearMemory), 1);
  EXPECT_EQ(memory.slots[3].value, 0);
}

}  // namespace
}  // namespace abacine
