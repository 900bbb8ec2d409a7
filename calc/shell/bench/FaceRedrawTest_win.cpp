// The full redraw keeps fonts, fitted sizes and surfaces across redraws: every fixed face
// must come out pixel for pixel as a new window with nothing measured draws it, also after
// all the other faces were drawn in between.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "calc/shell/CalculatorWindow_win.h"
#include "calc/shell/bench/FaceStates_win.h"

namespace abacine {
namespace {

namespace fs = std::filesystem;

constexpr wchar_t kDataKey[] = L"Software\\Tarvine\\Abacine";
constexpr wchar_t kDataValue[] = L"path";

// A Linux path as Wine's Z: drive shows it.
fs::path WinePath(const char* unixPath) {
  std::wstring path = L"Z:";
  for (const char* p = unixPath; *p; ++p) path += *p == '/' ? L'\\' : static_cast<wchar_t>(*p);
  return fs::path(path);
}

// A copy of the installed data folder, named by the registry value "path" for the test.
class FaceRedrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    folder = fs::path(temp) / (L"abacine-faces-" + std::to_wstring(GetCurrentProcessId()));
    fs::remove_all(folder);
    fs::copy(WinePath(ABACINE_DATA_DIR), folder, fs::copy_options::recursive);
    ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, kDataKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    DWORD size = sizeof saved;
    hadValue =
        RegQueryValueExW(key, kDataValue, nullptr, nullptr, reinterpret_cast<BYTE*>(saved), &size) == ERROR_SUCCESS;
    savedSize = size;
    std::wstring path = folder.wstring();
    ASSERT_EQ(RegSetValueExW(key, kDataValue, 0, REG_SZ, reinterpret_cast<const BYTE*>(path.c_str()),
                             static_cast<DWORD>((path.size() + 1) * sizeof(wchar_t))),
              ERROR_SUCCESS);
  }

  void TearDown() override {
    CloseWindow();
    if (key) {
      if (hadValue)
        RegSetValueExW(key, kDataValue, 0, REG_SZ, reinterpret_cast<const BYTE*>(saved), savedSize);
      else
        RegDeleteValueW(key, kDataValue);
      RegCloseKey(key);
    }
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }

  // A main window laid out for a device screen of width x height at its top-left: the
  // test desktop is larger than any device.
  void OpenWindow(int width, int height) {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    ResetCalculator(instance);
    window = CreateMainWindow(instance, SW_SHOW);
    ASSERT_NE(window, nullptr);
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
    ReleaseDrawing();
    CalculatorState& c = Calculator();
    c.layout = ComputeLayout(width, height);
    HDC dc = GetDC(window);
    CreateSurface(c.drawing.backBuffer, dc, width, height);
    ReleaseDC(window, dc);
  }

  // Closing releases the surfaces and every kept font.
  void CloseWindow() {
    if (!window) return;
    ResetFace(window);
    SendMessageW(window, WM_CLOSE, 0, 0);
    if (IsWindow(window)) DestroyWindow(window);
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    }
    window = nullptr;
  }

  fs::path folder;
  HKEY key = nullptr;
  bool hadValue = false;
  wchar_t saved[MAX_PATH] = {};
  DWORD savedSize = 0;
  HWND window = nullptr;
};

TEST_F(FaceRedrawTest, EveryFaceIsDrawnAsByANewWindowAfterAllTheOthers) {
  struct Screen {
    int width, height;
  } screens[] = {{240, 320}, {240, 240}};
  const std::vector<FaceState>& faces = FaceStates();
  for (const Screen& screen : screens) {
    SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height);
    std::vector<std::vector<uint32_t>> fresh;
    for (const FaceState& face : faces) {
      OpenWindow(screen.width, screen.height);
      face.apply(window);
      Calculator().drawing.resultFit = ResultFitMemo{};  // nothing measured before
      fresh.push_back(RenderFace(window));
      CloseWindow();
    }
    // The faces are mostly unlike, so the comparison can fail.
    std::vector<std::vector<uint32_t>> distinct;
    for (const std::vector<uint32_t>& f : fresh)
      if (std::find(distinct.begin(), distinct.end(), f) == distinct.end()) distinct.push_back(f);
    EXPECT_GT(distinct.size(), faces.size() - 3);

    OpenWindow(screen.width, screen.height);
    for (int round = 0; round < 2; ++round) {
      for (std::size_t i = faces.size(); i-- > 0;) {
        SCOPED_TRACE(faces[i].name);
        faces[i].apply(window);
        std::vector<uint32_t> again = RenderFace(window);
        ASSERT_EQ(again.size(), fresh[i].size());
        std::size_t differ = 0;
        for (std::size_t p = 0; p < again.size(); ++p) differ += again[p] != fresh[i][p];
        EXPECT_EQ(differ, 0u) << "pixels differ in round " << round;
      }
    }
    CloseWindow();
  }
}

}  // namespace
}  // namespace abacine
