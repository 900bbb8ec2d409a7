// The kept layout pictures: a paint from them has the pixels of a paint that loads every
// picture, and a picture file replaced or removed on disk shows at the next paint. The
// built pictures are copied into a folder of the test's own, registered as the
// installation directory.
#include "keyboard/client/PictureCache_win.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "keyboard/client/LayoutPicture_win.h"
#include "keyboard/client/PanelGeometry.h"
#include "keyboard/client/tests/ClientWindowsSupport_win.h"
#include "keyboard/client/tests/LayoutTestSupport.h"

namespace zendra {
namespace {

using testing_support::BuildAtSize;

constexpr const wchar_t* kSizeFolders[] = {L"small", L"medium", L"large"};
constexpr std::int32_t kSizes[] = {kSizeSmall, kSizeMedium, kSizeLarge};
constexpr LONGLONG kLaterBy = 36000000000LL;  // an hour in file-time units

std::wstring TestRoot() {
  wchar_t temp[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, temp);
  return std::wstring(temp) + L"zendra-picture-cache";
}

std::wstring SizeDir(const std::wstring& root, std::int32_t size) {
  return root + kBitmapsFolder + SizeFolder(static_cast<std::uint32_t>(size));
}

// Calls each(name) for every file of the folder (a pattern like L"dir\\*.png").
template <typename Each>
void ForEachFile(const std::wstring& pattern, Each each) {
  WIN32_FIND_DATAW found{};
  HANDLE search = FindFirstFileW(pattern.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) each(std::wstring(found.cFileName));
  } while (FindNextFileW(search, &found));
  FindClose(search);
}

// The keyboard drawn on a white memory surface of its size, read back as pixels.
std::vector<std::uint32_t> Paint(const LayoutsState& layouts, std::int32_t size, PictureCache* kept) {
  const int w = KeyboardWidth(size), h = KeyboardHeight(size);
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, w, h);
  ReleaseDC(nullptr, screen);
  HGDIOBJ old = SelectObject(dc, bitmap);
  PatBlt(dc, 0, 0, w, h, WHITENESS);
  PaintPanels(dc, layouts, static_cast<std::uint32_t>(size), kept);
  SelectObject(dc, old);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = w;
  info.bmiHeader.biHeight = -h;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  GetDIBits(dc, bitmap, 0, static_cast<UINT>(h), pixels.data(), &info, DIB_RGB_COLORS);
  DeleteObject(bitmap);
  DeleteDC(dc);
  return pixels;
}

class PictureCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = TestRoot();
    CreateDirectoryW(root_.c_str(), nullptr);
    CreateDirectoryW((root_ + L"\\Zendra bitmaps").c_str(), nullptr);
    for (std::size_t i = 0; i < std::size(kSizes); ++i) {
      const std::wstring built = std::wstring(ZENDRA_BITMAPS_DIR) + L"\\" + kSizeFolders[i] + L"\\";
      const std::wstring dir = SizeDir(root_, kSizes[i]);
      CreateDirectoryW(dir.c_str(), nullptr);
      ForEachFile(built + L"*.png",
                  [&](const std::wstring& name) { CopyFileW((built + name).c_str(), (dir + name).c_str(), FALSE); });
    }
    test::SetUserString(kProductKeyPath, kInstallationDirectoryValue, root_);
  }
  void TearDown() override {
    test::SetUserString(kProductKeyPath, kInstallationDirectoryValue, L"");
    for (std::int32_t size : kSizes) {
      const std::wstring dir = SizeDir(root_, size);
      ForEachFile(dir + L"*", [&](const std::wstring& name) { DeleteFileW((dir + name).c_str()); });
      RemoveDirectoryW(dir.c_str());
    }
    RemoveDirectoryW((root_ + L"\\Zendra bitmaps").c_str());
    RemoveDirectoryW(root_.c_str());
  }

  // The picture file of the small keyboard's main grid.
  std::wstring GridFile(const LayoutsState& layouts) const {
    const Panel* grid = PanelOfKind(layouts, kKindMainGrid);
    return SizeDir(root_, kSizeSmall) + wide::toWide(grid->layoutName) + L".png";
  }

  std::wstring root_;
};

TEST_F(PictureCacheTest, APaintFromKeptPicturesHasTheLoadedPaintsPixels) {
  PictureCache kept;
  for (std::int32_t size : kSizes) {
    const LayoutsState layouts = BuildAtSize(size);
    const std::vector<std::uint32_t> loaded = Paint(layouts, size, nullptr);
    EXPECT_EQ(Paint(layouts, size, &kept), loaded) << size;  // decoded into the cache
    EXPECT_EQ(Paint(layouts, size, &kept), loaded) << size;  // drawn from it
    // Only this size's pictures are kept, one per panel.
    EXPECT_EQ(kept.Count(), static_cast<std::size_t>(layouts.panelCount)) << size;
    EXPECT_GT(kept.Bytes(), 0u);
  }
}

TEST_F(PictureCacheTest, AReplacedOrRemovedPictureShowsAtTheNextPaint) {
  const LayoutsState layouts = BuildAtSize(kSizeSmall);
  PictureCache kept;
  const std::vector<std::uint32_t> before = Paint(layouts, kSizeSmall, &kept);
  // Another picture of the grid's size, written over the grid's file with a later time.
  const std::wstring file = GridFile(layouts);
  const std::wstring other = SizeDir(root_, kSizeSmall) + L"CapsNormal.png";
  WIN32_FILE_ATTRIBUTE_DATA old{};
  ASSERT_TRUE(GetFileAttributesExW(file.c_str(), GetFileExInfoStandard, &old));
  ASSERT_TRUE(CopyFileW(other.c_str(), file.c_str(), FALSE));
  ULARGE_INTEGER later{};
  later.LowPart = old.ftLastWriteTime.dwLowDateTime;
  later.HighPart = old.ftLastWriteTime.dwHighDateTime;
  later.QuadPart += kLaterBy;
  const FILETIME written{later.LowPart, later.HighPart};
  HANDLE handle = CreateFileW(file.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(handle, INVALID_HANDLE_VALUE);
  SetFileTime(handle, nullptr, nullptr, &written);
  CloseHandle(handle);
  const std::vector<std::uint32_t> replaced = Paint(layouts, kSizeSmall, &kept);
  EXPECT_NE(replaced, before);
  EXPECT_EQ(replaced, Paint(layouts, kSizeSmall, nullptr));
  // Without the file the grid is drawn from its tables, as a paint that loads does.
  ASSERT_TRUE(DeleteFileW(file.c_str()));
  const std::vector<std::uint32_t> removed = Paint(layouts, kSizeSmall, &kept);
  EXPECT_NE(removed, replaced);
  EXPECT_EQ(removed, Paint(layouts, kSizeSmall, nullptr));
  EXPECT_EQ(kept.Count(), static_cast<std::size_t>(layouts.panelCount - 1));
}

}  // namespace
}  // namespace zendra
