// Every layout variant (its content) and the pixel geometry of the three keyboard sizes.
#pragma once

#include <cstdint>

#include "keyboard/client/Panel.h"

namespace zendra {

// One layout variant: its name, kind and maps. mapB is null unless the variant has
// half cells.
struct LayoutVariant {
  const char16_t* name;
  std::int32_t kind;  // a PanelKind
  const std::uint16_t* mapA;
  const std::uint16_t* mapB;
};

// The variant of that name, or null. "SymbolNormal" depends on the "Symbols" option.
const LayoutVariant* FindLayout(const char16_t* name, std::int32_t symbolsOption);

// Number of rows and columns of a panel kind.
std::int32_t KindColumns(std::int32_t kind);
std::int32_t KindCharacterCells(std::int32_t kind);

// Width of a panel kind (last column end + 1) at a keyboard size.
std::int32_t PanelWidth(std::int32_t kind, std::int32_t keyboardSize);

// The keyboard window's width and height at a size (1 small, 2 medium, 3 large; any
// other value is taken as small).
std::int32_t KeyboardWidth(std::int32_t keyboardSize);
std::int32_t KeyboardHeight(std::int32_t keyboardSize);

// Sets every member of the panel from the variant and the size, at the given left edge
// (top is 0), and clears `latched`.
void BuildPanel(Panel& panel, const LayoutVariant& variant, std::int32_t keyboardSize, std::int32_t left);

// Left edge of a panel kind for the side-bar position and size.
std::int32_t PanelLeft(std::int32_t kind, std::int32_t sideBarPosition, std::int32_t keyboardSize);

}  // namespace zendra
