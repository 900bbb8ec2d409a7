// GuidFromText against the system's own reading of the same text.
#include "platform/sip/GuidText_win.h"

#include <objbase.h>

#include <gtest/gtest.h>

#include <cstring>

namespace {

constexpr GUID kMixedCase = com::GuidFromText(u"{95BDB641-772F-11d2-ac6B-204C4F4F5020}");
static_assert(kMixedCase.Data1 == 0x95BDB641 && kMixedCase.Data4[7] == 0x20, "read at compile time");

TEST(GuidText, ReadsAsTheSystemDoes) {
  const char16_t texts[][com::kGuidTextLength + 1] = {
      u"{95BDB641-772F-11D2-AC6B-204C4F4F5020}",
      u"{00000000-0000-0000-0000-000000000000}",
      u"{ffffffff-FFFF-ffff-FFFF-ffffffffffff}",
      u"{01234567-89AB-CDEF-0123-456789abcdef}",
  };
  for (const auto& text : texts) {
    GUID expected{};
    ASSERT_EQ(CLSIDFromString(reinterpret_cast<LPCOLESTR>(text), &expected), NOERROR);
    const GUID read = com::GuidFromText(text);
    EXPECT_EQ(std::memcmp(&read, &expected, sizeof(GUID)), 0);
  }
}

}  // namespace
