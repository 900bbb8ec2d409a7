// memory.mem: the twelve memory slots (480 bytes) and the button block (12 bytes).
#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

#include "calc/engine/MemoryState.h"

namespace abacine {

constexpr char16_t kMemoryFileName[] = u"memory.mem";
constexpr std::size_t kMemorySlotsBytes = 480;
constexpr std::size_t kMemoryButtonsBytes = 12;
constexpr std::size_t kMemoryFileBytes = kMemorySlotsBytes + kMemoryButtonsBytes;

// Writes the file (always 492 bytes). Returns true on success.
bool SaveMemories(const std::filesystem::path& file, const MemoryState& memory);

// Whether LoadMemories takes every byte of a file: an empty one or one of 492 bytes.
bool MemoryFileTakesWhole(std::string_view bytes);

// Clears slots 0..10 and reads what the file holds over them and the button block;
// slot 11 is kept, a missing file is created empty. Selects the active button's memory.
// Returns true when the file was read (also when it was empty).
bool LoadMemories(const std::filesystem::path& file, MemoryState& memory);

}  // namespace abacine
