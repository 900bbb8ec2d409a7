// Category list and category files of the units.
#include "calc/units/UnitFiles.h"

namespace abacine {
namespace {

// The record of the current category from its file (every factor 1 without a category);
// the tab's category name follows.
void LoadCurrentCategory(UnitsState& units, const DataFileNamer& files) {
  std::u16string name = CurrentCategoryName(units.list);
  if (name.empty()) {
    units.record = UnitCategory{};
    for (double& f : units.record.factors) f = 1.0;
  } else {
    const std::filesystem::path file = files(CategoryFileName(name));
    // Inspected before loading, with the same size limit as the load, and noted under the path
    // that SaveCurrentCategory later passes to SaveGuarded.
    if (units.guard) NoteFound(*units.guard, file, files::InspectFile(file, kUnitFileBytes, UnitCategoryTakesWhole));
    LoadUnitCategory(file, units.record);
  }
  units.categoryName = name;
}

}  // namespace

std::u16string CurrentCategoryName(const UnitCategories& list) {
  // Covers the empty list too: current is 0 and count is 0, so the name is empty.
  if (list.current < 0 || list.current >= list.count) return {};
  return std::u16string(list.names[list.current]);
}

bool SaveCurrentCategory(UnitsState& units, const DataFileNamer& files) {
  std::u16string name = CurrentCategoryName(units.list);
  // Without a current category there is no file name, so nothing is written.
  if (name.empty()) return false;
  auto save = [&units](const std::filesystem::path& file) { return SaveUnitCategory(file, units.record); };
  const std::filesystem::path file = files(CategoryFileName(name));
  return units.guard ? files::SaveGuarded(*units.guard, file, save) : save(file);
}

void LoadUnitFiles(UnitsState& units, const DataFileNamer& files) {
  LoadUnitList(files(kUnitListFileName), units.list);
  units.list.current = 0;
  LoadCurrentCategory(units, files);
}

bool ChooseCategory(UnitsState& units, int32_t item, const DataFileNamer& files) {
  // Tested before the save, so a refused item leaves files, record and selection as they were.
  if (item < 0 || item >= units.list.count) return false;
  // Must run before current changes, because the file name comes from it: going from item 0 to 2,
  // a later save would write the record of item 0 into the file of item 2.
  SaveCurrentCategory(units, files);
  units.list.current = item;
  LoadCurrentCategory(units, files);
  return true;
}

}  // namespace abacine
