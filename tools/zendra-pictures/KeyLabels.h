// What a key's picture shows: a drawn symbol for special keys, else a text.
#pragma once

#include <cstdint>
#include <string>

#include "keyboard/client/Panel.h"

namespace zendra {

// Symbols drawn as lines (see KeyIcons.h).
enum KeyIcon : std::int32_t {
  kIconNone = 0,
  kIconSpace,
  kIconShift,
  kIconCaps,
  kIconBack,
  kIconEnter,
  kIconLeft,
  kIconRight,
  kIconWideLeft,
  kIconWideRight,
  kIconHide,
  kIconAdd,
  kIconExpand,
  kIconMenu,
  kIconArrows,
  kIconAcute,
  kIconGrave,
  kIconCircumflex,
  kIconUmlaut,
  kIconCount,
};

// How large a text is drawn.
enum LabelStyle : std::int32_t {
  kLabelGlyph = 0,  // the character the key types
  kLabelWord = 1,   // a short key name ("Esc", "abc")
  kLabelCode = 2,   // the name of a character that has no visible form
};

struct KeyLabel {
  KeyIcon icon = kIconNone;
  std::u16string text;  // used when icon is kIconNone
  LabelStyle style = kLabelGlyph;
};

// The label of a cell value of a panel: a character for character panels, an action
// code for the others. Codes without a label give an empty text.
KeyLabel LabelOfCell(const Panel& panel, std::uint16_t value);

}  // namespace zendra
