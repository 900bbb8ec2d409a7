// The LAYOUT OPTIONS of the hit and key commands, and the keyboard they describe.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "keyboard/client/HitTest.h"
#include "keyboard/client/KeyboardState.h"
#include "keyboard/client/LayoutSettings.h"
#include "keyboard/client/Layouts.h"

namespace zendra_tool {

struct LayoutOptions {
  zendra::KeyboardState state;        // a fresh keyboard state unless options say otherwise
  zendra::LayoutSettings settings;    // an empty registry's values, size small
  std::vector<std::string> operands;  // the arguments that are not options
};

// A decimal integer in the 32-bit signed range, optional leading minus, nothing else.
bool ParseInt32(const std::string& text, std::int32_t* value);

// Parses --size, --sidebar, --numbers, --symbols, --arrows, --shifting, --mode, --caps,
// --shift and --accent; false with a message for an unknown option or a bad value.
bool ParseLayoutOptions(const std::vector<std::string>& args, LayoutOptions* options, std::string* error);

// Exactly two operands X Y; false with a message otherwise.
bool ParsePointOperands(const std::vector<std::string>& operands, std::int32_t* x, std::int32_t* y, std::string* error);

// The panels as the pen-input window's creation builds them for these options.
void BuildKeyboard(const LayoutOptions& options, zendra::LayoutsState* layouts);

// "[LAYOUT OPTIONS] X Y": builds that keyboard and hit-tests the point. Returns 0 with
// *layouts and *hit filled, or the exit status of a bad command line (reported).
int HitFromCommandLine(const char* command, const std::vector<std::string>& args, zendra::LayoutsState* layouts,
                       zendra::CellHit* hit);

}  // namespace zendra_tool
