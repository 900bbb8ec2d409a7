// Numbers and actions written on the command line.
#pragma once

#include <cstdint>
#include <string>

namespace zendra_tool {

// A decimal number 0..65535 with nothing else around it.
bool ParseUint16(const std::string& text, std::uint16_t* value);

// A decimal number 0..4294967295 with nothing else around it.
bool ParseUint32(const std::string& text, std::uint32_t* value);

// "CODE:PARAMETER", both decimal 0..65535.
bool ParseActionArg(const std::string& text, std::uint16_t* code, std::uint16_t* parameter);

// Command-line text as UTF-16: on Windows from the ANSI code page; elsewhere UTF-8 when
// it is valid UTF-8, otherwise byte by byte.
std::u16string ArgToText(const std::string& arg);

}  // namespace zendra_tool
