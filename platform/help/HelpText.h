// Text of a help file: from bytes to UTF-16, character references, paths.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace help {

// Decodes a file's bytes: UTF-16 (either order) or UTF-8 with a byte-order mark,
// otherwise UTF-8 when the bytes are valid UTF-8, otherwise Windows-1252.
std::u16string DecodeFileText(std::string_view bytes);

// Appends the character of a reference between '&' and ';' ("amp", "#233",
// "#x20AC") to out; false when the reference is unknown.
bool AppendCharacterReference(std::u16string_view name, std::u16string& out);

// The document named on the viewer's command line. The command line may start with
// the program's own name (as on the desktop) or be the document name alone.
std::u16string DocumentArgument(std::u16string_view commandLine, std::u16string_view programName);

// Splits "file.htm#anchor" into the file and the anchor (without '#').
void SplitFragment(std::u16string_view reference, std::u16string& file, std::u16string& anchor);

// True for "C:\x", "\x", "\\server\x" and "/x".
bool IsAbsolutePath(std::u16string_view path);

// folder + '\' + name, unless name is absolute.
std::u16string ResolvePath(std::u16string_view folder, std::u16string_view name);

// The folder part of a path (up to the last '\' or '/'), empty when there is none.
std::u16string FolderOf(std::u16string_view path);

}  // namespace help
