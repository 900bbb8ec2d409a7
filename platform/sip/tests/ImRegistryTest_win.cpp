// Which registry entries are input methods, SipEnumIM's report and stopping rule,
// and the remembered current input method.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sip/ImRegistry_win.h"
#include "platform/sip/InputPanel_win.h"
#include "platform/sip/tests/TestRegistry_win.h"

namespace {

// Drives the registry functions against the machine's real registry, where SetUp adds five test
// classes that differ in marker, library and name. Collect is the callback given to SipEnumIM: it
// copies each entry into g_seen, and g_stopAfter decides when it returns zero. TestEntries then
// narrows g_seen to the fixture's own identifiers, so other installed input methods do not disturb
// the comparison. Both globals outlive a test, which is why SetUp resets them.
std::vector<IMENUMINFO> g_seen;
int g_stopAfter = 0;

int Collect(IMENUMINFO* info) {
  g_seen.push_back(*info);
  // The size is at least 1 here, so a g_stopAfter of 0 never matches and nothing stops; with 1,
  // the first call returns 0.
  return static_cast<int>(g_seen.size()) != g_stopAfter;
}

// The test entries among what was enumerated, by their last class byte.
std::vector<int> TestEntries() {
  std::vector<int> found;
  for (const IMENUMINFO& info : g_seen) {
    // Comparing whole identifiers keeps out a foreign class whose last byte merely happens to be,
    // say, 1.
    CLSID probe = TestClsid(info.clsid.Data4[7]);
    if (IsEqualCLSID(info.clsid, probe)) found.push_back(info.clsid.Data4[7]);
  }
  return found;
}

class ImRegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_seen.clear();
    g_stopAfter = 0;
    reg.Add(TestClsid(1), L"First", L"C:\\ims\\first.dll", L"1");
    reg.Add(TestClsid(2), L"Not marked", L"C:\\ims\\second.dll", nullptr);
    reg.Add(TestClsid(3), L"Marked 0", L"C:\\ims\\third.dll", L"0");
    reg.Add(TestClsid(4), L"No library", nullptr, L"1");
    reg.Add(TestClsid(5), std::wstring(300, L'x'), L"%SystemRoot%\\fifth.dll", L"1");
  }
  TestRegistrations reg;
};

TEST_F(ImRegistryTest, OnlyMarkedClassesWithALibraryAreInputMethods) {
  int count = SipEnumIM(Collect);
  EXPECT_EQ(TestEntries(), (std::vector<int>{1, 5}));
  EXPECT_EQ(count, static_cast<int>(g_seen.size()));
  // Counting only (other programs may register input methods meanwhile).
  EXPECT_GE(SipEnumIM(nullptr), 2);
}

TEST_F(ImRegistryTest, NamesAreKeptAndLongOnesCut) {
  SipEnumIM(Collect);
  int checked = 0;
  for (const IMENUMINFO& info : g_seen) {
    if (IsEqualCLSID(info.clsid, TestClsid(1))) {
      EXPECT_STREQ(info.szName, L"First");
      ++checked;
    }
    if (IsEqualCLSID(info.clsid, TestClsid(5))) {
      EXPECT_EQ(std::wstring(info.szName), std::wstring(MAX_PATH - 1, L'x'));
      ++checked;
    }
  }
  // Without this count the loop would also pass if neither entry had been enumerated.
  EXPECT_EQ(checked, 2);
}

TEST_F(ImRegistryTest, ZeroFromTheCallbackStops) {
  g_stopAfter = 1;
  int count = SipEnumIM(Collect);
  EXPECT_EQ(g_seen.size(), 1u);
  EXPECT_GE(count, 2);  // the count is still of all of them
}

TEST_F(ImRegistryTest, LibraryPathsAreExpanded) {
  imreg::InstalledIm im;
  ASSERT_TRUE(imreg::FindInstalled(TestClsid(5), im));
  EXPECT_EQ(im.path.find(L'%'), std::wstring::npos);
  EXPECT_NE(im.path.find(L"\\fifth.dll"), std::wstring::npos);
  EXPECT_FALSE(imreg::FindInstalled(TestClsid(2), im));
  EXPECT_FALSE(imreg::FindInstalled(TestClsid(9), im));
}

TEST_F(ImRegistryTest, CurrentInputMethodIsRemembered) {
  CLSID saved{};
  bool hadOne = imreg::ReadCurrent(saved);
  // This replaces the stored choice, so an earlier one is read beforehand and written back at the
  // end.
  ASSERT_TRUE(imreg::WriteCurrent(TestClsid(1)));
  CLSID read{};
  ASSERT_TRUE(imreg::ReadCurrent(read));
  EXPECT_TRUE(IsEqualCLSID(read, TestClsid(1)));
  if (hadOne) imreg::WriteCurrent(saved);
}

}  // namespace
