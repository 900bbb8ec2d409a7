// The units' files in the data folder: the category list and the current category's file,
// read at start-up and when another category is chosen, written when it is left.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "calc/units/UnitsMode.h"

namespace abacine {

// The path of a data file by its name, the data folder asked at each call.
using DataFileNamer = std::function<std::filesystem::path(const std::u16string& name)>;

// The name of list.current; empty when there is none.
std::u16string CurrentCategoryName(const UnitCategories& list);

// False when there is no current category or its file cannot be written.
bool SaveCurrentCategory(UnitsState& units, const DataFileNamer& files);

// Start-up: the category list and its first category.
void LoadUnitFiles(UnitsState& units, const DataFileNamer& files);

// Makes category `item` current: the one left is written first, so that its unit choice
// stays with it. False (nothing changed) for an item out of range.
bool ChooseCategory(UnitsState& units, int32_t item, const DataFileNamer& files);

}  // namespace abacine
