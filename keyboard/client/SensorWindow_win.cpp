// The pen-input window.
#include "keyboard/client/SensorWindow_win.h"

#include <windowsx.h>

#include "keyboard/client/LayoutPicture_win.h"
#include "keyboard/client/PanelGeometry.h"
#include "keyboard/client/WindowEffects_win.h"

namespace zendra {
namespace {

// Runs the pen-input window: creation resets the keyboard state and selects the layouts, painting
// draws them, and button messages drive the pen state machine. All state lives in the one
// ClientApp returned by App(), so the window procedure keeps nothing of its own. The key output
// and pen context are built anew on the stack for each message. Destruction undoes a press in
// progress before it resets the keyboard state again.
void OnCreate(ClientApp& app, HWND window) {
  app.sensorWindow = window;
  KeyOutput out = OutputOf(app);
  ResetKeyboardState(out);
  SelectLayouts(app.layouts, app.keys, app.layoutSettings, 1);  // drawn by the first paint
}

// A pen that was down when the window goes is let go, and its list hidden.
void OnDestroy(ClientApp& app, HWND window) {
  // Must come before the pen state is cleared, because the test reads penDown. Capture held by
  // another window is left alone.
  if (app.pen.penDown && GetCapture() == window) ReleaseCapture();
  app.pen = PenState{};
  HideChoiceList(app.list);
  if (app.listWindow) ShowWindow(app.listWindow, SW_HIDE);
  KeyOutput out = OutputOf(app);
  ResetKeyboardState(out);
  if (app.sensorWindow == window) app.sensorWindow = nullptr;
}

void OnPaint(ClientApp& app, HWND window) {
  PAINTSTRUCT paint{};
  HDC dc = BeginPaint(window, &paint);
  app.paintDc = dc;
  PaintPanels(dc, app.layouts, static_cast<std::uint32_t>(app.layoutSettings.keyboardSize), &app.pictures);
  app.paintDc = nullptr;
  EndPaint(window, &paint);
}

void OnPen(ClientApp& app, UINT message, LPARAM lParam) {
  // The signed macros matter: under capture the pen can leave the window, and a point 5 pixels
  // above it must arrive as y = -5, not 65531. Slide recognition tests for y < 0.
  const std::int32_t x = GET_X_LPARAM(lParam);
  const std::int32_t y = GET_Y_LPARAM(lParam);
  if (message != WM_LBUTTONDOWN && !app.pen.penDown) return;
  KeyOutput out = OutputOf(app);
  PenContext context = PenContextOf(app, out);
  if (message == WM_LBUTTONDOWN) {
    PenDown(context, x, y);
  } else if (message == WM_MOUSEMOVE) {
    PenMove(context, x, y);
  } else {
    PenUp(context, x, y);
  }
}

LRESULT CALLBACK SensorWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  ClientApp& app = App();
  switch (message) {
    case WM_CREATE:
      OnCreate(app, window);
      return 0;
    case WM_DESTROY:
      OnDestroy(app, window);
      return 0;
    case WM_PAINT:
      OnPaint(app, window);
      return 0;
    case WM_ERASEBKGND:
      return 1;  // the paint covers every pixel
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATE;
    case WM_CAPTURECHANGED:
      if (reinterpret_cast<HWND>(lParam) != window) CancelPen(app);
      return 0;
    case WM_LBUTTONDOWN:
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
      OnPen(app, message, lParam);
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

void RegisterSensorClass(HINSTANCE instance) {
  WNDCLASSW wc{};
  if (GetClassInfoW(instance, kSensorWindowClass, &wc)) return;
  wc.style = CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = SensorWindowProc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.lpszClassName = kSensorWindowClass;
  RegisterClassW(&wc);
}

}  // namespace

HWND CreateSensorWindow(ClientApp& app) {
  RegisterSensorClass(app.instance);
  // WM_CREATE is handled inside this call, so app.sensorWindow is already set when it returns. The
  // main window must exist first, as a child window needs a parent.
  return CreateWindowExW(WS_EX_NOACTIVATE, kSensorWindowClass, L"", WS_CHILD | WS_VISIBLE, 0, 0,
                         KeyboardWidth(app.layoutSettings.keyboardSize),
                         KeyboardHeight(app.layoutSettings.keyboardSize), app.mainWindow, nullptr, app.instance,
                         nullptr);
}

void CancelPen(ClientApp& app) {
  if (!app.pen.penDown) return;
  KeyOutput out = OutputOf(app);
  PenContext context = PenContextOf(app, out);
  PenCancel(context);
}

void DestroySensorWindow(ClientApp& app) {
  // WM_DESTROY runs before DestroyWindow returns and clears app.sensorWindow, so a second call
  // does nothing.
  if (app.sensorWindow) DestroyWindow(app.sensorWindow);
}

}  // namespace zendra
