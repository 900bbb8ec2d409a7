// The input panel host in this process with a recording input method: the call
// sequence a host owes an input method, panel placement, the requests of the
// input panel functions, setting-change notices and key delivery.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/host/Host_win.h"
#include "platform/shell/HandheldShell_win.h"
#include "platform/sip/InputPanel_win.h"
#include "platform/sip/tests/TestRegistry_win.h"

namespace host {
namespace {

// Records what the host calls; can ask for a panel rectangle when it gets the callback.
class FakeIm final : public IInputMethod {
 public:
  virtual ~FakeIm() = default;
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override {
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IInputMethod)) {
      *ppv = this;
      AddRef();
      return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(++refs); }
  ULONG STDMETHODCALLTYPE Release() override { return static_cast<ULONG>(--refs); }
  HRESULT STDMETHODCALLTYPE Select(HWND hwndSip) override {
    calls.push_back("Select");
    selectedWindow = hwndSip;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Deselect() override { return Record("Deselect"); }
  HRESULT STDMETHODCALLTYPE Showing() override { return Record("Showing"); }
  HRESULT STDMETHODCALLTYPE Hiding() override { return Record("Hiding"); }
  HRESULT STDMETHODCALLTYPE GetInfo(IMINFO* pimi) override {
    calls.push_back("GetInfo");
    pimi->fdwFlags = SIPF_ON | SIPF_DOCKED;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE ReceiveSipInfo(SIPINFO* psi) override {
    calls.push_back("ReceiveSipInfo");
    received = *psi;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE RegisterCallback(IIMCallback* pCallback) override {
    calls.push_back("RegisterCallback");
    callback = pCallback;
    if (!IsRectEmpty(&wanted)) {
      IMINFO info{};
      info.cbSize = sizeof(info);
      info.rcSipRect = wanted;
      callback->SetImInfo(&info);
    }
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetImData(DWORD, void*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SetImData(DWORD, void*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE UserOptionsDlg(HWND) override { return S_OK; }

  HRESULT Record(const char* name) {
    calls.push_back(name);
    return S_OK;
  }

  int refs = 1;  // the test's own
  std::vector<std::string> calls;
  HWND selectedWindow = nullptr;
  SIPINFO received{};
  IIMCallback* callback = nullptr;
  RECT wanted{};
};

// Counts the input panel setting changes a top-level window is told about.
int g_panelChanges = 0;
LRESULT CALLBACK ListenerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SETTINGCHANGE && wParam == SPI_SETSIPINFO) ++g_panelChanges;
  return DefWindowProcW(window, message, wParam, lParam);
}

void RecordEvents(const std::vector<keys::InputEvent>& events, void* context) {
  auto* sink = static_cast<std::vector<keys::InputEvent>*>(context);
  sink->insert(sink->end(), events.begin(), events.end());
}

class HostTest : public ::testing::Test {
 protected:
  // A desktop of its own, so that no other program's input panel requests reach this host.
  static void SetUpTestSuite() {
    std::wstring name = L"HostTest" + std::to_wstring(GetCurrentProcessId());
    HDESK desk = CreateDesktopW(name.c_str(), nullptr, nullptr, 0, GENERIC_ALL, nullptr);
    if (desk) SetThreadDesktop(desk);
  }

  void SetUp() override {
    ASSERT_TRUE(CreateHost(host, GetModuleHandleW(nullptr)));
    host.sink = RecordEvents;
    host.sinkContext = &events;
    WNDCLASSW wc{};
    wc.lpfnWndProc = ListenerProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"HostTestListener";
    RegisterClassW(&wc);
    listener =
        CreateWindowExW(0, wc.lpszClassName, L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, wc.hInstance, nullptr);
    g_panelChanges = 0;
  }

  void TearDown() override {
    DestroyHost(host);
    DestroyWindow(listener);
  }

  void Attach() {
    im.AddRef();
    AttachInputMethod(host, &im, CLSID_NULL, nullptr);
    im.calls.clear();
  }

  SIPINFO Info() {
    SIPINFO si{};
    si.cbSize = sizeof(si);
    EXPECT_TRUE(SipGetInfo(&si));
    return si;
  }

  static bool SameRect(const RECT& a, const RECT& b) { return EqualRect(&a, &b) != 0; }

  InputPanelHost host;
  FakeIm im;
  HWND listener = nullptr;
  std::vector<keys::InputEvent> events;
  int screenWidth = GetSystemMetrics(SM_CXSCREEN);
  int screenHeight = GetSystemMetrics(SM_CYSCREEN);
};

TEST_F(HostTest, SelectingAnInputMethodRunsTheHostSequence) {
  im.AddRef();
  AttachInputMethod(host, &im, CLSID_NULL, nullptr);
  EXPECT_EQ(im.calls, (std::vector<std::string>{"RegisterCallback", "GetInfo", "ReceiveSipInfo", "Select"}));
  EXPECT_EQ(im.selectedWindow, host.panelWindow);
  // The panel's bottom is the top of the menu bar strip.
  EXPECT_EQ(im.received.rcSipRect.bottom, screenHeight - host.panel.menuBarHeight);
  EXPECT_EQ(im.received.cbSize, sizeof(SIPINFO));

  im.calls.clear();
  ShowPanel(host, true);
  ShowPanel(host, true);  // already shown: nothing more
  ShowPanel(host, false);
  ShowPanel(host, true);
  DetachInputMethod(host);
  EXPECT_EQ(im.calls, (std::vector<std::string>{"Showing", "Hiding", "Showing", "Hiding", "Deselect"}));
  EXPECT_EQ(im.refs, 1);  // the host let go of its reference
  EXPECT_EQ(host.im.object, nullptr);
}

TEST_F(HostTest, PanelGoesWhereTheInputMethodAsks) {
  SetRect(&im.wanted, 10, screenHeight - 200, screenWidth - 10, screenHeight - 100);
  Attach();
  EXPECT_EQ(im.received.rcSipRect.bottom, screenHeight - 100);  // the new place is what it receives
  ShowPanel(host, true);
  RECT window;
  GetWindowRect(host.panelWindow, &window);
  EXPECT_TRUE(SameRect(window, im.wanted));
  EXPECT_TRUE(IsWindowVisible(host.panelWindow));

  SIPINFO si = Info();
  EXPECT_EQ(si.fdwFlags, SIPF_ON | SIPF_DOCKED);
  EXPECT_TRUE(SameRect(si.rcSipRect, im.wanted));
  RECT above{0, 0, screenWidth, im.wanted.top};
  EXPECT_TRUE(SameRect(si.rcVisibleDesktop, above));

  // An empty rectangle leaves the panel where it is.
  IMINFO empty{};
  EXPECT_EQ(im.callback->SetImInfo(&empty), S_OK);
  EXPECT_TRUE(SameRect(Info().rcSipRect, im.wanted));
  EXPECT_EQ(im.callback->SetImInfo(nullptr), E_INVALIDARG);
}

TEST_F(HostTest, InputPanelFunctionsShowAndHideThePanel) {
  Attach();
  EXPECT_TRUE(SipShowIM(SIPF_ON));
  EXPECT_TRUE(IsWindowVisible(host.panelWindow));
  EXPECT_EQ(Info().rcVisibleDesktop.bottom, host.panel.panel.top);
  EXPECT_EQ(g_panelChanges, 1);

  EXPECT_TRUE(SHSipPreference(listener, SIP_FORCEDOWN));
  EXPECT_FALSE(IsWindowVisible(host.panelWindow));
  SIPINFO si = Info();
  EXPECT_EQ(si.fdwFlags, static_cast<DWORD>(SIPF_DOCKED));
  EXPECT_EQ(si.rcVisibleDesktop.bottom, screenHeight);
  EXPECT_EQ(g_panelChanges, 2);

  struct Row {
    SIPSTATE state;
    bool visibleAfter;
  } rows[] = {
      {SIP_UP, true}, {SIP_UNCHANGED, true}, {SIP_INPUTDIALOG, true}, {SIP_DOWN, false}, {SIP_UNCHANGED, false}};
  for (const Row& r : rows) {
    EXPECT_TRUE(SHSipPreference(listener, r.state));
    EXPECT_EQ(IsWindowVisible(host.panelWindow) != 0, r.visibleAfter) << r.state;
  }
  EXPECT_EQ(im.calls, (std::vector<std::string>{"Showing", "Hiding", "Showing", "Hiding"}));
}

TEST_F(HostTest, ClicksOnTheNotificationIconRaiseAndLowerThePanel) {
  Attach();
  struct Row {
    UINT mouse;  // what the notification area reports
    bool visibleAfter;
  } rows[] = {{WM_LBUTTONDOWN, false}, {WM_LBUTTONUP, true},  {WM_MOUSEMOVE, true},
              {WM_LBUTTONDOWN, true},  {WM_LBUTTONUP, false}, {WM_LBUTTONDBLCLK, false}};
  for (const Row& r : rows) {
    SendMessageW(host.hostWindow, kNotifyIconMessage, 0, r.mouse);
    EXPECT_EQ(IsWindowVisible(host.panelWindow) != 0, r.visibleAfter) << r.mouse;
  }
  EXPECT_EQ(im.calls, (std::vector<std::string>{"Showing", "Hiding"}));
}

TEST_F(HostTest, WithoutAHostNothingCoversTheScreen) {
  DestroyHost(host);
  EXPECT_FALSE(SipShowIM(SIPF_ON));
  EXPECT_FALSE(SHSipPreference(nullptr, SIP_UP));
  SIPINFO si = Info();
  EXPECT_EQ(si.fdwFlags, SIPF_OFF);
  RECT screen{0, 0, screenWidth, screenHeight};
  EXPECT_TRUE(SameRect(si.rcVisibleDesktop, screen));
  EXPECT_TRUE(IsRectEmpty(&si.rcSipRect));
}

TEST_F(HostTest, SipInfoRequestsAreChecked) {
  EXPECT_FALSE(SipGetInfo(nullptr));
  SIPINFO tooSmall{};
  tooSmall.cbSize = 8;
  EXPECT_FALSE(SipGetInfo(&tooSmall));
  SIPINFO si{};
  si.cbSize = sizeof(si);
  EXPECT_TRUE(SHSipInfo(SPI_GETSIPINFO, 0, &si, 0));
  EXPECT_EQ(si.rcSipRect.bottom, screenHeight - host.panel.menuBarHeight);
  EXPECT_FALSE(SHSipInfo(SPI_SETSIPINFO, 0, &si, 0));  // not offered
  EXPECT_FALSE(SHSipInfo(SPI_SETCURRENTIM, 0, nullptr, 0));
}

TEST_F(HostTest, UnknownInputMethodLeavesTheCurrentOne) {
  Attach();
  // {F00DFACE-0000-4000-8000-00000000CAFE}: installed nowhere.
  CLSID unknown = {0xF00DFACE, 0, 0x4000, {0x80, 0, 0, 0, 0, 0, 0xCA, 0xFE}};
  EXPECT_FALSE(SHSipInfo(SPI_SETCURRENTIM, 0, &unknown, 0));
  EXPECT_TRUE(im.calls.empty());
  EXPECT_EQ(host.im.object, &im);
}

TEST_F(HostTest, InputMethodThatCannotBeLoadedLeavesThePanelEmpty) {
  TestRegistrations reg;
  reg.Add(TestClsid(21), L"Missing library", L"C:\\nowhere\\missing.dll", L"1");
  reg.Add(TestClsid(22), L"Not a server", L"kernel32.dll", L"1");
  Attach();
  CLSID missing = TestClsid(21);
  EXPECT_FALSE(SHSipInfo(SPI_SETCURRENTIM, 0, &missing, 0));
  EXPECT_EQ(im.calls, (std::vector<std::string>{"Deselect"}));  // the old one went first
  EXPECT_EQ(host.im.object, nullptr);
  EXPECT_FALSE(LoadInputMethod(host, TestClsid(22)));
  EXPECT_EQ(host.im.object, nullptr);
  EXPECT_TRUE(SipShowIM(SIPF_ON));  // an empty panel still shows
  EXPECT_TRUE(IsWindowVisible(host.panelWindow));
}

TEST_F(HostTest, KeyCallsReachTheSinkTranslated) {
  Attach();
  using keys::EventKind;
  EXPECT_EQ(im.callback->SendVirtualKey(VK_F12, 4), S_OK);
  EXPECT_EQ(im.callback->SendVirtualKey(VK_F12, 6), S_OK);
  UINT flags = kKeyStateDownFlag, ch = 0xE9;
  EXPECT_EQ(im.callback->SendCharEvents(0, flags, 1, &flags, &ch), S_OK);
  wchar_t text[] = L"ok";
  EXPECT_EQ(im.callback->SendString(text, 2), S_OK);
  std::vector<keys::InputEvent> expected = {
      {EventKind::VirtualKey, VK_F12, false}, {EventKind::VirtualKey, VK_F12, true}, {EventKind::Unicode, 0xE9, false},
      {EventKind::Unicode, 0xE9, true},       {EventKind::Unicode, 'o', false},      {EventKind::Unicode, 'o', true},
      {EventKind::Unicode, 'k', false},       {EventKind::Unicode, 'k', true},
  };
  EXPECT_EQ(events, expected);

  events.clear();
  EXPECT_EQ(im.callback->SendCharEvents('A', kKeyStateDownFlag, 1, nullptr, nullptr), E_INVALIDARG);
  EXPECT_TRUE(events.empty());
}

TEST_F(HostTest, CallbackAnswersAsACallback) {
  Attach();
  void* out = nullptr;
  EXPECT_EQ(im.callback->QueryInterface(IID_IIMCallback, &out), S_OK);
  EXPECT_EQ(out, im.callback);
  im.callback->Release();
  EXPECT_EQ(im.callback->QueryInterface(IID_IInputMethod, &out), E_NOINTERFACE);
  EXPECT_EQ(out, nullptr);
}

// Lets the out-of-context window events reach the host.
void Pump() {
  for (int i = 0; i < 5; ++i) {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
    Sleep(20);
  }
}

// True when `upper` is above `lower` in the order of top-level windows.
bool Above(HWND upper, HWND lower) {
  for (HWND w = GetTopWindow(nullptr); w; w = GetWindow(w, GW_HWNDNEXT)) {
    if (w == upper) return true;
    if (w == lower) return false;
  }
  return false;
}

// Every message of this window goes through SHInputDialog, as an input dialog's do.
LRESULT CALLBACK InputDialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  SHInputDialog(window, message, wParam);
  return DefWindowProcW(window, message, wParam, lParam);
}

// A full-screen topmost window with the controls of the calculator's dialogs.
class FullScreenDialog {
 public:
  enum : int { kEdit = 100, kCombo, kDropList, kButton };
  FullScreenDialog(int width, int height) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = InputDialogProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"HostTestFullScreen";
    RegisterClassW(&wc);
    window = CreateWindowExW(WS_EX_TOPMOST, wc.lpszClassName, L"", WS_POPUP | WS_VISIBLE, 0, 0, width, height, nullptr,
                             nullptr, wc.hInstance, nullptr);
    Control(L"EDIT", WS_BORDER, kEdit, 10);
    Control(L"COMBOBOX", CBS_DROPDOWN, kCombo, 40);
    Control(L"COMBOBOX", CBS_DROPDOWNLIST, kDropList, 70);
    Control(L"BUTTON", BS_PUSHBUTTON, kButton, 100);
  }
  ~FullScreenDialog() { DestroyWindow(window); }
  HWND Item(int id) const { return GetDlgItem(window, id); }
  // The edit part of the combo box, which takes the focus when the box is tapped.
  HWND ComboEdit() const { return FindWindowExW(Item(kCombo), nullptr, L"Edit", nullptr); }

  HWND window = nullptr;

 private:
  void Control(const wchar_t* cls, DWORD style, int id, int top) {
    CreateWindowExW(0, cls, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, 10, top, 100, id == kButton ? 20 : 100,
                    window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
  }
};

// The keyboard of an input method: a topmost window over the panel that is never activated.
HWND KeyboardOver(HWND panel) {
  RECT r{};
  GetWindowRect(panel, &r);
  return CreateWindowExW(WS_EX_NOACTIVATE | WS_EX_TOPMOST | WS_EX_TOOLWINDOW, L"STATIC", L"", WS_POPUP | WS_VISIBLE,
                         r.left, r.top, r.right - r.left, r.bottom - r.top, nullptr, nullptr, nullptr, nullptr);
}

TEST_F(HostTest, RaisedPanelStaysAboveAFullScreenTopmostWindowWhateverTakesTheFocus) {
  Attach();
  ASSERT_TRUE(SipShowIM(SIPF_ON));
  HWND keyboard = KeyboardOver(host.panelWindow);
  FullScreenDialog dialog(screenWidth, screenHeight);
  ASSERT_TRUE(dialog.window && keyboard);
  SetForegroundWindow(dialog.window);
  // The edit last: leaving it for a control that takes no typing would lower the panel.
  const int focused[] = {FullScreenDialog::kDropList, FullScreenDialog::kButton, FullScreenDialog::kEdit};
  for (int id : focused) {
    SetFocus(dialog.Item(id));
    // Whatever else moves the dialog up: activation, a new place in the order.
    SetWindowPos(dialog.window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetActiveWindow(dialog.window);
    Pump();
    EXPECT_TRUE(Above(host.panelWindow, dialog.window)) << id;
    EXPECT_TRUE(Above(keyboard, host.panelWindow)) << id;  // the keyboard stays over its panel
    EXPECT_EQ(GetFocus(), dialog.Item(id)) << id;          // and neither takes the focus
    EXPECT_EQ(GetActiveWindow(), dialog.window) << id;
  }
  // A lowered panel is left where it is.
  ASSERT_TRUE(SipShowIM(SIPF_OFF));
  SetWindowPos(dialog.window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  Pump();
  EXPECT_TRUE(Above(dialog.window, host.panelWindow));
  DestroyWindow(keyboard);
}

TEST_F(HostTest, InputDialogRaisesThePanelWhileATextFieldHasTheFocus) {
  Attach();
  FullScreenDialog dialog(screenWidth, screenHeight);
  SetForegroundWindow(dialog.window);
  struct Step {
    HWND focus;
    bool panelUp;
  } steps[] = {
      {dialog.Item(FullScreenDialog::kEdit), true},
      {dialog.ComboEdit(), true},
      {dialog.Item(FullScreenDialog::kButton), false},
      {dialog.ComboEdit(), true},
      {dialog.Item(FullScreenDialog::kDropList), false},
      {dialog.Item(FullScreenDialog::kEdit), true},
      {dialog.window, false},
  };
  int step = 0;
  for (const Step& s : steps) {
    ASSERT_TRUE(s.focus) << step;
    SetFocus(s.focus);
    EXPECT_EQ(host.panel.visible, s.panelUp) << step;
    ++step;
  }
  // From one text field to the next the panel stays up: it is never lowered on the way.
  SetFocus(dialog.Item(FullScreenDialog::kEdit));
  im.calls.clear();
  SetFocus(dialog.ComboEdit());
  EXPECT_TRUE(im.calls.empty());
}

}  // namespace
}  // namespace host
