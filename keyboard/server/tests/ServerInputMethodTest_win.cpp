// ZendraServer.dll loaded as the input panel host loads it, driven in the host's order
// with a recording callback: the information record, the server window, the panel size,
// the key events of the client's commands, and Deselect. The key events also go through
// the host's own callback, to what it hands to SendInput.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "keyboard/common/ActionCode.h"
#include "keyboard/common/Rendezvous_win.h"
#include "keyboard/server/ZendraClassId.h"
#include "platform/host/Host_win.h"
#include "platform/sip/GuidText_win.h"
#include "platform/sip/InputMethod_win.h"

namespace zendra {
namespace {

constexpr CLSID kZendraClsid = com::GuidFromText(kZendraClassId);
// The same with its first digit group one higher: a class the server does not serve.
constexpr CLSID kOtherClsid = {
    kZendraClsid.Data1 + 1,
    kZendraClsid.Data2,
    kZendraClsid.Data3,
    {kZendraClsid.Data4[0], kZendraClsid.Data4[1], kZendraClsid.Data4[2], kZendraClsid.Data4[3], kZendraClsid.Data4[4],
     kZendraClsid.Data4[5], kZendraClsid.Data4[6], kZendraClsid.Data4[7]}};
constexpr wchar_t kProductKey[] = L"Software\\Durnwell Solutions\\Zendra";

// The panel the host reports; the server keeps only its bottom edge.
constexpr LONG kHostPanelBottom = 500;
constexpr RECT kHostPanel = {0, 400, 1024, kHostPanelBottom};
constexpr int kSmallKeyboardWidth = 240;
constexpr int kSmallKeyboardHeight = 81;
constexpr int kNarrowImageSize = 16;  // the selector images: 16 x 16 and 32 x 16
constexpr int kWideImageWidth = 32;
constexpr WPARAM kAboveLow16Bits = 0x10000;
constexpr LPARAM kEAcute = 0xE9;

using GetClassObjectFn = HRESULT(STDAPICALLTYPE*)(REFCLSID, REFIID, void**);
using CanUnloadNowFn = HRESULT(STDAPICALLTYPE*)();

// The library's Unix build path as Wine sees it (drive Z: is the root).
std::wstring DllPath() {
  std::wstring path = L"Z:";
  for (const char* p = ZENDRA_SERVER_DLL; *p; ++p) path += *p == '/' ? L'\\' : static_cast<wchar_t>(*p);
  return path;
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
// Writes every callback call as a line: "info l,t,r,b", "char key=K flags=0xF char=C",
// "vkey key=K flags=F".
class RecordingCallback final : public IIMCallback {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** ppv) override {
    *ppv = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  HRESULT STDMETHODCALLTYPE SetImInfo(IMINFO* pimi) override {
    const RECT& r = pimi->rcSipRect;
    Add("info %ld,%ld,%ld,%ld", r.left, r.top, r.right, r.bottom);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE SendVirtualKey(BYTE bVk, DWORD dwFlags) override {
    Add("vkey key=%u flags=%lu", bVk, dwFlags);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE SendCharEvents(UINT uVK, UINT uKeyFlags, UINT uChars, UINT* puShift,
                                           UINT* puChars) override {
    for (UINT i = 0; i < uChars; ++i) {
      if (puShift[i] != uKeyFlags) Add("shift state differs from the key flags");
      Add("char key=%u flags=0x%x char=%u", uVK, puShift[i], puChars[i]);
    }
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE SendString(BSTR, DWORD) override {
    Add("string");
    return S_OK;
  }

  std::vector<std::string> Take() {
    std::vector<std::string> out;
    out.swap(lines_);
    return out;
  }

 private:
  template <class... Args>
  void Add(const char* format, Args... args) {
    char line[96];
    std::snprintf(line, sizeof line, format, args...);
    lines_.emplace_back(line);
  }
  std::vector<std::string> lines_;
};
#pragma GCC diagnostic pop

using Lines = std::vector<std::string>;

// Closes the box that says the client is missing, counting the boxes it closed.
class BoxCloser {
 public:
  BoxCloser()
      : thread_([this] {
          while (!stop_) {
            HWND box = FindWindowW(L"#32770", L"Zendra");
            wchar_t text[128] = {};
            // A box is answered once it is shown (with its text), not while it is being made.
            if (box && IsWindowVisible(box) && GetDlgItemTextW(box, 0xFFFF, text, 128) > 0) {
              if (std::wstring(text) == L"Some program components are missing. Please reinstall Zendra") ++missing_;
              PostMessageW(box, WM_COMMAND, IDOK, 0);
              Sleep(200);
            }
            Sleep(20);
          }
        }) {}
  ~BoxCloser() {
    stop_ = true;
    thread_.join();
  }
  int missing() const { return missing_; }

 private:
  std::atomic<bool> stop_{false};
  std::atomic<int> missing_{0};
  std::thread thread_;
};

void Pump() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
}

LRESULT CALLBACK PlainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcW(window, message, wParam, lParam);
}

// A top-level window of a class of its own.
HWND MakeWindow(const wchar_t* className) {
  WNDCLASSW wc{};
  wc.lpfnWndProc = PlainProc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = className;
  RegisterClassW(&wc);
  return CreateWindowExW(0, className, L"", WS_POPUP, 0, 0, 240, 100, nullptr, nullptr, wc.hInstance, nullptr);
}

struct ServerFixture : ::testing::Test {
  void SetUp() override {
    // No installation folder: the client is looked for by its bare name and is missing.
    RegDeleteTreeW(HKEY_CURRENT_USER, kProductKey);
    library = LoadLibraryW(DllPath().c_str());
    ASSERT_NE(library, nullptr);
    getClassObject =
        reinterpret_cast<GetClassObjectFn>(reinterpret_cast<void*>(GetProcAddress(library, "DllGetClassObject")));
    canUnloadNow =
        reinterpret_cast<CanUnloadNowFn>(reinterpret_cast<void*>(GetProcAddress(library, "DllCanUnloadNow")));
    ASSERT_TRUE(getClassObject && canUnloadNow);
  }
  void TearDown() override { RegDeleteTreeW(HKEY_CURRENT_USER, kProductKey); }

  IInputMethod* Create() {
    IClassFactory* factory = nullptr;
    EXPECT_EQ(getClassObject(kZendraClsid, IID_IClassFactory, reinterpret_cast<void**>(&factory)), S_OK);
    if (!factory) return nullptr;
    IInputMethod* im = nullptr;
    EXPECT_EQ(factory->CreateInstance(nullptr, IID_IInputMethod, reinterpret_cast<void**>(&im)), S_OK);
    factory->Release();
    return im;
  }

  HMODULE library = nullptr;  // stays loaded, as the server asks
  GetClassObjectFn getClassObject = nullptr;
  CanUnloadNowFn canUnloadNow = nullptr;
};

TEST_F(ServerFixture, ClassObjectAndFactoryRefuseWhatTheyDoNotServe) {
  void* object = reinterpret_cast<void*>(1);
  EXPECT_EQ(getClassObject(kOtherClsid, IID_IClassFactory, &object), CLASS_E_CLASSNOTAVAILABLE);
  EXPECT_EQ(object, nullptr);
  EXPECT_EQ(getClassObject(kZendraClsid, IID_IInputMethod, &object), E_NOINTERFACE);

  IClassFactory* factory = nullptr;
  ASSERT_EQ(getClassObject(kZendraClsid, IID_IClassFactory, reinterpret_cast<void**>(&factory)), S_OK);
  IUnknown* outer = reinterpret_cast<IUnknown*>(factory);
  EXPECT_EQ(factory->CreateInstance(outer, IID_IInputMethod, &object), CLASS_E_NOAGGREGATION);
  EXPECT_EQ(object, nullptr);
  EXPECT_EQ(factory->CreateInstance(nullptr, IID_IClassFactory, &object), E_NOINTERFACE);
  EXPECT_EQ(factory->LockServer(TRUE), S_OK);
  EXPECT_EQ(factory->Release(), 0u);
  // The keep-loaded flag holds the library even with no object left.
  EXPECT_EQ(canUnloadNow(), S_FALSE);
}

// The library's input method selected into a panel window, as the host selects it: the
// callback registered, the host's panel size received, Select (whose client is missing).
struct SelectedServer : ServerFixture {
  void SetUp() override {
    ServerFixture::SetUp();
    im = Create();
    ASSERT_NE(im, nullptr);
    panel = MakeWindow(L"TestInputPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(im->RegisterCallback(&host), S_OK);
    SIPINFO sip{};
    sip.cbSize = sizeof(sip);
    sip.rcSipRect = kHostPanel;
    EXPECT_EQ(im->ReceiveSipInfo(&sip), S_OK);
    {
      BoxCloser closer;
      EXPECT_EQ(im->Select(panel), S_OK);
      missingBoxes = closer.missing();
    }
    server = CheckedWindow(GetRendezvousWord(kRendezvousServerWindow), kServerWindowClass);
    ASSERT_NE(server, nullptr);
    host.Take();
  }
  void TearDown() override {
    if (im) {
      im->Deselect();
      im->Release();
    }
    Pump();
    if (client && IsWindow(client)) DestroyWindow(client);
    SetRendezvousWord(kRendezvousClientWindow, 0);
    if (panel) DestroyWindow(panel);
    ServerFixture::TearDown();
  }

  // A window of the client's class named in the block, as the client's would be.
  void StandInForTheClient() {
    client = MakeWindow(kClientWindowClass);
    ASSERT_NE(client, nullptr);
    SetRendezvousWord(kRendezvousClientWindow, WordFromWindow(client));
  }

  // Posts the commands as the client does, then lets the server take them.
  void Post(std::initializer_list<std::pair<WPARAM, LPARAM>> commands) {
    for (const auto& c : commands) PostMessageW(server, kServerCommandMsg, c.first, c.second);
    Pump();
  }

  IInputMethod* im = nullptr;
  RecordingCallback host;
  HWND panel = nullptr;
  HWND server = nullptr;
  HWND client = nullptr;
  int missingBoxes = 0;
};

TEST_F(ServerFixture, RegisteringTheCallbackAnnouncesTheRecordAndGetInfoFillsIt) {
  IInputMethod* im = Create();
  ASSERT_NE(im, nullptr);
  RecordingCallback host;
  EXPECT_EQ(im->RegisterCallback(&host), S_OK);
  IMINFO info{};
  EXPECT_EQ(im->GetInfo(&info), S_OK);
  const RECT& r = info.rcSipRect;
  EXPECT_EQ(host.Take(), (Lines{"info " + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
                                std::to_string(r.right) + "," + std::to_string(r.bottom)}));
  EXPECT_EQ(info.cbSize, sizeof(IMINFO));
  EXPECT_EQ(info.fdwFlags, SIPF_ON | SIPF_DOCKED);
  ASSERT_NE(info.hImageNarrow, nullptr);
  ASSERT_NE(info.hImageWide, nullptr);
  int w = 0, h = 0;
  EXPECT_TRUE(ImageList_GetIconSize(info.hImageNarrow, &w, &h));
  EXPECT_EQ(w, kNarrowImageSize);
  EXPECT_EQ(h, kNarrowImageSize);
  EXPECT_TRUE(ImageList_GetIconSize(info.hImageWide, &w, &h));
  EXPECT_EQ(w, kWideImageWidth);
  EXPECT_EQ(h, kNarrowImageSize);
  EXPECT_EQ(im->RegisterCallback(nullptr), S_OK);
  EXPECT_EQ(im->Deselect(), S_OK);
  EXPECT_EQ(im->Release(), 0u);
}

TEST_F(SelectedServer, SelectMakesTheServerWindowInThePanelAndPublishesIt) {
  EXPECT_EQ(missingBoxes, 1);  // Select still succeeds without its client
  EXPECT_EQ(GetParent(server), panel);
  EXPECT_EQ(GetRendezvousWord(kRendezvousServerCommandMsg), kServerCommandMsg);
  EXPECT_EQ(GetRendezvousWord(kRendezvousServerResizeMsg), kServerResizeMsg);
}

TEST_F(SelectedServer, SizeRequestCentresThePanelOnTheHostsBottomAndMovesTheClientOverIt) {
  StandInForTheClient();
  const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
  const int left = (screenWidth - kSmallKeyboardWidth) / 2;
  PostMessageW(server, kServerResizeMsg, kSmallKeyboardWidth, kSmallKeyboardHeight);
  Pump();
  EXPECT_EQ(host.Take(),
            (Lines{"info " + std::to_string(left) + "," + std::to_string(kHostPanelBottom - kSmallKeyboardHeight) +
                   "," + std::to_string(screenWidth - left) + "," + std::to_string(kHostPanelBottom)}));
  RECT serverRect{}, clientRect{};
  GetWindowRect(server, &serverRect);
  EXPECT_EQ(serverRect.right - serverRect.left, kSmallKeyboardWidth);
  EXPECT_EQ(serverRect.bottom - serverRect.top, kSmallKeyboardHeight);
  GetWindowRect(client, &clientRect);
  EXPECT_TRUE(EqualRect(&serverRect, &clientRect));
}

TEST_F(SelectedServer, ClientHidesAndShowsWithThePanel) {
  StandInForTheClient();
  ShowWindow(client, SW_SHOWNOACTIVATE);
  EXPECT_EQ(im->Hiding(), S_OK);
  EXPECT_FALSE(IsWindowVisible(client));
  EXPECT_EQ(im->Showing(), S_OK);
  EXPECT_TRUE(IsWindowVisible(client));
}

TEST_F(SelectedServer, CommandsBecomeKeyEventsUnderTheModifiersTheySet) {
  Post({{kActionChar, kEAcute},
        {kActionControl, 1},
        {kActionChar, 'c'},
        {kActionChar, '1'},
        {kActionControl, 0},
        {kActionFunctionKey, 12},
        {kActionShift, 1},
        {kActionChar, 'A'},
        {kActionShift, 0},
        {kActionClose, 0},
        {kActionLeft, 0}});
  EXPECT_EQ(host.Take(), (Lines{
                             "char key=0 flags=0x80 char=233",
                             "char key=0 flags=0x10000 char=233",
                             "vkey key=17 flags=4",
                             "char key=67 flags=0x40000080 char=3",
                             "char key=67 flags=0x40010000 char=3",
                             "char key=49 flags=0x40010080 char=49",
                             "char key=49 flags=0x40010000 char=49",
                             "vkey key=17 flags=6",
                             "vkey key=123 flags=4",
                             "vkey key=123 flags=6",
                             "vkey key=16 flags=4",
                             "char key=65 flags=0x20000080 char=65",
                             "char key=65 flags=0x20010000 char=65",
                             "vkey key=16 flags=6",
                             "char key=37 flags=0x10080 char=27",
                             "char key=37 flags=0x10000 char=27",
                         }));
}

TEST_F(SelectedServer, ACommandWithBitsAboveTheLow16ActsByItsLow16BitsAlone) {
  // A character at once, with its own key, as if the bits were not there.
  Post({{kAboveLow16Bits | kActionChar, 'a'}});
  EXPECT_EQ(host.Take(), (Lines{"char key=65 flags=0x80 char=97", "char key=65 flags=0x10000 char=97"}));
  Post({{kAboveLow16Bits | kActionShift, kAboveLow16Bits | 1}, {kActionShift, 0}});
  EXPECT_EQ(host.Take(), (Lines{"vkey key=16 flags=4", "vkey key=16 flags=6"}));
}

TEST_F(SelectedServer, DeselectWhileTheClientRunsTellsItToClose) {
  StandInForTheClient();
  EXPECT_EQ(im->Deselect(), S_OK);
  EXPECT_FALSE(IsWindow(server));
  EXPECT_EQ(GetRendezvousWord(kRendezvousServerWindow), 0u);
  Pump();
  EXPECT_FALSE(IsWindow(client));
  client = nullptr;
}

TEST_F(SelectedServer, ASecondSelectBringsANewWindowAndTheListsAgain) {
  EXPECT_EQ(im->Deselect(), S_OK);
  {
    BoxCloser closer;
    EXPECT_EQ(im->Select(panel), S_OK);
  }
  EXPECT_NE(GetRendezvousWord(kRendezvousServerWindow), 0u);
  IMINFO info{};
  EXPECT_EQ(im->GetInfo(&info), S_OK);
  EXPECT_NE(info.hImageNarrow, nullptr);
  EXPECT_EQ(im->Deselect(), S_OK);
  EXPECT_EQ(im->Release(), 0u);
  im = nullptr;
  EXPECT_EQ(canUnloadNow(), S_FALSE);
}

// What the host's own callback hands to SendInput, one entry per call.
void RecordSendInput(const std::vector<keys::InputEvent>& events, void* context) {
  static_cast<std::vector<std::vector<keys::InputEvent>>*>(context)->push_back(events);
}

struct ServerInTheHost : SelectedServer {
  void SetUp() override {
    SelectedServer::SetUp();
    inputPanelHost.sink = RecordSendInput;
    inputPanelHost.sinkContext = &sendInputs;
    EXPECT_EQ(im->RegisterCallback(&inputPanelHost.callback), S_OK);
  }
  void TearDown() override {
    if (im) im->RegisterCallback(nullptr);
    SelectedServer::TearDown();
  }

  host::InputPanelHost inputPanelHost;
  std::vector<std::vector<keys::InputEvent>> sendInputs;
};

TEST_F(ServerInTheHost, ASlidesCharactersGoOutInOneSendInputInOrderWithTheirKeys) {
  const std::u16string text = u"Hi there, \u00E9t\u00E9 2!";
  // Each character alone, as a tap sends it. The space goes as the space bar, which a
  // focused button takes.
  using keys::EventKind;
  const std::vector<keys::InputEvent> space = {{EventKind::VirtualKey, VK_SPACE, false},
                                               {EventKind::VirtualKey, VK_SPACE, true}};
  std::vector<keys::InputEvent> alone;
  for (char16_t c : text) {
    sendInputs.clear();
    Post({{kActionChar, c}});
    std::vector<keys::InputEvent> events;
    for (const auto& input : sendInputs) events.insert(events.end(), input.begin(), input.end());
    if (c == u' ') {
      EXPECT_EQ(events, space);
    }
    alone.insert(alone.end(), events.begin(), events.end());
  }

  // All of them posted before the server takes any, as a slide sends them.
  sendInputs.clear();
  for (char16_t c : text) PostMessageW(server, kServerCommandMsg, kActionChar, c);
  Pump();
  ASSERT_EQ(sendInputs.size(), 1u);
  EXPECT_EQ(sendInputs[0], alone);
}

TEST_F(ServerFixture, NothingIsDestroyedOrSentThroughAStrangeServerWord) {
  IInputMethod* im = Create();
  ASSERT_NE(im, nullptr);
  HWND stranger = MakeWindow(L"SomeoneElsesWindow");
  ShowWindow(stranger, SW_SHOWNOACTIVATE);
  SetRendezvousWord(kRendezvousServerWindow, WordFromWindow(stranger));
  SetRendezvousWord(kRendezvousClientWindow, WordFromWindow(stranger));
  EXPECT_EQ(im->Hiding(), S_OK);  // not the client: not hidden
  EXPECT_TRUE(IsWindowVisible(stranger));
  EXPECT_EQ(im->Deselect(), S_OK);  // not our window: neither destroyed nor closed
  Pump();
  EXPECT_TRUE(IsWindow(stranger));
  EXPECT_EQ(GetRendezvousWord(kRendezvousServerWindow), 0u);
  SetRendezvousWord(kRendezvousClientWindow, 0);
  // Without a callback a command sends nothing and does not fail.
  EXPECT_EQ(im->RegisterCallback(nullptr), S_OK);
  EXPECT_EQ(im->GetImData(0, nullptr), E_NOTIMPL);
  EXPECT_EQ(im->SetImData(0, nullptr), E_NOTIMPL);
  EXPECT_EQ(im->Showing(), S_OK);
  EXPECT_EQ(im->Hiding(), S_OK);
  im->Release();
  DestroyWindow(stranger);
}

}  // namespace
}  // namespace zendra
