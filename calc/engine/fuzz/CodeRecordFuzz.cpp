// Feeds any bytes to the history record reader as CodeRecord.cod; checks the ring's
// indices and texts, uses every entry as the input line, and that what is written back
// reads back the same and is taken whole.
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
  CodeRecordTakesWhole(std::string_view(reinterpret_cast<const char*>(data), size));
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
  std::string writtenBytes;
  for (char16_t c : written) writtenBytes += {static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
  if (!CodeRecordTakesWhole(writtenBytes)) std::abort();  // what the calculator writes is never kept as a backup
  Press(state, {"=", "swap", "="});
  for (int k = 0; k < kHistorySize; ++k) {
    const std::string key = "hist:" + std::to_string(k);
    Press(state, {key, "=", "back", "ldel"});
  }
  std::filesystem::remove(file);
  return 0;
}
