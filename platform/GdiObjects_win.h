// The number of GDI objects this process holds, for tests that look for leaks. The system
// tells it (GetGuiResources) where it keeps count; where it does not (0), the entries of the
// process's GDI handle table that hold an object are counted.
#pragma once

#include <windows.h>

#include <intrin.h>

#include <cstddef>

namespace gdiobjects {

constexpr DWORD kPebOffset = 0x60;                // gs: the process environment block
constexpr std::size_t kHandleTableOffset = 0xF8;  // PEB: the GDI handle table
constexpr int kHandleEntries = 0x10000;
constexpr std::size_t kEntryBytes = 24;
constexpr std::size_t kEntryTypeOffset = 14;  // 0 for a free entry

inline int LiveGdiObjects() {
  if (DWORD counted = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS)) return static_cast<int>(counted);
// GCC 12 takes the intrinsic's segment read for an access into an empty array.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
  auto* peb = reinterpret_cast<const BYTE*>(__readgsqword(kPebOffset));
#pragma GCC diagnostic pop
  const BYTE* table = *reinterpret_cast<const BYTE* const*>(peb + kHandleTableOffset);
  if (!table) return -1;
  int live = 0;
  for (int i = 0; i < kHandleEntries; ++i)
    if (table[i * kEntryBytes + kEntryTypeOffset] != 0) ++live;
  return live;
}

}  // namespace gdiobjects
