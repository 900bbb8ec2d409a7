// "DynaSkin.dat": the dynamic buttons and the angle unit as one little-endian binary
// record of 809 bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "calc/keypad/DynamicFunctions.h"

namespace abacine {

constexpr char16_t kDynaSkinFileName[] = u"DynaSkin.dat";

// Offsets and sizes of the record's parts.
constexpr std::size_t kDynaAssignmentOffset = 0;
constexpr std::size_t kDynaAssignmentBytes = kGroupCount * kSlotsPerGroup * 4;  // 600
constexpr std::size_t kDynaShiftOffset = 600;
constexpr std::size_t kDynaGroupOffset = 601;
constexpr std::size_t kDynaAngleOffset = 605;
constexpr std::size_t kDynaNamesOffset = 609;
constexpr std::size_t kDynaNamesBytes = kGroupCount * kGroupNameChars * 2;  // 200
constexpr std::size_t kDynaSkinFileBytes = 809;

// The record of the buttons and the angle unit.
std::string DynaSkinBytes(const DynamicButtons& buttons, int32_t angleUnit);

// Reads a record into buttons and angleUnit. A record of another length changes nothing
// and returns false. Function indices outside 0..33 read as empty slots, a group outside
// 0..4 as group 0, an angle unit other than degrees, grads or radians leaves angleUnit,
// and every name ends at its 20th character at the latest.
bool ParseDynaSkin(std::string_view bytes, DynamicButtons& buttons, int32_t& angleUnit);

// Whether LoadDynamicButtons takes a file's bytes: an empty file or a record of 809 bytes.
bool DynaSkinTakesWhole(std::string_view bytes);

// The file in both directions; a missing or unreadable file changes nothing. Saving writes
// beside the file and then replaces it.
bool LoadDynamicButtons(const std::filesystem::path& file, DynamicButtons& buttons, int32_t& angleUnit);
bool SaveDynamicButtons(const std::filesystem::path& file, const DynamicButtons& buttons, int32_t angleUnit);

}  // namespace abacine
