// The rendezvous block in the named shared memory "DurnwellMap", and the windows its
// words name.
#pragma once

#include <windows.h>

#include <cstdint>

#include "keyboard/common/MessageSink.h"
#include "keyboard/common/RendezvousBlock.h"

namespace zendra {

// Window classes of the suite's windows that others post to.
inline constexpr wchar_t kServerWindowClass[] = L"ZendraServerMainWindow";
inline constexpr wchar_t kClientWindowClass[] = L"ZendraClientMainWindow";

// Maps the block once per process (the creator finds it zero-filled). A failure shows
// its box through boxes and is tried again at the next use. True while mapped.
bool OpenRendezvousBlock(MessageSink& boxes);
bool OpenRendezvousBlock();  // failure boxes shown as error boxes

// One word; each first opens the block. 0 (reading) or nothing (writing) while the
// block is not mapped.
std::uint32_t GetRendezvousWord(RendezvousWord word);
void SetRendezvousWord(RendezvousWord word, std::uint32_t value);

// A window handle as the block holds it (32 bits, as window handles are) and back.
std::uint32_t WordFromWindow(HWND window);
HWND WindowFromWord(std::uint32_t word);

// The window a word names, when it is a live window of the class className; otherwise
// null (the word is 0, the window is gone, or it belongs to someone else).
HWND CheckedWindow(std::uint32_t word, const wchar_t* className);

// Posts message (from messageWord) to the window of windowWord, when both are set and
// the window passes CheckedWindow. False when nothing was posted.
bool PostThroughBlock(RendezvousWord windowWord, RendezvousWord messageWord, const wchar_t* className, WPARAM wParam,
                      LPARAM lParam);

}  // namespace zendra
