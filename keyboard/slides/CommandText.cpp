/*
 * Strips the spaces around a command's word and pads it anew; spaces inside it stay, and a text of
 * spaces alone gives an empty word, padded to twice the count.
 */
#include "keyboard/slides/CommandText.h"

namespace zendra {

std::u16string CommandWord(std::u16string_view text) {
  const std::size_t first = text.find_first_not_of(u' ');
  if (first == std::u16string_view::npos) return std::u16string();
  const std::size_t last = text.find_last_not_of(u' ');
  return std::u16string(text.substr(first, last - first + 1));
}

std::u16string PaddedCommand(std::u16string_view word, int blanks) {
  const std::size_t n = blanks > 0 ? static_cast<std::size_t>(blanks) : 0;
  std::u16string text(n, u' ');
  text.append(word);
  text.append(n, u' ');
  return text;
}

}  // namespace zendra
