// The calculator's process and main window: start-up with the single-instance test, the
// message loop, the window procedure (a switch over the messages, the commands and the
// timers, each case calling a handler), creation and shut-down.
#include <windows.h>

#include <vector>

#include "calc/engine/Evaluate.h"
#include "calc/shell/MainWindow_win.h"

#include "calc/shell/DataFiles_win.h"
#include "calc/shell/Dialogs_win.h"
#include "calc/shell/Display_win.h"
#include "calc/shell/GroupDialog_win.h"
#include "calc/shell/SingleInstance_win.h"
#include "platform/shell/HandheldScreen_win.h"
#include "platform/shell/MessageBox_win.h"
#include "platform/shell/TemplateDialog_win.h"
#include "resources/abacine/AbacineResources.h"

namespace abacine {
namespace {

// Without a caption or border on this platform, so the client area is the whole screen.
constexpr DWORD kMainWindowStyle = WS_POPUP | WS_VISIBLE | WS_TABSTOP;
// With NOSIZE and NOMOVE the zero position and size passed along are ignored; only the stacking
// order and visibility change.
constexpr UINT kMenuBarHideFlags = SWP_NOSIZE | SWP_NOMOVE | SWP_HIDEWINDOW;
// Fills a new back buffer before its first redraw, so an area the redraw does not paint stays
// visibly red.
constexpr COLORREF kUncovered = RGB(255, 0, 0);
// OnCreate posts this to its own window, which delays the menu bar until messages are being
// dispatched.
constexpr UINT WM_CREATE_MENU_BAR = WM_APP + 1;

void ComputeLayoutFor(CalculatorState& c) {
  c.layout = ComputeLayout(HandheldScreenWidth(), HandheldScreenHeight());
}

// On a larger screen: a movable window whose client is the device area.
HWND CreateDeviceWindow(HINSTANCE instance, const wchar_t* className, const wchar_t* title) {
  RECT r = HandheldScreenRect();
  // The rectangle starts as the client area and grows by the frame of the window style, so the
  // client keeps the device size.
  AdjustWindowRectEx(&r, kDeviceWindowStyle, FALSE, 0);
  HWND window = CreateWindowExW(0, className, title, kDeviceWindowStyle | WS_TABSTOP, r.left, r.top, r.right - r.left,
                                r.bottom - r.top, nullptr, nullptr, instance, nullptr);
  SetDeviceWindow(window);
  return window;
}

// Moves the window only where it is not yet: an unchanged place still costs the window
// manager a round of messages.
void PlaceWindow(HWND window, int x, int y, int width, int height, BOOL repaint) {
  const RECT wanted = HandheldWindowRect(window, RECT{x, y, x + width, y + height});
  RECT now{};
  // A minimised window is moved even if its rectangle matches.
  if (GetWindowRect(window, &now) && EqualRect(&now, &wanted) && !IsIconic(window)) return;
  HandheldMoveWindow(window, x, y, width, height, repaint);
}

void StartCaretTimer(CalculatorState& c, HWND window) {
  // Setting a timer with an id already in use on the window replaces it, so a second call does not
  // make the caret blink twice as fast.
  c.window.caretTimer = SetTimer(window, TIMER_CARET, TimerPeriod(TIMER_CARET), nullptr);
}

// ---- messages ----

// Made once the face is shown: nothing on it needs the bar, which stays hidden.
void CreateMenuBar(CalculatorState& c, HWND window) {
  WindowState& w = c.window;
  // The request is posted, so it can arrive after shut-down has begun. The second test keeps a
  // repeated request from making another bar.
  if (w.shutDown || w.menuBar) return;
  SHMENUBARINFO bar{};
  bar.cbSize = sizeof bar;
  bar.hwndParent = window;
  bar.nToolBarId = IDM_MENUBAR;
  bar.hInstRes = w.instance;
  bar.dwFlags = SHCMBF_HIDDEN;  // never shown on this face
  if (SHCreateMenuBar(&bar)) w.menuBar = bar.hwndMB;
  // Not activated: the face keeps the activation it has by now.
  if (w.menuBar) SetWindowPos(w.menuBar, HWND_BOTTOM, 0, 0, 0, 0, kMenuBarHideFlags | SWP_NOACTIVATE);
}

LRESULT OnCreate(CalculatorState& c, HWND window) {
  WindowState& w = c.window;
  // CreateWindowExW has not returned yet, so the handle is recorded here. The engine's message box
  // and line redraw callbacks read it from the state.
  w.mainWindow = window;
  PostMessageW(window, WM_CREATE_MENU_BAR, 0, 0);
  w.activation = SHACTIVATEINFO{};
  w.activation.cbSize = sizeof w.activation;
  StartCaretTimer(c, window);
  LoadCalculatorFiles(c);
  return 0;
}

// The first paint creates the back buffer and draws the face into it; later paints just copy it.
// BeginPaint and EndPaint run even after shut-down, because an update region left invalid would
// bring WM_PAINT back endlessly.
LRESULT OnPaint(CalculatorState& c, HWND window) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  DrawingState& d = c.drawing;
  if (!c.window.shutDown) {
    if (!d.backBuffer.dc) {
      ComputeLayoutFor(c);
      CreateSurface(d.backBuffer, dc, c.layout.screenWidth, c.layout.screenHeight);
      RECT all{0, 0, c.layout.screenWidth, c.layout.screenHeight};
      HBRUSH red = CreateSolidBrush(kUncovered);
      FillRect(d.backBuffer.dc, &all, red);
      DeleteObject(red);
      RedrawAll(c, dc, window);
    }
    BitBlt(dc, 0, 0, c.layout.screenWidth, c.layout.screenHeight, d.backBuffer.dc, 0, 0, SRCCOPY);
  }
  EndPaint(window, &paint);
  return 0;
}

// The same steps for WM_CLOSE and WM_DESTROY; the second of them finds nothing to do.
LRESULT OnShutDown(CalculatorState& c, HWND window) {
  if (c.window.shutDown) return 0;
  // Set before any of the work below, since destroying the bar can send messages back to this
  // window. From here on painting, redraws, pen input and commands are refused, so none of them
  // touches the released surfaces.
  c.window.shutDown = true;
  WindowState& w = c.window;
  for (const TimerRow& t : kTimers) KillTimer(window, static_cast<UINT_PTR>(t.id));
  if (w.menuBar) {
    SetWindowPos(w.menuBar, HWND_BOTTOM, 0, 0, 0, 0, kMenuBarHideFlags);
    DestroyWindow(w.menuBar);
    w.menuBar = nullptr;
  }
  ReleaseSurface(c.drawing.backBuffer);
  ReleaseSurface(c.drawing.skin);
  ReleaseGroupDialogSurface(c.groupDialog);
  SaveCalculatorFiles(c);
  TellDataFileNotices(c);
  ReleaseDrawing(c);
  // Ends RunMessageLoop with code 0. WM_CLOSE does not go on to DefWindowProcW, so closing ends
  // the program through this message and not through DestroyWindow.
  PostQuitMessage(0);
  return 0;
}

void RunUnitsDialog(CalculatorState& c, HWND window, int id) {
  // Lives on this stack frame and is handed over by address, which holds because the dialog is
  // modal and finishes before the function returns.
  UnitsDialogContext context{c.units, c.engine, c.layout, DataFile, c.drawing.dialogBackground, c.rateTable};
  const LPARAM parameter = reinterpret_cast<LPARAM>(&context);
  if (id == IDM_EDIT_UNIT_VALUE)
    RunDialog(c, IDD_UNIT_VALUE, window, RateEditorDialogProc, parameter);
  else
    RunDialog(c, IDD_UNIT_ITEM, window, UnitItemEditDialogProc, parameter);
  ApplyFullScreen(c, window);
}

// Commands; false for those the window leaves to DefWindowProcW.
bool OnCommand(CalculatorState& c, HWND window, int id) {
  switch (id) {
    case IDM_ABOUT_PICTURE:
      RunDialog(c, IDD_PICTURE, window, PictureDialogProc);
      break;
    case IDM_ASSIGN_BUTTONS:
      // A modal dialog still dispatches the owner's timer messages, so the caret would go on
      // blinking on the face behind it.
      KillTimer(window, TIMER_CARET);
      RunDialog(c, IDD_ASSIGN_BUTTONS, window, GroupDialogProc, reinterpret_cast<LPARAM>(&c.groupDialog));
      StartCaretTimer(c, window);
      // Sent, not posted: MainWindowProc restores the full-screen state and redraws the face
      // before this call returns.
      SendMessageW(window, WM_CALC_REDRAW, 0, 0);
      break;
    case IDM_SETTINGS: {
      FormatSettings kept{};
      RunDialog(c, IDD_SETTINGS, window, SettingsDialogProc, reinterpret_cast<LPARAM>(&kept));
      SendMessageW(window, WM_CALC_REDRAW, 0, 0);
      break;
    }
    case IDM_ABOUT_TEXT:
      RunDialog(c, IDD_TEXT, window, TextDialogProc);
      break;
    case IDM_EDIT_UNIT_VALUE:
    case IDM_ADD_UNIT_ITEM:
      KillTimer(window, TIMER_CARET);
      RunUnitsDialog(c, window, id);
      StartCaretTimer(c, window);
      break;
    default:
      return false;
  }
  // Reached after each handled command, to put the window back over the device area once the
  // dialog has closed. Unknown commands have returned above.
  HandheldMoveWindow(window, 0, 0, c.layout.screenWidth, c.layout.screenHeight, TRUE);
  return true;
}

// The caret has its own handler; other ids go to the keypad with a pen context built for this
// call.
void OnTimer(CalculatorState& c, HWND window, UINT_PTR id) {
  if (id == TIMER_CARET) {
    BlinkCaret(c, window);
    return;
  }
  KeypadContext context = PenContext(c);
  KeypadTimer(context, static_cast<int32_t>(id));
}

void OnRedraw(CalculatorState& c, HWND window) {
  if (c.window.shutDown) return;
  // This runs outside WM_PAINT, so it takes a device context of its own and must release it again.
  HDC dc = GetDC(window);
  RedrawAll(c, dc, window);
  ReleaseDC(window, dc);
}

// Shift, Ctrl and Alt alone arrive as keys of their own before the key they modify
// (Ctrl before the A of Ctrl+A); they are not keys that end the program.
bool IsModifierKey(WPARAM key) {
  switch (key) {
    case VK_SHIFT:
    case VK_CONTROL:
    case VK_MENU:
    case VK_LSHIFT:
    case VK_RSHIFT:
    case VK_LCONTROL:
    case VK_RCONTROL:
    case VK_LMENU:
    case VK_RMENU:
    case VK_LWIN:
    case VK_RWIN:
      return true;
    default:
      return false;
  }
}

int32_t PenX(LPARAM lParam) {
  return static_cast<int32_t>(LOWORD(lParam));
}
int32_t PenY(LPARAM lParam) {
  return static_cast<int32_t>(HIWORD(lParam));
}

// The engine's message boxes and line redraws, on the main window; the context is the state.
void ShowEngineMessageBox(void* context, const char16_t* text, const char16_t* caption) {
  // wchar_t has 16 bits on Windows, like char16_t, so the engine's text can be passed on without
  // conversion.
  HandheldMessageBox(static_cast<CalculatorState*>(context)->window.mainWindow, reinterpret_cast<const wchar_t*>(text),
                     reinterpret_cast<const wchar_t*>(caption), MB_OK);
}

void RedrawEngineLine(void* context) {
  CalculatorState& c = *static_cast<CalculatorState*>(context);
  RedrawInputLine(c, c.window.mainWindow);
}

// The pen messages, once the files are not yet saved.
void OnPen(CalculatorState& c, UINT message, LPARAM lParam) {
  if (c.window.shutDown) return;
  KeypadContext context = PenContext(c);
  const int32_t x = PenX(lParam), y = PenY(lParam);
  if (message == WM_LBUTTONDOWN)
    PenDown(context, x, y);
  else if (message == WM_LBUTTONUP)
    PenUp(context, x, y);
  else if (WantsPenMove(context))
    PenMove(context, x, y);
}

}  // namespace

