// The data folder named by the registry and the calculator's files in it: the settings
// file, the skin records, the code record and the memories.
#pragma once

#include <windows.h>

#include <filesystem>
#include <string>

namespace abacine {

struct CalculatorState;

// The longest data folder read from the registry.
constexpr int kDataDirectoryChars = 50;

// Reads "path" of HKEY_LOCAL_MACHINE "Software\Tarvine\Abacine" into buffer; on failure
// the buffer holds the error text ("error0", "error1;...", "error2"). True when read.
bool GetDataDirectory(wchar_t* buffer, int capacity);
// The data folder, read again from the registry.
std::wstring DataDirectory();
// The data folder + "\" + name.
std::wstring DataFilePath(const std::u16string& name);
std::filesystem::path DataFile(const std::u16string& name);

// The whole file as bytes; empty when it cannot be read.
std::string ReadFileBytes(const std::wstring& path);

// Settings file: read into the calculator's state (formats included), written from it.
void LoadSettingsFile(CalculatorState& c);
bool SaveSettingsFile(CalculatorState& c);
// Next or previous skin index, then the settings file is written.
void StepSettingsSkin(CalculatorState& c, bool forward);
// The record of the current skin from the skin record file.
void ReadCurrentSkinRecord(CalculatorState& c);

// Code record, memories, function buttons and unit categories, at start-up and shut-down.
// Files that could not be read are not written over, and files read only in part are kept
// as backups before they are replaced (the calculator's file guard).
void LoadCalculatorFiles(CalculatorState& c);
void SaveCalculatorFiles(CalculatorState& c);
// One message box with what the user has not yet been told about the data files: those that
// could not be read, those kept as backups, the saves that failed. Nothing when all went well.
void TellDataFileNotices(CalculatorState& c);

}  // namespace abacine
