// The line drawings of the special keys, as SVG path data in a 16 x 16 box centred
// on (0, 0), y growing downwards.
#pragma once

#include "tools/zendra-pictures/KeyLabels.h"

namespace zendra {

constexpr double kIconBox = 16.0;

// Path data of the symbol, drawn with a stroke and no fill; null for kIconNone.
const char* IconPath(KeyIcon icon);

}  // namespace zendra
