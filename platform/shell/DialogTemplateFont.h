// The font size a dialog template asks for, read and changed in the template's bytes
// (the classic and the extended form), so that a dialog laid out in dialog units grows
// with its font.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace dialogs {

// The byte offset of the point size; none for a template without its own font or one
// that ends before it.
std::optional<size_t> FontSizeOffset(const std::vector<uint8_t>& dialogTemplate);

// The point size; none where FontSizeOffset finds none.
std::optional<uint16_t> FontSize(const std::vector<uint8_t>& dialogTemplate);

// Sets the point size; false (the template unchanged) where it has none.
bool SetFontSize(std::vector<uint8_t>& dialogTemplate, uint16_t pointSize);

}  // namespace dialogs
