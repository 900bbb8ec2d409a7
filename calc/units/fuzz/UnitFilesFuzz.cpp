// Feeds any bytes to the unit list and category readers as file contents; checks the limits
// of what they read, that the texts they write read back the same, and that every category
// name gives a file name inside the data folder.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "calc/keypad/DataText.h"
#include "calc/units/UnitCategory.h"
#include "calc/units/UnitConversion.h"

namespace {

using namespace abacine;

void CheckList(std::u16string_view text) {
  UnitCategories list{};
  ParseUnitList(text, list);
  if (list.count < 0 || list.count > kMaxCategories) std::abort();
  for (int32_t i = 0; i < list.count; ++i) {
    std::u16string file = CategoryFileName(list.names[i]);
    if (file.find_first_of(u"\\/:") != std::u16string::npos) std::abort();
  }
  UnitCategories back{};
  ParseUnitList(UnitListText(list), back);
  if (UnitListText(back) != UnitListText(list)) std::abort();
}

void CheckCategory(std::u16string_view text) {
  UnitCategory r{};
  ParseUnitCategory(text, r);
  for (int32_t u = 0; u < kMaxUnits; ++u)
    if (!UsableFactor(r.factors[u])) std::abort();
  if (r.inputBox < 0 || r.inputBox > 1 || r.fromUnit < 0 || r.fromUnit >= kMaxUnits) std::abort();
  std::u16string written = UnitCategoryText(r);
  UnitCategory back{};
  ParseUnitCategory(written, back);
  if (UnitCategoryText(back) != written) std::abort();
  if (!UnitCategoryTakesWhole(FileBytesFromText(written))) std::abort();  // never kept as a backup
  Rebase(back, back.toUnit);
  for (int32_t u = 0; u < kMaxUnits; ++u)
    if (!UsableFactor(back.factors[u])) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  std::u16string text = TextFromFileBytes(std::string_view(reinterpret_cast<const char*>(data), size));
  CheckList(text);
  CheckCategory(text);
  return 0;
}
