// Feeds any bytes to the memories reader as memory.mem; checks that the buttons point at
// memories, then recalls, adds to and evaluates every memory and "Ans".
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "calc/engine/Memories.h"
#include "calc/engine/MemoryFile.h"
#include "calc/engine/NumberFormat.h"
#include "calc/engine/fuzz/EngineFuzzFile.h"

using namespace abacine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path file = FuzzFile("memory.mem", data, size);
  EngineState state;
  ResetForFuzz(state);
  LoadMemories(file, state.memory);
  const MemoryButtons& b = state.memory.buttons;
  if ((b.activeButton != kMemoryButtonA && b.activeButton != kMemoryButtonB) || b.indexA < 0 ||
      b.indexA >= kMemoryCount || b.indexB < 0 || b.indexB >= kMemoryCount) {
    std::abort();
  }
  if (state.memory.currentMemory < 0 || state.memory.currentMemory >= kMemoryCount) std::abort();
  MemoryButtonText(state, kMemoryButtonA);
  MemoryButtonText(state, kMemoryButtonB);
  Press(state, {"ans", "=", "ifrac1", "ifrac2"});
  for (int m = 0; m < kMemoryCount; ++m) {
    const std::string key = "mem:" + std::to_string(m);
    Press(state, {key, "mcall", "+", "ans", "=", "madd", "clear"});
    FormatForDisplay(state, BufferText(state.resultText));
  }
  std::filesystem::remove(file);
  return 0;
}
