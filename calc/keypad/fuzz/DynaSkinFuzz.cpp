// Feeds any bytes to the function buttons' record reader; checks that what it reads lies in
// range and that the record it writes reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "calc/engine/EngineState.h"
#include "calc/keypad/DynaSkinFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace abacine;
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  DynamicButtons b{};
  ClearDynamicButtons(b);
  int32_t angle = kAngleDegrees;
  if (!ParseDynaSkin(bytes, b, angle)) {
    if (size == kDynaSkinFileBytes) std::abort();
    return 0;
  }
  for (const auto& group : b.assignment)
    for (int32_t f : group)
      if (f < 0 || f >= kFunctionCount) std::abort();
  if (b.currentGroup < 0 || b.currentGroup >= kGroupCount) std::abort();
  for (const auto& name : b.groupNames)
    if (name[kGroupNameChars - 1] != u'\0') std::abort();
  std::string written = DynaSkinBytes(b, angle);
  DynamicButtons back{};
  int32_t angleBack = -1;
  if (!ParseDynaSkin(written, back, angleBack) || DynaSkinBytes(back, angleBack) != written) std::abort();
  return 0;
}
