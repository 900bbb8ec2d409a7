// The data folder from the registry (read again before every file access) and the
// calculator's files in it.
#include "calc/shell/DataFiles_win.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "calc/engine/CodeRecordFile.h"
#include "calc/engine/MemoryFile.h"
#include "calc/engine/NumberFormat.h"
#include "calc/keypad/DataText.h"
#include "calc/keypad/DynaSkinFile.h"
#include "calc/keypad/SkinRecord.h"
#include "calc/shell/CalculatorSettings.h"
#include "calc/shell/CalculatorState_win.h"
#include "calc/shell/DataDirectory.h"
#include "calc/units/UnitCategory.h"
#include "platform/WideText.h"
#include "platform/files/FileGuard.h"
#include "platform/files/FileIo.h"
#include "platform/shell/MessageBox_win.h"

namespace abacine {
namespace {

// Finds the data folder in the registry, forms file paths from it and moves the calculator's state
// between memory and those files. The formats live twice, in the engine and in the settings
// record: loading copies them to the engine, and both saving and stepping the skin copy them back
// first. At start the code record, memory and function button files are inspected before they are
// loaded, and the file guard keeps the findings. The saves of those three files go through the
// same guard, whose notices are shown to the user in one box.
constexpr std::size_t kLargestDataFile = 1 << 20;  // no data file of the calculator comes near this

void CopyText(wchar_t* buffer, int capacity, const std::u16string& text) {
  wide::toWide(buffer, static_cast<std::size_t>(capacity), text);
}

// The folder with its environment variables expanded; false when that is longer than a
// data folder may be.
bool Expand(std::u16string& folder) {
  wchar_t expanded[kDataDirectoryLength + 1] = {};
  const DWORD needed = ExpandEnvironmentStringsW(wide::wideView(folder), expanded, kDataDirectoryLength + 1);
  // The returned count includes the terminator: 49 characters give 50 and pass, 50 characters give
  // 51 and fail. Zero means the call itself failed. In both cases folder keeps its unexpanded
  // text.
  if (needed == 0 || needed > kDataDirectoryLength + 1) return false;
  folder = wide::fromWide(expanded);
  return true;
}

// The settings record takes the formats as the engine holds them now.
void TakeFormats(CalculatorState& c) {
  const FormatSettings& f = c.engine.format;
  c.settings.calculationPrecision = f.calculationPrecision;
  c.settings.currencyPrecision = f.currencyPrecision;
  c.settings.scientificSetting = f.scientificSetting != 0;
  c.settings.groupingSetting = f.groupingSetting != 0;
  c.settings.decimalComma = f.decimalComma;
}

// The files read at start whose reading the guard follows: the most their readers take and
// whether they take all of it.
struct StartFile {
  const char16_t* name;
  std::size_t limit;
  bool (*takesWhole)(std::string_view bytes);
};
// Drives both the inspection at start and the removal of side files. A file saved through the
// guard needs its entry here, or nothing is noted about it at start.
constexpr StartFile kStartFiles[] = {
    {kCodeRecordFileName, kCodeRecordTextSize * 2, CodeRecordTakesWhole},
    {kMemoryFileName, kMemoryFileBytes, MemoryFileTakesWhole},
    {kDynaSkinFileName, kDynaSkinFileBytes, DynaSkinTakesWhole},
};

constexpr char16_t kDataFileNoticeCaption[] = u"Abacine";

// A save cut short by the end of the process leaves the file whole and its side file beside it.
void RemoveStaleSideFiles() {
  for (const StartFile& f : kStartFiles) files::RemoveSideFile(DataFile(f.name));
  // The settings and unit list files are not in the table, so their side files are removed by
  // name.
  files::RemoveSideFile(DataFile(kSettingsFileName));
  files::RemoveSideFile(DataFile(kUnitListFileName));
}

}  // namespace

bool GetDataDirectory(wchar_t* buffer, int capacity) {
  // Without room for even a terminator nothing may be written, not even an error text.
  if (capacity <= 0) return false;
  buffer[0] = 0;
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, wide::wideView(kDataRegistryKey), 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) {
    CopyText(buffer, capacity, DataDirectoryOpenError());
    return false;
  }
  char value[kDataDirectoryValueBytes] = {};
  DWORD size = kDataDirectoryValueBytes;
  DWORD type = REG_NONE;
  LONG status =
      RegQueryValueExW(key, wide::wideView(kDataRegistryValue), nullptr, &type, reinterpret_cast<BYTE*>(value), &size);
  // A readable value of the wrong type, such as a number, is turned into a failure here, so the
  // buffer gets an "error1" text instead of a folder.
  if (status == ERROR_SUCCESS && !IsDataDirectoryType(type)) status = kRegistryNotFound;
  // When the value is longer than the array, size comes back as the size needed, for example 120
  // against 100 bytes. The smaller of the two keeps the view inside the array.
  std::u16string text = DataDirectoryFromValue(std::string_view(value, std::min<DWORD>(size, sizeof value)));
  // A folder that fails to expand within 49 characters is reported as "error2", like a value too
  // long to read.
  if (status == ERROR_SUCCESS && type == REG_EXPAND_SZ && !Expand(text)) status = kRegistryMoreData;
  if (status == ERROR_SUCCESS)
    CopyText(buffer, capacity, text);
  else
    CopyText(buffer, capacity, DataDirectoryQueryError(status, reinterpret_cast<uintptr_t>(key), size));
  RegCloseKey(key);
  return status == ERROR_SUCCESS;
}

