// Every layout variant: its name, panel kind and content.
#pragma once

#include <cstdint>

#include "keyboard/client/Panel.h"
#include "keyboard/client/PanelGeometry.h"

namespace zendra {

// One layout variant: its name, kind and maps. mapB is null unless the variant has
// half cells.
struct LayoutVariant {
  const char16_t* name;
  std::int32_t kind;  // a PanelKind
  const std::uint16_t* mapA;
  const std::uint16_t* mapB;
};

// The variant of that name, or null.
const LayoutVariant* FindLayout(const char16_t* name);

}  // namespace zendra
