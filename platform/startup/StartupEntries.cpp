// The order in which a device runs its start-up entries.
#include "platform/startup/StartupEntries.h"

#include <algorithm>

namespace startup {
namespace {

// StartupOrder sorts with NameBefore, which compares names through Folded and settles ties by the
// stored spelling, then moves out the command lines that are not Blank. Only A to Z are folded, so
// the order does not depend on the locale.
char16_t Folded(char16_t c) {
  return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

bool NameBefore(const Entry& a, const Entry& b) {
  auto less = [](char16_t x, char16_t y) { return Folded(x) < Folded(y); };
  if (std::lexicographical_compare(a.name.begin(), a.name.end(), b.name.begin(), b.name.end(), less)) return true;
  if (std::lexicographical_compare(b.name.begin(), b.name.end(), a.name.begin(), a.name.end(), less)) return false;
  // Reached when the folded names are equal: "Tool" precedes "tool" because 'T' (84) is below 't'
  // (116).
  return a.name < b.name;
}

bool Blank(const std::u16string& text) {
  return std::all_of(text.begin(), text.end(), [](char16_t c) { return c == u' ' || c == u'\t'; });
}

}  // namespace

std::vector<std::u16string> StartupOrder(std::vector<Entry> entries) {
  std::stable_sort(entries.begin(), entries.end(), NameBefore);
  std::vector<std::u16string> lines;
  for (Entry& entry : entries) {
    if (!Blank(entry.commandLine)) lines.push_back(std::move(entry.commandLine));
  }
  return lines;
}

}  // namespace startup
