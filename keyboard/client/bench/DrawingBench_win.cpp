// Drawing figures of the keyboard on an off-screen context: a full paint of every
// panel and one pressed-key inversion, each against one copy of the whole keyboard.
#include <windows.h>

#include <objbase.h>

#include "keyboard/client/ClientApp_win.h"
#include "keyboard/client/LayoutPicture_win.h"
#include "keyboard/client/PanelGeometry.h"
#include "keyboard/client/bench/BenchReport_win.h"

namespace zendra::bench {
namespace {

// MeasureDrawing runs MeasureSize for each keyboard size on the shared ClientApp. Each pass
// selects the layouts for that size, times a copy of the whole keyboard as the unit, and gives the
// paints and the key inversion as multiples of it. The paint is timed without a picture cache,
// again with COM held on the thread, and then from a filled PictureCache, so comparing them shows
// what loading costs. The order matters: the first paint and load figures must be taken before
// this code initialises COM.
constexpr int kRuns = 21;           // medians of this many samples
// At 0.05 ms a call, 200 calls make a 10 ms sample, long enough that reading the clock hardly
// counts.
constexpr int kCheapRepeats = 200;  // operations per sample for the quick ones
constexpr std::int32_t kSizes[] = {kSizeSmall, kSizeMedium, kSizeLarge};
constexpr char16_t kPressedLetter = u'a';
constexpr double kBytesPerKilobyte = 1024;

// An off-screen bitmap of the screen's format selected into a memory context.
struct OffScreen {
  HDC dc = nullptr;
  HBITMAP bitmap = nullptr;
  // Stays null unless both the context and the bitmap were made and the selection worked, so ok()
  // tests only this.
  HGDIOBJ old = nullptr;
  OffScreen(int w, int h) {
    HDC screen = GetDC(nullptr);
    dc = CreateCompatibleDC(screen);
    // Made compatible with the screen, not with dc: a new memory context holds a monochrome
    // bitmap, so dc would yield a monochrome one.
    bitmap = CreateCompatibleBitmap(screen, w, h);
    ReleaseDC(nullptr, screen);
    if (dc && bitmap) old = SelectObject(dc, bitmap);
    PatBlt(dc, 0, 0, w, h, WHITENESS);
  }
  OffScreen(const OffScreen&) = delete;
  OffScreen& operator=(const OffScreen&) = delete;
  ~OffScreen() {
    // The bitmap must leave the context first, because DeleteObject fails on one that is still
    // selected.
    if (old) SelectObject(dc, old);
    if (bitmap) DeleteObject(bitmap);
    if (dc) DeleteDC(dc);
  }
  bool ok() const { return old != nullptr; }
};

// Median milliseconds of one call of step, timed over repeats calls a sample.
template <typename Step>
double TimeEach(int repeats, Step step) {
  std::vector<double> samples;
  for (int run = 0; run < kRuns; ++run) {
    const Clock::time_point t0 = Clock::now();
    for (int i = 0; i < repeats; ++i) step();
    // GDI may batch calls, so flushing inside the timed span charges queued drawing to the sample
    // that issued it.
    GdiFlush();
    samples.push_back(Milliseconds(t0, Clock::now()) / repeats);
  }
  return Median(samples);
}

// Cells are numbered row by row: with 10 columns, cell 12 is row 1, column 2. A character the
// panel lacks gives 0, the same as a match in the first cell.
std::int32_t CellOf(const Panel& panel, char16_t character) {
  for (std::int32_t cell = 0; cell < panel.rows * panel.columns; ++cell) {
    if (panel.mapA[cell] == character) return cell;
  }
  return 0;
}

void MeasureSize(Report& report, ClientApp& app, std::int32_t size) {
  app.layoutSettings.keyboardSize = size;
  app.keys = KeyboardState{};
  app.layouts = LayoutsState{};
  SelectLayouts(app.layouts, app.keys, app.layoutSettings, 1);
  const int w = KeyboardWidth(size), h = KeyboardHeight(size);
  OffScreen target(w, h), source(w, h);
  if (!target.ok() || !source.ok()) {
    report.Line("size %d: no off-screen bitmap", size);
    return;
  }
  const auto size32 = static_cast<std::uint32_t>(size);
  int pictures = 0;
  for (std::int32_t i = 0; i < app.layouts.panelCount; ++i) {
    HBITMAP picture = LoadLayoutPicture(size32, app.layouts.panels[i].layoutName);
    if (picture) ++pictures;
    DeleteObject(picture);
  }
  const double blit = TimeEach(kCheapRepeats, [&] { BitBlt(target.dc, 0, 0, w, h, source.dc, 0, 0, SRCCOPY); });
  const double paint = TimeEach(1, [&] { PaintPanels(target.dc, app.layouts, size32, nullptr); });
  const double loads = TimeEach(1, [&] {
    for (std::int32_t i = 0; i < app.layouts.panelCount; ++i) {
      DeleteObject(LoadLayoutPicture(size32, app.layouts.panels[i].layoutName));
    }
  });
  // The same loads with COM kept on this thread, so the decoder stays loaded between them.
  const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  const double comLoads = TimeEach(1, [&] {
    for (std::int32_t i = 0; i < app.layouts.panelCount; ++i) {
      DeleteObject(LoadLayoutPicture(size32, app.layouts.panels[i].layoutName));
    }
  });
  const double comPaint = TimeEach(1, [&] { PaintPanels(target.dc, app.layouts, size32, nullptr); });
  // As the keyboard paints: the pictures kept from the first paint, each file's time checked.
  PictureCache kept;
  PaintPanels(target.dc, app.layouts, size32, &kept);
  const double keptPaint = TimeEach(1, [&] { PaintPanels(target.dc, app.layouts, size32, &kept); });
  const std::wstring dir = InstallationDirectory();
  const double dirRead = TimeEach(1, [&] { InstallationDirectory(); });
  const double checks = TimeEach(1, [&] {
    for (std::int32_t i = 0; i < app.layouts.panelCount; ++i) kept.Find(dir, size32, app.layouts.panels[i].layoutName);
  });
  const auto copyAll = [&] {
    for (std::int32_t i = 0; i < app.layouts.panelCount; ++i) {
      const Panel& panel = app.layouts.panels[i];
      if (HDC picture = kept.Find(dir, size32, panel.layoutName)) CopyPictureFrom(target.dc, panel, picture);
    }
  };
  // copyAll also calls Find for each picture, so that share is taken off: 1.5 ms with 0.4 ms of
  // checks leaves 1.1 ms. The two medians are measured separately, so a very small result can come
  // out negative.
  const double copies = TimeEach(1, copyAll) - checks;
  // S_FALSE, for COM already initialised on this thread, counts as success and must be balanced
  // too; a failed CoInitializeEx must not be.
  if (SUCCEEDED(com)) CoUninitialize();
  const Panel* grid = PanelOfKind(app.layouts, kKindMainGrid);
  const std::int32_t cell = grid ? CellOf(*grid, kPressedLetter) : 0;
  const double invert = grid ? TimeEach(kCheapRepeats, [&] { InvertKeyRect(target.dc, *grid, cell); }) : 0.0;
  report.Line("drawing %dx%d (size %d, %d panels, %d pictures): one blit %.4f ms", w, h, size, app.layouts.panelCount,
              pictures, blit);
  // With a blit of 0.05 ms, a 1 ms paint reads as 20.0 blits; a blit measured as zero gives 0.0
  // instead of a division by zero.
  report.Line("  full paint %.3f ms = %.1f blits (picture loads %.3f ms of it)", paint, blit > 0 ? paint / blit : 0.0,
              loads);
  report.Line("  with COM kept on the thread: full paint %.3f ms = %.1f blits (picture loads %.3f ms)", comPaint,
              blit > 0 ? comPaint / blit : 0.0, comLoads);
  report.Line("  pressed-key inversion %.4f ms = %.2f blits", invert, blit > 0 ? invert / blit : 0.0);
  const double kilobytes = static_cast<double>(kept.Bytes()) / kBytesPerKilobyte;
  report.Line("  from the kept pictures: full paint %.3f ms = %.1f blits; %zu pictures kept, %.1f KB", keptPaint,
              blit > 0 ? keptPaint / blit : 0.0, kept.Count(), kilobytes);
  report.Line(
      "    of it: the installation directory read %.3f ms, the pictures' file checks %.3f ms, the copies %.3f ms",
      dirRead, checks, copies);
  // The strings Format returns live until the end of this statement, so their c_str() pointers
  // stay valid throughout Row.
  report.Row(Format("keyboard paint, %dx%d keyboard: full paint / one blit", w, h).c_str(),
             Format("%.3f / %.4f ms, pictures kept %.0f KB", keptPaint, blit, kilobytes).c_str(),
             blit > 0 ? keptPaint / blit : 0.0, "≤ 20");
}

}  // namespace

void MeasureDrawing(Report& report) {
  ClientApp& app = App();
  LoadClientSettings(app);
  const std::int32_t stored = app.layoutSettings.keyboardSize;
  for (std::int32_t size : kSizes) MeasureSize(report, app, size);
  // Only the size is put back; the keys and layouts in the shared app stay as the last pass left
  // them.
  app.layoutSettings.keyboardSize = stored;
}

}  // namespace zendra::bench
