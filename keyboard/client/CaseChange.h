// The case change of the selected text (code 6): copy it with Control+C, read the
// clipboard, convert, and type the result over the selection.
#pragma once

#include <cstdint>
#include <string>

#include "keyboard/client/KeyOutput.h"

namespace zendra {

enum CaseChangeMode : std::uint16_t {
  kCaseCapitalize = 1,  // first character upper case
  kCaseLower = 2,
  kCaseUpper = 3,
};

inline constexpr std::uint32_t kCaseChangeWaitMs = 100;  // for the application to copy

void PerformCaseChange(KeyOutput& out, std::uint16_t mode);

// The text converted by the mode with the effects' case mapping; other modes leave it.
std::u16string ConvertCase(ClientEffects& effects, std::u16string text, std::uint16_t mode);

// A case mapping without the platform: ASCII, Latin-1, Latin Extended-A, Greek and
// Cyrillic letters; any other character is returned unchanged.
char16_t SimpleCaseMapping(char16_t c, bool upper);

}  // namespace zendra
