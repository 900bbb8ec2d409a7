// What a key's picture shows: a drawn symbol for special keys, else a text.
#pragma once

#include <cstdint>
#include <string>

#include "keyboard/client/Panel.h"

namespace zendra {

// Symbols drawn as lines (see KeyIcons.h).
enum KeyIcon : std::int32_t {
  IconNone = 0,
  IconSpace,
  IconShift,
  IconCaps,
  IconBack,
  IconEnter,
  IconLeft,
  IconRight,
  IconWideLeft,
  IconWideRight,
  IconHide,
  IconAdd,
  IconExpand,
  IconMenu,
  IconArrows,
  IconAcute,
  IconGrave,
  IconCircumflex,
  IconUmlaut,
  IconCount,
};

// How large a text is drawn.
enum LabelStyle : std::int32_t {
  LabelGlyph = 0,  // the character the key types
  LabelWord = 1,   // a short key name ("Esc", "abc")
  LabelCode = 2,   // the name of a character that has no visible form
};

struct KeyLabel {
  KeyIcon icon = IconNone;
  std::u16string text;  // used when icon is IconNone
  LabelStyle style = LabelGlyph;
};

// The label of a cell value of a panel: a character for character panels, an action
// code for the others. Codes without a label give an empty text.
KeyLabel LabelOfCell(const Panel& panel, std::uint16_t value);

}  // namespace zendra
