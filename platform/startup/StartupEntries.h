// Device start-up entries: programs a device runs once, after its input panel host is
// up. Each entry is a string value under HKEY_LOCAL_MACHINE kStartupKey: the value's
// name names the entry, its data is the command line (the program path in quotes,
// then any arguments). Entries run in the order of their names, ignoring case.
#pragma once

#include <string>
#include <vector>

namespace startup {

inline constexpr char16_t kStartupKey[] = u"Software\\Handheld\\Startup";

struct Entry {
  std::u16string name;
  std::u16string commandLine;
};

// The command lines to run, in order of entry name (ASCII letters compared without
// case, then by the name as stored); entries without a command line are left out.
std::vector<std::u16string> StartupOrder(std::vector<Entry> entries);

}  // namespace startup
