// Feeds any bytes to the history record reader as CodeRecord.cod; checks the ring's
// indices and texts, uses every entry as the input line, and that what is written back
// reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "calc/engine/CodeRecordFile.h"
#include "calc/engine/fuzz/EngineFuzzFile.h"

using namespace abacine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path file = FuzzFile("CodeRecord.cod", data, size);
  EngineState state;
  ResetForFuzz(state);
  LoadCodeRecord(file, state);
  const HistoryRing& ring = state.history;
  if (ring.nextIndex < 0 || ring.nextIndex >= kHistorySize || ring.listCount < 0 || ring.listCount > kHistorySize) {
    std::abort();
  }
  for (const auto& entry : ring.entries)
    if (BufferText(entry).size() > kHistoryLineLength) std::abort();
  CheckLine(state);
  const std::u16string written = BuildCodeRecordText(state.history, BufferText(state.line.expressionLine));
  HistoryRing back{};
  std::u16string line;
  ParseCodeRecordText(written, back, line);
  if (BuildCodeRecordText(back, line) != written) std::abort();
  Press(state, {"=", "swap", "="});
  for (int k = 0; k < kHistorySize; ++k) {
    const std::string key = "hist:" + std::to_string(k);
    Press(state, {key, "=", "back", "ldel"});
  }
  std::filesystem::remove(file);
  return 0;
}
