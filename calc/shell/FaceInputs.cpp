/*
 * Packs whatever a drawing reads into one flat run of bytes, so that comparing two drawings comes
 * down to a length check and a memcmp.
 */
#include "calc/shell/FaceInputs.h"

#include <cstring>

namespace abacine {

void ClearInputs(FaceInputs& inputs) {
  inputs.bytes.clear();
}

void AddBytes(FaceInputs& inputs, const void* data, std::size_t size) {
  const auto* from = static_cast<const unsigned char*>(data);
  inputs.bytes.insert(inputs.bytes.end(), from, from + size);
}

void AddText(FaceInputs& inputs, std::u16string_view text) {
  AddValue(inputs, text.size());
  AddBytes(inputs, text.data(), text.size() * sizeof(char16_t));
}

// Two empty sets count as different, so cleared inputs never pass for a match.
bool SameInputs(const FaceInputs& a, const FaceInputs& b) {
  return !a.bytes.empty() && a.bytes.size() == b.bytes.size() &&
         std::memcmp(a.bytes.data(), b.bytes.data(), a.bytes.size()) == 0;
}

}  // namespace abacine