// Runs again on activation, commands and redraw requests, so it is called often; PlaceWindow skips
// the move when the window is already in place.
void ApplyFullScreen(const CalculatorState& c, HWND window) {
  SHFullScreen(window, SHFS_HIDETASKBAR);
  SHFullScreen(window, SHFS_HIDESIPBUTTON);
  SHFullScreen(window, SHFS_HIDESTARTICON);
  const Rect& r = c.layout.windowRect;
  PlaceWindow(window, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
}

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  CalculatorState& c = Calculator();
  // The full-screen state is restored before the message is handled, so a dialog or redraw starts
  // from the right placement.
  if ((message == WM_COMMAND || message == WM_CALC_REDRAW) && !c.window.shutDown) ApplyFullScreen(c, window);
  switch (message) {
    case WM_CREATE:
      return OnCreate(c, window);
    case WM_DESTROY:
    case WM_CLOSE:
      return OnShutDown(c, window);
    case WM_ACTIVATE:
      // Works on the same activation record as WM_SETTINGCHANGE; OnCreate clears it and sets its
      // size, which the shell functions need.
      SHHandleWMActivate(window, wParam, lParam, &c.window.activation, 0);
      if (!c.window.shutDown) ApplyFullScreen(c, window);
      return 0;
    case WM_PAINT:
      return OnPaint(c, window);
    case WM_SETTINGCHANGE:
      SHHandleWMSettingChange(window, wParam, lParam, &c.window.activation);
      return 0;
    case WM_KEYDOWN:
      // Keys in the accelerator table become commands in RunMessageLoop and do not arrive here.
      // Any other key except a modifier closes the calculator, with the files saved before
      // SendMessageW returns.
      if (!IsModifierKey(wParam)) SendMessageW(window, WM_CLOSE, 0, 0);
      return 0;
    case WM_COMMAND:
      if (c.window.shutDown || OnCommand(c, window, LOWORD(wParam))) return 0;  // no dialogs after the files are saved
      break;
    case WM_TIMER:
      OnTimer(c, window, wParam);
      return 0;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
      OnPen(c, message, lParam);
      return 0;
    case WM_CALC_REDRAW:
      OnRedraw(c, window);
      return 0;
    case WM_CREATE_MENU_BAR:
      CreateMenuBar(c, window);
      return 0;
    default:
      break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

// The template's font grows with the text on the large screens, and with it every size
// the template gives in dialog units.
INT_PTR RunDialog(const CalculatorState& c, int templateId, HWND owner, DLGPROC procedure, LPARAM parameter) {
  const int32_t screenHeight = c.layout.screenHeight;
  return dialogs::RunTemplateDialog(
      c.window.instance, templateId, owner, procedure, parameter,
      [screenHeight](uint16_t size) { return static_cast<uint16_t>(ScaleText(size, screenHeight)); });
}

HWND CreateMainWindow(CalculatorState& c, HINSTANCE instance, int showCommand) {
  // Null here also stands for an instance that is already running. RunCalculator then leaves
  // without entering the message loop.
  if (BringRunningCalculatorForward(instance)) return nullptr;
  wchar_t className[kResourceTextChars] = {};
  wchar_t title[kResourceTextChars] = {};
  LoadStringW(instance, IDS_CLASS, className, kResourceTextChars);
  LoadStringW(instance, OnHandheldScreen() ? IDS_TITLE : IDS_WINDOW_CAPTION, title, kResourceTextChars);
  WNDCLASSW windowClass{};
  windowClass.style = CS_HREDRAW | CS_VREDRAW;
  windowClass.lpfnWndProc = MainWindowProc;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(IDI_ABACINE));
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  windowClass.lpszClassName = className;
  // The result is not tested here: without a registered class the window creation below fails and
  // the function returns null.
  RegisterClassW(&windowClass);
  HWND window = OnHandheldScreen()
                    ? CreateWindowExW(0, className, title, kMainWindowStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                                      CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance, nullptr)
                    : CreateDeviceWindow(instance, className, title);
  if (!window) return nullptr;
  // Must come before ApplyFullScreen, which places the window from the layout's windowRect.
  // WM_CREATE has already been handled by now, so the data files are loaded.
  ComputeLayoutFor(c);
  ApplyFullScreen(c, window);
  PlaceWindow(window, 0, 0, c.layout.screenWidth, c.layout.screenHeight, FALSE);
  const RECT place = HandheldWindowRect(window, RECT{0, 0, c.layout.screenWidth, c.layout.screenHeight});
  SetWindowPos(window, HandheldTopLayer(), place.left, place.top, place.right - place.left, place.bottom - place.top,
               SWP_SHOWWINDOW);
  ShowWindow(window, showCommand);
  // Paints at once instead of waiting for the message loop, so the face is drawn before the
  // function returns.
  UpdateWindow(window);
  return window;
}

int RunMessageLoop(HINSTANCE instance) {
  HACCEL accelerators = LoadAcceleratorsW(instance, MAKEINTRESOURCEW(IDA_ABACINE));
  MSG msg{};
  // GetMessageW gives 0 for WM_QUIT and -1 for an error; the comparison ends the loop on both.
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    // A translated key has already been delivered as a command, so dispatching it too would handle
    // it twice.
    if (TranslateAcceleratorW(msg.hwnd, accelerators, &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return static_cast<int>(msg.wParam);
}

// Must run before the window is created, because WM_CREATE loads the data files on top of these
// defaults.
void ResetCalculator(CalculatorState& c, HINSTANCE instance) {
  c.skin = DefaultSkinRecord();
  ResetEngine(c.engine);
  // Set after ResetEngine so that the reset cannot overwrite them. The state's own address is the
  // context that both callbacks cast back.
  c.engine.callbacks = EngineCallbacks{&c, ShowEngineMessageBox, RedrawEngineLine};
  BuiltInDynamicButtons(c.dynamic);
  ResetPenState(c.pen);
  c.window.instance = instance;
  c.window.shutDown = false;
  c.fileGuard = files::FileGuard{};
  // Points into the same state object, which therefore has to stay at its address.
  c.units.guard = &c.fileGuard;
}

// Claims the single instance first, then resets the state, creates the window and runs the loop.
// The claim is held until the loop has ended, and so until shut-down has saved the files. A
// refused claim or a failed window gives exit code 0.
int RunCalculator(HINSTANCE instance, int showCommand) {
  HANDLE running = ClaimCalculatorInstance(instance);  // released when the process ends
  if (!running) return 0;
  CalculatorState& c = Calculator();
  ResetCalculator(c, instance);
  int code = 0;
  if (CreateMainWindow(c, instance, showCommand)) {
    TellDataFileNotices(c);
    code = RunMessageLoop(instance);
  }
  ReleaseMutex(running);
  CloseHandle(running);
  return code;
}

}  // namespace abacine
