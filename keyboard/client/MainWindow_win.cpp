// The client's main window and its private messages.
#include "keyboard/client/MainWindow_win.h"

#include "keyboard/client/ChoiceListWindow_win.h"
#include "keyboard/client/PanelGeometry.h"
#include "keyboard/client/SensorWindow_win.h"
#include "keyboard/common/ErrorBox_win.h"
#include "keyboard/common/KeyboardFonts_win.h"
#include "keyboard/common/Rendezvous_win.h"

namespace zendra {
namespace {

// Runs the client's main window, which lies over the input panel without taking the focus. On
// creation it publishes its handle and message numbers as rendezvous words, so that commands and
// notices of changed settings, font or slides can be posted to it, and then sets up the sensor
// window, choice list, font and slides. MainWindowProc passes each message to a handler working on
// the shared ClientApp. Moves and resizes trigger a raise that keeps the keyboard on top. Settings
// must be loaded before the window is created, because its size comes from them.
constexpr UINT kRaiseMsg = WM_APP + 1;  // the window's own: back above the input panel
constexpr UINT_PTR kRaiseTimer = 1;     // raises once more when the panel has settled
constexpr UINT kRaiseSettleMs = 250;

std::int32_t Width(const ClientApp& app) {
  return KeyboardWidth(app.layoutSettings.keyboardSize);
}

std::int32_t Height(const ClientApp& app) {
  return KeyboardHeight(app.layoutSettings.keyboardSize);
}

// Overwrites the stored handle, so an earlier font must be deleted first. The list window must
// already exist, as the font is passed on to it.
void CreateSlidesFont(ClientApp& app) {
  app.slidesFont = MakeSlidesFont(app.store, app.settings);
  SetChoiceListFont(app.listWindow, app.slidesFont);
}

// Clearing the handle makes a second call harmless.
void DeleteSlidesFont(ClientApp& app) {
  if (app.slidesFont) DeleteObject(app.slidesFont);
  app.slidesFont = nullptr;
}

void LoadSlideFile(ClientApp& app) {
  ErrorBoxSink boxes;
  LoadSlides(app.parser, app.slides, app.store, app.settings.useSlidesFor, boxes);
}

void OnCreate(ClientApp& app, HWND window) {
  // WM_CREATE arrives before CreateWindowExW returns, so the handle is stored here for the calls
  // below that receive only app.
  app.mainWindow = window;
  SetRendezvousWord(kRendezvousClientWindow, WordFromWindow(window));
  SetRendezvousWord(kRendezvousClientCommandMsg, kClientCommandMsg);
  SetRendezvousWord(kRendezvousClientSettingsMsg, kClientSettingsMsg);
  SetRendezvousWord(kRendezvousClientFontMsg, kClientFontMsg);
  SetRendezvousWord(kRendezvousClientSlidesMsg, kClientSlidesMsg);
  CreateSensorWindow(app);
  // Must come before CreateSlidesFont, which hands the font to this window.
  app.listWindow = CreateChoiceListWindow(app.instance);
  CreateSlidesFont(app);
  LoadSlideFile(app);
}

void OnDestroy(ClientApp& app, HWND window) {
  KillTimer(window, kRaiseTimer);
  DeleteSlidesFont(app);
  if (app.listWindow) DestroyWindow(app.listWindow);
  app.listWindow = nullptr;
  FreeSlides(app.slides);
  // The word is cleared only while it still names this window; otherwise the entry of another
  // client window that has registered since would be wiped out.
  if (GetRendezvousWord(kRendezvousClientWindow) == WordFromWindow(window)) {
    SetRendezvousWord(kRendezvousClientWindow, 0);
  }
  app.mainWindow = nullptr;
  PostQuitMessage(0);
}

// The action code is the low 16 bits of wParam and its second value the low 16 bits of lParam;
// higher bits are dropped, so an lParam of 0x00010002 passes 2.
void OnCommand(ClientApp& app, WPARAM wParam, LPARAM lParam) {
  KeyOutput out = OutputOf(app);
  PerformAction(out, static_cast<std::uint16_t>(wParam & 0xFFFF), static_cast<std::uint16_t>(lParam & 0xFFFF));
}

// New options: the panel, the window and the keyboard follow the size and layout.
void OnSettings(ClientApp& app, HWND window) {
  // Comes first because Width and Height below read the reloaded keyboard size.
  LoadClientSettings(app);
  RequestPanelSize(app);
  const POINT origin = MainWindowOrigin();
  SetWindowPos(window, nullptr, origin.x, origin.y, Width(app), Height(app),
               SWP_NOOWNERZORDER | SWP_NOZORDER | SWP_NOACTIVATE);
  InvalidateRect(window, nullptr, TRUE);
  // Created anew rather than resized: SelectLayouts does not notice a new size or side by itself,
  // and window creation is where a forced rebuild belongs.
  DestroySensorWindow(app);
  CreateSensorWindow(app);
}

void OnFont(ClientApp& app) {
  LoadClientSettings(app);
  // The old font goes before the new one is made, since CreateSlidesFont would overwrite the only
  // stored handle to it.
  DeleteSlidesFont(app);
  CreateSlidesFont(app);
}

void OnSlides(ClientApp& app) {
  LoadClientSettings(app);
  // The old slides are released before the new file is loaded into the same object.
  FreeSlides(app.slides);
  LoadSlideFile(app);
}

// The input panel host raises its panel whenever it moves it; the keyboard goes back
// on top once the move that placed it over the panel is over, and once more a moment
// later: under Wine the panel can still come back above the keyboard after both moves.
void KeepAbovePanel(HWND window, const WINDOWPOS& position) {
  const UINT unchanged = SWP_NOMOVE | SWP_NOSIZE;
  // A change of z-order alone is ignored unless the window is being shown. Raise makes just such a
  // change, so without this test every raise would trigger the next one without end.
  if ((position.flags & unchanged) == unchanged && (position.flags & SWP_SHOWWINDOW) == 0) return;
  PostMessageW(window, kRaiseMsg, 0, 0);
  // Setting the same timer again restarts it, so a run of moves ends in one late raise, 250 ms
  // after the last move.
  SetTimer(window, kRaiseTimer, kRaiseSettleMs, nullptr);
}

// Placing it at HWND_TOPMOST again moves it above other topmost windows; SWP_NOACTIVATE leaves the
// focus with the application being typed into.
void Raise(HWND window) {
  SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  ClientApp& app = App();
  switch (message) {
    case WM_CREATE:
      OnCreate(app, window);
      return 0;
    case WM_DESTROY:
      OnDestroy(app, window);
      return 0;
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATE;
    case kRaiseMsg:
      Raise(window);
      return 0;
    case WM_TIMER:
      if (wParam != kRaiseTimer) return DefWindowProcW(window, message, wParam, lParam);
      KillTimer(window, kRaiseTimer);
      Raise(window);
      return 0;
    case WM_WINDOWPOSCHANGED:
      if (reinterpret_cast<const WINDOWPOS*>(lParam)->flags & SWP_HIDEWINDOW) CancelPen(app);
      KeepAbovePanel(window, *reinterpret_cast<const WINDOWPOS*>(lParam));
      return DefWindowProcW(window, message, wParam, lParam);
    case kClientCommandMsg:
      OnCommand(app, wParam, lParam);
      return 0;
    case kClientSettingsMsg:
      OnSettings(app, window);
      return 0;
    case kClientFontMsg:
      OnFont(app);
      return 0;
    case kClientSlidesMsg:
      OnSlides(app);
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

}  // namespace

// May be called more than once: a class that is already registered counts as success.
bool RegisterMainWindowClass(HINSTANCE instance) {
  WNDCLASSW wc{};
  if (GetClassInfoW(instance, kClientWindowClass, &wc)) return true;
  wc.style = CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = MainWindowProc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.lpszClassName = kClientWindowClass;
  return RegisterClassW(&wc) != 0;
}

// The top left corner of the server window in screen coordinates, or 0,0 when that window is not
// found or its rectangle cannot be read.
POINT MainWindowOrigin() {
  POINT origin{0, 0};
  RECT r{};
  HWND server = CheckedWindow(GetRendezvousWord(kRendezvousServerWindow), kServerWindowClass);
  if (server && GetWindowRect(server, &r)) origin = POINT{r.left, r.top};
  return origin;
}

// The class must be registered first. The style lacks WS_VISIBLE, so the caller has to show the
// window, and the result is null on failure.
HWND CreateMainWindow(ClientApp& app) {
  const POINT origin = MainWindowOrigin();
  return CreateWindowExW(WS_EX_NOACTIVATE | WS_EX_TOPMOST | WS_EX_TOOLWINDOW, kClientWindowClass, kClientWindowTitle,
                         WS_POPUP, origin.x, origin.y, Width(app), Height(app), nullptr, nullptr, app.instance,
                         nullptr);
}

// Asks the server window to take the keyboard's size, with the width in WPARAM and the height in
// LPARAM.
void RequestPanelSize(const ClientApp& app) {
  PostThroughBlock(kRendezvousServerWindow, kRendezvousServerResizeMsg, kServerWindowClass,
                   static_cast<WPARAM>(Width(app)), static_cast<LPARAM>(Height(app)));
}

}  // namespace zendra
