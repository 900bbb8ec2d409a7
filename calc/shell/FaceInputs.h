// The bytes of everything a drawing reads: two drawings with equal inputs come out the
// same, so the second can be copied from the first.
#pragma once

#include <cstddef>
#include <string_view>
#include <type_traits>
#include <vector>

namespace abacine {

struct FaceInputs {
  std::vector<unsigned char> bytes;
};

void ClearInputs(FaceInputs& inputs);
void AddBytes(FaceInputs& inputs, const void* data, std::size_t size);
// The length first, so that the texts of a sequence keep their bounds.
void AddText(FaceInputs& inputs, std::u16string_view text);

// Records whose bytes are all of their state (no pointers to more of it).
template <typename T>
void AddValue(FaceInputs& inputs, const T& value) {
  static_assert(std::is_trivially_copyable_v<T>);
  AddBytes(inputs, &value, sizeof value);
}

bool SameInputs(const FaceInputs& a, const FaceInputs& b);

}  // namespace abacine
