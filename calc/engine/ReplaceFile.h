// Whole-file writes that never leave the user without a file: the bytes go to a
// temporary file beside the target, which then replaces the target.
#pragma once

#include <filesystem>
#include <string_view>

namespace abacine {

// Returns true when the target now holds exactly `bytes`; on failure the old file stays.
bool WriteFileReplacing(const std::filesystem::path& target, std::string_view bytes);

}  // namespace abacine
