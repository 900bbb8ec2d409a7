// The full redraw keeps fonts, fitted sizes, surfaces and the last composed face across
// redraws: every fixed face must come out pixel for pixel as a new window with nothing
// measured draws it, also after all the other faces were drawn in between, and a face
// copied from the kept one as the full drawing of it.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "calc/shell/CalculatorState_win.h"
#include "calc/shell/Display_win.h"
#include "calc/shell/KeptFace_win.h"
#include "calc/shell/MainWindow_win.h"
#include "calc/shell/Skin_win.h"
#include "calc/shell/bench/FaceStates_win.h"
#include "calc/shell/tests/TestDataFolder_win.h"

namespace abacine {
namespace {

namespace fs = std::filesystem;

struct Screen {
  int width, height;
};
// Every screen class the calculator lays out.
constexpr Screen kScreens[] = {{240, 320}, {240, 240}, {320, 240}, {480, 640}, {640, 480}};

std::size_t DifferentPixels(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
  if (a.size() != b.size()) return a.size() + b.size();
  std::size_t differ = 0;
  for (std::size_t p = 0; p < a.size(); ++p) differ += a[p] != b[p];
  return differ;
}

// A copy of the installed data folder, named by the registry value "path" for the test.
class FaceRedrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = MakeTempFolder(L"abacine-faces");
    fs::copy(WinePath(ABACINE_DATA_DIR), folder, fs::copy_options::recursive);
    ASSERT_TRUE(dataPath.Point(folder));
  }

  void TearDown() override {
    CloseWindow();
    dataPath.Restore();
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }

  // A main window laid out for a device screen of width x height at its top-left: the
  // test desktop is larger than any device.
  void OpenWindow(int width, int height) {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    ResetCalculator(Calculator(), instance);
    window = CreateMainWindow(Calculator(), instance, SW_SHOW);
    ASSERT_NE(window, nullptr);
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
    ReleaseDrawing(Calculator());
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
  DataPathOverride dataPath;
  HWND window = nullptr;
};

TEST_F(FaceRedrawTest, EveryFaceIsDrawnAsByANewWindowAfterAllTheOthers) {
  const std::vector<FaceState>& faces = FaceStates();
  for (const Screen& screen : kScreens) {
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
        EXPECT_EQ(DifferentPixels(RenderFace(window), fresh[i]), 0u) << "pixels differ in round " << round;
      }
    }
    CloseWindow();
  }
}

// Each face after another one, then again unchanged (copied from the kept face), equals
// the face drawn in full with nothing kept.
void ExpectKeptFacesAsDrawn(HWND window, const std::vector<FaceState>& faces) {
  for (const FaceState& face : faces) {
    SCOPED_TRACE(face.name);
    face.apply(window);
    std::vector<uint32_t> changed = RenderFace(window);
    std::vector<uint32_t> unchanged = RenderFace(window);
    ForgetKeptFace(Calculator());
    std::vector<uint32_t> drawn = RenderFace(window);
    EXPECT_EQ(DifferentPixels(changed, drawn), 0u) << "after the face before";
    EXPECT_EQ(DifferentPixels(unchanged, drawn), 0u) << "copied from the kept face";
  }
}

TEST_F(FaceRedrawTest, AKeptFaceIsTheFaceDrawnInFull) {
  const std::vector<FaceState>& faces = FaceStates();
  for (const Screen& screen : kScreens) {
    SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height);
    OpenWindow(screen.width, screen.height);
    ExpectKeptFacesAsDrawn(window, faces);
    CloseWindow();
  }
}

TEST_F(FaceRedrawTest, ASkinSwitchOrANewScreenSizeIsNeverCopiedFromTheKeptFace) {
  const std::vector<FaceState>& faces = FaceStates();
  OpenWindow(240, 320);
  faces[0].apply(window);
  const std::vector<uint32_t> first = RenderFace(window);
  StepSkin(Calculator(), window, true);
  const std::vector<uint32_t> next = RenderFace(window);
  EXPECT_GT(DifferentPixels(next, first), 0u);
  ExpectKeptFacesAsDrawn(window, faces);
  StepSkin(Calculator(), window, false);
  faces[0].apply(window);
  EXPECT_EQ(DifferentPixels(RenderFace(window), first), 0u);

  // The same state laid out for another screen (the back buffer stays as large).
  CalculatorState& c = Calculator();
  c.layout = ComputeLayout(240, 240);
  std::vector<uint32_t> smaller = RenderFace(window);
  ForgetKeptFace(Calculator());
  EXPECT_EQ(smaller.size(), 240u * 240u);
  EXPECT_EQ(DifferentPixels(smaller, RenderFace(window)), 0u);
  CloseWindow();
}

}  // namespace
}  // namespace abacine
