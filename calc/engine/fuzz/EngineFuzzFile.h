// The engine's file readers take a path: the fuzz targets hand them their bytes through
// one file per process in the temporary folder, and run keys over the state they read.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "calc/engine/EngineKeys.h"
#include "calc/engine/Evaluate.h"
#include "calc/engine/ExpressionLine.h"

namespace abacine {

// A file of this process's own, holding exactly the bytes.
inline std::filesystem::path FuzzFile(const char* name, const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / (std::string(name) + "." + std::to_string(::getpid()));
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  return file;
}

inline void IgnoreBox(void*, const char16_t*, const char16_t*) {}

inline void ResetForFuzz(EngineState& state) {
  state = EngineState{};
  ResetEngine(state);
  state.callbacks.messageBox = IgnoreBox;
}

// Aborts unless every text buffer of the line is terminated inside itself.
inline void CheckLine(const EngineState& state) {
  if (BufferText(state.line.expressionLine).size() >= kLineChars) std::abort();
  if (BufferText(state.resultText).size() >= kLineChars) std::abort();
  if (state.line.cursorFromEnd < 0 || state.line.cursorFromEnd > state.line.tokenCount) std::abort();
}

// Presses the keys one after another; each must be known.
inline void Press(EngineState& state, std::initializer_list<std::string_view> keys) {
  for (std::string_view key : keys) {
    if (!PressKey(state, key)) std::abort();
    CheckLine(state);
  }
}

}  // namespace abacine
