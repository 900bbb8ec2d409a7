// One layout picture as an SVG document: the panel's exact size, a face for every key
// at the key's pressed rectangle, and its label.
#pragma once

#include <string>

#include "keyboard/client/Panel.h"

namespace zendra {

// The font the labels ask for; the build installs it.
constexpr const char* kLabelFont = "DejaVu Sans";

// The picture of a panel built at left 0, top 0: width right + 1, height bottom + 1.
std::string PanelSvg(const Panel& panel);

}  // namespace zendra
