// The data folder: its text from the registry value "path", the texts that stand in for it when
// the value cannot be read, and the rule that forms every data file's path.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace abacine {

constexpr char16_t kDataRegistryKey[] = u"Software\\Tarvine\\Abacine";  // under HKEY_LOCAL_MACHINE
constexpr char16_t kDataRegistryValue[] = u"path";
constexpr int32_t kDataDirectoryLength = 49;        // characters, without the terminator
constexpr uint32_t kDataDirectoryValueBytes = 100;  // the size the value is read with
constexpr int32_t kRegistryMoreData = 234;          // ERROR_MORE_DATA
constexpr int32_t kRegistryNotFound = 2;            // ERROR_FILE_NOT_FOUND
constexpr uint32_t kRegistryString = 1;             // REG_SZ
constexpr uint32_t kRegistryExpandString = 2;       // REG_EXPAND_SZ

// Whether a value of this type can name the folder: a string, or one with environment
// variables to expand. A value of any other type counts as missing.
bool IsDataDirectoryType(uint32_t type);

// The text when the key cannot be opened: "error0".
std::u16string DataDirectoryOpenError();

// The text when the value cannot be read: "error2" for kRegistryMoreData, otherwise
// "error1;%X;%d;%s" with the key handle, the returned size and the value name; at most 49
// characters.
std::u16string DataDirectoryQueryError(int32_t status, uint64_t keyHandle, uint32_t returnedSize);

// The folder from the value's bytes as read (UTF-16, low byte first): up to the first
// terminator and at most 49 characters.
std::u16string DataDirectoryFromValue(std::string_view valueBytes);

// directory + "\" + name.
std::u16string DataPath(std::u16string_view directory, std::u16string_view name);

}  // namespace abacine
