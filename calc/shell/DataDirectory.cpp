// Data folder texts and data file paths.
#include "calc/shell/DataDirectory.h"

#include "calc/keypad/DataText.h"

namespace abacine {
namespace {

// Turns the outcome of a registry read into a single text, either the folder or an error text, and
// joins a folder with a file name. It makes no registry calls itself; the status, type and bytes
// are passed in.
std::u16string Limited(std::u16string text) {
  if (text.size() > kDataDirectoryLength) text.resize(kDataDirectoryLength);
  return text;
}

std::u16string UpperHex(uint64_t value) {
  static const char16_t kDigits[] = u"0123456789ABCDEF";
  std::u16string text;
  // The lowest digit comes first, so each one goes in front: 500 gives 4, F, 1 and ends as "1F4".
  // Testing after the body lets zero still give "0".
  do {
    text.insert(text.begin(), kDigits[value & 0xF]);
    value >>= 4;
  } while (value != 0);
  return text;
}

}  // namespace

std::u16string DataDirectoryOpenError() {
  return u"error0";
}

std::u16string DataDirectoryQueryError(int32_t status, uint64_t keyHandle, uint32_t returnedSize) {
  if (status == kRegistryMoreData) return u"error2";
  const std::string size = std::to_string(returnedSize);
  return Limited(u"error1;" + UpperHex(keyHandle) + u";" + std::u16string(size.begin(), size.end()) + u";" +
                 kDataRegistryValue);
}

bool IsDataDirectoryType(uint32_t type) {
  return type == kRegistryString || type == kRegistryExpandString;
}

std::u16string DataDirectoryFromValue(std::string_view valueBytes) {
  std::u16string text = TextFromFileBytes(valueBytes);
  const size_t end = text.find(u'\0');
  if (end != std::u16string::npos) text.resize(end);
  return Limited(text);
}

std::u16string DataPath(std::u16string_view directory, std::u16string_view name) {
  std::u16string path(directory);
  path += u'\\';
  path += name;
  return path;
}

}  // namespace abacine
