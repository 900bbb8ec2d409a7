// CodeRecord.cod: the input line and the history ring as UTF-16 text fields ending in ";".
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "calc/engine/EngineState.h"
#include "calc/engine/HistoryRing.h"

namespace abacine {

constexpr char16_t kCodeRecordFileName[] = u"CodeRecord.cod";
constexpr std::size_t kCodeRecordTextSize = 64000;  // characters read at most

// The file's text: ";" listCount ";" wrapped ";" nextIndex ";" browseIndex ";" line ";"
// entry 0 ";" ... entry 19 ";".
std::u16string BuildCodeRecordText(const HistoryRing& ring, std::u16string_view line);

// Parses such a text into ring and line; an empty text empties both.
void ParseCodeRecordText(std::u16string_view text, HistoryRing& ring, std::u16string& line);

// Writes the file. Returns true on success.
bool SaveCodeRecord(const std::filesystem::path& file, const HistoryRing& ring, std::u16string_view line);

// Reads the file (at most kCodeRecordTextSize characters); a missing file is created
// empty and reads as empty. Returns true when the file was read.
bool LoadCodeRecord(const std::filesystem::path& file, HistoryRing& ring, std::u16string& line);

// Whether LoadCodeRecord takes every byte of a file: nothing beyond its reading limit,
// before the first ";", after a NUL or in a field past the last entry, and no text too long
// for a line.
bool CodeRecordTakesWhole(std::string_view bytes);

// Engine forms: the input line is state.line.expressionLine (recounted after loading).
bool SaveCodeRecord(const std::filesystem::path& file, const EngineState& state);
bool LoadCodeRecord(const std::filesystem::path& file, EngineState& state);

}  // namespace abacine
