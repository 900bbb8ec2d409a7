// memory.mem: twelve ValueRecords and the memory button block, little-endian binary.
#include "calc/engine/MemoryFile.h"

#include <cstring>
#include <fstream>
#include <string>

#include "calc/engine/Memories.h"
#include "platform/files/FileIo.h"

namespace abacine {

static_assert(sizeof(MemoryState::slots) == kMemorySlotsBytes, "memory slots are 480 bytes");
static_assert(sizeof(MemoryButtons) == kMemoryButtonsBytes, "the button block is 12 bytes");

namespace {

// Reads up to `size` bytes into `to`; returns the count read (bytes past it are untouched).
std::size_t ReadUpTo(std::ifstream& in, void* to, std::size_t size) {
  in.read(static_cast<char*>(to), static_cast<std::streamsize>(size));
  return static_cast<std::size_t>(in.gcount());
}

// A button block from a damaged file must not point outside the ten memories.
void RepairButtons(MemoryButtons& b) {
  if (b.activeButton != kMemoryButtonA && b.activeButton != kMemoryButtonB) b.activeButton = kMemoryButtonA;
  if (b.indexA < 0 || b.indexA >= kMemoryCount) b.indexA = 0;
  if (b.indexB < 0 || b.indexB >= kMemoryCount) b.indexB = 0;
}

}  // namespace

bool SaveMemories(const std::filesystem::path& file, const MemoryState& memory) {
  std::string bytes(kMemoryFileBytes, '\0');
  std::memcpy(bytes.data(), memory.slots, kMemorySlotsBytes);
  std::memcpy(bytes.data() + kMemorySlotsBytes, &memory.buttons, kMemoryButtonsBytes);
  return files::SafeWriteFile(file, bytes) == files::SafeWriteResult::Written;
}

bool MemoryFileTakesWhole(std::string_view bytes) {
  return bytes.empty() || bytes.size() == kMemoryFileBytes;
}

bool LoadMemories(const std::filesystem::path& file, MemoryState& memory) {
  std::memset(memory.slots, 0, sizeof(ValueRecord) * static_cast<std::size_t>(kAnswerSlot + 1));
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) std::ofstream create(file, std::ios::binary);
  std::ifstream in(file, std::ios::binary);
  bool opened = static_cast<bool>(in);
  if (opened && ReadUpTo(in, memory.slots, kMemorySlotsBytes) == kMemorySlotsBytes)
    ReadUpTo(in, &memory.buttons, kMemoryButtonsBytes);
  RepairButtons(memory.buttons);
  SelectActiveButtonMemory(memory);
  return opened;
}

}  // namespace abacine