std::wstring DataDirectory() {
  wchar_t directory[kDataDirectoryChars] = {};
  // The result is not checked: after a failed read the error text itself stands as the folder, and
  // paths take the form "error0\name".
  GetDataDirectory(directory, kDataDirectoryChars);
  return std::wstring(directory);
}

std::filesystem::path DataFile(const std::u16string& name) {
  return std::filesystem::path(DataFilePath(name));
}

std::wstring DataFilePath(const std::u16string& name) {
  return wide::toWide(DataPath(wide::fromWide(DataDirectory()), name));
}

std::string ReadFileBytes(const std::wstring& path) {
  std::string bytes;
  // Clearing on failure makes sure that callers see either the whole file or nothing. A missing
  // file and an empty one look the same to them.
  if (!files::ReadFileBytes(path, bytes, kLargestDataFile)) bytes.clear();
  return bytes;
}

void LoadSettingsFile(CalculatorState& c) {
  // The skin records are read first because loading the settings needs the number of skins.
  std::string records = ReadFileBytes(DataFilePath(kSkinRecordFileName));
  LoadSettings(wide::fromWide(DataFilePath(kSettingsFileName)), CountSkinRecords(TextFromFileBytes(records)),
               c.settings);
  FormatSettings& f = c.engine.format;
  f.calculationPrecision = c.settings.calculationPrecision;
  f.currencyPrecision = c.settings.currencyPrecision;
  f.scientificSetting = c.settings.scientificSetting ? 1 : 0;
  f.groupingSetting = c.settings.groupingSetting ? 1 : 0;
  f.decimalComma = c.settings.decimalComma;
  // Runs last, once the fields it works from are set; the units mode also has a say in the working
  // format.
  UpdateWorkingFormat(f, c.engine.unitsMode != 0);
}

bool SaveSettingsFile(CalculatorState& c) {
  // The settings dialog changes only the engine's formats, so without this step the file would get
  // the record's old ones.
  TakeFormats(c);
  return SaveSettings(wide::fromWide(DataFilePath(kSettingsFileName)), c.settings);
}

void StepSettingsSkin(CalculatorState& c, bool forward) {
  // Stepping the skin writes the whole settings file, so the formats must be current here too.
  TakeFormats(c);
  StepSkin(wide::fromWide(DataFilePath(kSettingsFileName)), c.settings, forward);
}

void ReadCurrentSkinRecord(CalculatorState& c) {
  std::string bytes = ReadFileBytes(DataFilePath(kSkinRecordFileName));
  // Relies on the skin count and index in the settings, so the settings must be loaded first, and
  // this must be called again after the index changes.
  ReadSkinRecord(bytes, c.settings.skinCount, c.settings.skinIndex, c.skin);
}

void LoadCalculatorFiles(CalculatorState& c) {
  RemoveStaleSideFiles();
  for (const StartFile& f : kStartFiles) {
    const std::filesystem::path file = DataFile(f.name);
    // Each file is inspected with its reader's own limit and test, so that the guard knows before
    // the first save whether the reader takes all of it.
    files::NoteFound(c.fileGuard, file, files::InspectFile(file, f.limit, f.takesWhole));
  }
  LoadCodeRecord(DataFile(kCodeRecordFileName), c.engine);
  LoadMemories(DataFile(kMemoryFileName), c.engine.memory);
  LoadUnitFiles(c.units, DataFile);
  LoadDynamicButtons(DataFile(kDynaSkinFileName), c.dynamic, c.engine.angleUnit);
}

void SaveCalculatorFiles(CalculatorState& c) {
  files::FileGuard& guard = c.fileGuard;
  // Each writer saves to the path the guard hands it, not to one it forms itself, and returns
  // whether that worked.
  files::SaveGuarded(guard, DataFile(kCodeRecordFileName),
                     [&c](const std::filesystem::path& file) { return SaveCodeRecord(file, c.engine); });
  files::SaveGuarded(guard, DataFile(kMemoryFileName),
                     [&c](const std::filesystem::path& file) { return SaveMemories(file, c.engine.memory); });
  files::SaveGuarded(guard, DataFile(kDynaSkinFileName), [&c](const std::filesystem::path& file) {
    return SaveDynamicButtons(file, c.dynamic, c.engine.angleUnit);
  });
  // The unit category is saved directly, outside the guard, as its file is not among those
  // inspected at start.
  SaveCurrentCategory(c.units, DataFile);
}

void TellDataFileNotices(CalculatorState& c) {
  std::u16string text = files::TakeUnreadNotice(c.fileGuard);
  const std::u16string saved = files::TakeSaveNotice(c.fileGuard);
  // The blank line goes in only between two notices; a single one is shown without it.
  if (!text.empty() && !saved.empty()) text += u"\n\n";
  text += saved;
  if (!text.empty())
    HandheldMessageBox(c.window.mainWindow, wide::wideView(text), wide::wideView(kDataFileNoticeCaption), MB_OK);
}

}  // namespace abacine
