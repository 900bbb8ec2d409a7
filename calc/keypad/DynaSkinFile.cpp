// Reading and writing the dynamic buttons' record.
#include "calc/keypad/DynaSkinFile.h"

#include <fstream>

#include "calc/engine/EngineState.h"
#include "platform/files/FileIo.h"

namespace abacine {
namespace {

// Shifting the unsigned copy puts the low byte first whatever the machine's own byte order; -1
// becomes four 0xFF bytes.
void PutInt32(std::string& out, int32_t value) {
  auto u = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
}

// The caller must make sure that offset + 3 is inside bytes. The cast to unsigned char keeps a
// byte of 0x80 or more from sign-extending over the higher bytes.
int32_t GetInt32(std::string_view bytes, std::size_t offset) {
  uint32_t u = 0;
  for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[offset + i])) << (8 * i);
  return static_cast<int32_t>(u);
}

char16_t GetChar16(std::string_view bytes, std::size_t offset) {
  auto low = static_cast<unsigned char>(bytes[offset]);
  auto high = static_cast<unsigned char>(bytes[offset + 1]);
  return static_cast<char16_t>(low | (high << 8));
}

bool KnownAngleUnit(int32_t unit) {
  return unit == kAngleDegrees || unit == kAngleGrads || unit == kAngleRadians;
}

}  // namespace

// The parts are appended without padding and must keep this order, because ParseDynaSkin finds
// them by fixed offsets: 600 + 1 + 4 + 4 + 200 = 809 bytes.
std::string DynaSkinBytes(const DynamicButtons& buttons, int32_t angleUnit) {
  std::string out;
  out.reserve(kDynaSkinFileBytes);
  for (const auto& group : buttons.assignment)
    for (int32_t function : group) PutInt32(out, function);
  out.push_back(buttons.shiftLayer ? 1 : 0);
  PutInt32(out, buttons.currentGroup);
  PutInt32(out, angleUnit);
  for (const auto& name : buttons.groupNames) {
    bool ended = false;  // zero-filled after the terminator
    for (int32_t i = 0; i < kGroupNameChars; ++i) {
      // The last place is written as zero even if the name has no terminator. The name "ab" gives
      // 4 bytes of text and 36 zero bytes.
      char16_t ch = ended || i == kGroupNameChars - 1 ? u'\0' : name[i];
      if (ch == u'\0') ended = true;
      out.push_back(static_cast<char>(ch & 0xFF));
      out.push_back(static_cast<char>(ch >> 8));
    }
  }
  return out;
}

bool ParseDynaSkin(std::string_view bytes, DynamicButtons& buttons, int32_t& angleUnit) {
  // This test comes before the first write, so a refused record leaves both outputs as they were,
  // and it keeps every offset below in range.
  if (bytes.size() != kDynaSkinFileBytes) return false;
  std::size_t at = kDynaAssignmentOffset;
  for (auto& group : buttons.assignment)
    for (int32_t& slot : group) {
      int32_t function = GetInt32(bytes, at);
      // An index from the file later selects an entry of kFunctionTable, so 34 or -1 is stored as
      // an empty slot.
      slot = function >= 0 && function < kFunctionCount ? function : kFunctionEmpty;
      at += 4;
    }
  buttons.shiftLayer = bytes[kDynaShiftOffset] != 0;
  int32_t group = GetInt32(bytes, kDynaGroupOffset);
  buttons.currentGroup = group >= 0 && group < kGroupCount ? group : 0;
  int32_t angle = GetInt32(bytes, kDynaAngleOffset);
  if (KnownAngleUnit(angle)) angleUnit = angle;
  at = kDynaNamesOffset;
  for (auto& name : buttons.groupNames) {
    for (int32_t i = 0; i < kGroupNameChars; ++i, at += 2) name[i] = GetChar16(bytes, at);
    name[kGroupNameChars - 1] = u'\0';
  }
  return true;
}

bool DynaSkinTakesWhole(std::string_view bytes) {
  return bytes.empty() || bytes.size() == kDynaSkinFileBytes;
}

bool LoadDynamicButtons(const std::filesystem::path& file, DynamicButtons& buttons, int32_t& angleUnit) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::string bytes(kDynaSkinFileBytes + 1, '\0');  // one more, so a longer file shows
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Reading a complete 809-byte file also hits the end and sets the stream's fail state, so the
  // byte count decides, not the stream.
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return ParseDynaSkin(bytes, buttons, angleUnit);
}

bool SaveDynamicButtons(const std::filesystem::path& file, const DynamicButtons& buttons, int32_t angleUnit) {
  return files::SafeWriteFile(file, DynaSkinBytes(buttons, angleUnit)) == files::SafeWriteResult::Written;
}

}  // namespace abacine
