// The pixel geometry of the panels at the three keyboard sizes, and where each panel
// sits in the keyboard window.
#pragma once

#include <cstdint>

#include "keyboard/client/Panel.h"

namespace zendra {

struct LayoutVariant;

// Number of columns of a panel kind (every kind has five rows).
std::int32_t KindColumns(std::int32_t kind);

// 1 when the kind's cells hold characters, 0 when they hold action codes.
std::int32_t KindCharacterCells(std::int32_t kind);

// Width of a panel kind (last column end + 1) at a keyboard size.
std::int32_t PanelWidth(std::int32_t kind, std::int32_t keyboardSize);

// The keyboard window's width and height at a size (1 small, 2 medium, 3 large; any
// other value is taken as small).
std::int32_t KeyboardWidth(std::int32_t keyboardSize);
std::int32_t KeyboardHeight(std::int32_t keyboardSize);

// Left edge of a panel kind for the side-bar position and size.
std::int32_t PanelLeft(std::int32_t kind, std::int32_t sideBarPosition, std::int32_t keyboardSize);

// Sets every member of the panel from the variant and the size, at the given left edge
// (top is 0), and clears `latched`.
void BuildPanel(Panel& panel, const LayoutVariant& variant, std::int32_t keyboardSize, std::int32_t left);

}  // namespace zendra
