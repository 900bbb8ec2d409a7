// The Zendra input method's class id as the registry spells it. Scripts read the text
// from the line that defines kZendraClassId.
#pragma once

namespace zendra {

inline constexpr char16_t kZendraClassId[] = u"{95BDB641-772F-11D2-AC6B-204C4F4F5020}";

}  // namespace zendra
