// ZendraServer.dll loaded as the input panel host loads it, driven in the host's order
// with a recording callback: the information record, the server window, the panel size,
// the key events of the client's commands, and Deselect.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "keyboard/common/Rendezvous_win.h"
#include "platform/sip/InputMethod_win.h"

namespace zendra {
namespace {

// {95BDB641-772F-11D2-AC6B-204C4F4F5020}
constexpr CLSID kZendraClsid = {0x95BDB641, 0x772F, 0x11D2, {0xAC, 0x6B, 0x20, 0x4C, 0x4F, 0x4F, 0x50, 0x20}};
constexpr CLSID kOtherClsid = {0x95BDB642, 0x772F, 0x11D2, {0xAC, 0x6B, 0x20, 0x4C, 0x4F, 0x4F, 0x50, 0x20}};
constexpr wchar_t kProductKey[] = L"Software\\Durnwell Solutions\\Zendra";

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

TEST_F(ServerFixture, HostOrderSizesThePanelAndTurnsCommandsIntoKeys) {
  IInputMethod* im = Create();
  ASSERT_NE(im, nullptr);
  RecordingCallback host;
  HWND panel = MakeWindow(L"TestInputPanel");
  ASSERT_NE(panel, nullptr);

  // RegisterCallback announces the record at once; the rectangle is empty until sized.
  EXPECT_EQ(im->RegisterCallback(&host), S_OK);
  EXPECT_EQ(host.Take(), (Lines{"info 0,0,0,0"}));
  IMINFO info{};
  EXPECT_EQ(im->GetInfo(&info), S_OK);
  EXPECT_EQ(info.cbSize, sizeof(IMINFO));
  EXPECT_EQ(info.fdwFlags, SIPF_ON | SIPF_DOCKED);
  ASSERT_NE(info.hImageNarrow, nullptr);
  ASSERT_NE(info.hImageWide, nullptr);
  int w = 0, h = 0;
  EXPECT_TRUE(ImageList_GetIconSize(info.hImageNarrow, &w, &h));
  EXPECT_EQ(w, 16);
  EXPECT_EQ(h, 16);
  EXPECT_TRUE(ImageList_GetIconSize(info.hImageWide, &w, &h));
  EXPECT_EQ(w, 32);
  EXPECT_EQ(h, 16);
  SIPINFO sip{};
  sip.cbSize = sizeof(sip);
  SetRect(&sip.rcSipRect, 0, 400, 1024, 500);
  EXPECT_EQ(im->ReceiveSipInfo(&sip), S_OK);

  // Select: the server window, and the missing client's box (Select still succeeds).
  {
    BoxCloser closer;
    EXPECT_EQ(im->Select(panel), S_OK);
    EXPECT_EQ(closer.missing(), 1);
  }
  HWND server = CheckedWindow(GetRendezvousWord(kRendezvousServerWindow), kServerWindowClass);
  ASSERT_NE(server, nullptr);
  EXPECT_EQ(GetParent(server), panel);
  EXPECT_EQ(GetRendezvousWord(kRendezvousServerCommandMsg), 0x800Au);
  EXPECT_EQ(GetRendezvousWord(kRendezvousServerResizeMsg), 0x8014u);

  // The client's size request: centred on the bottom the host reported. The client's
  // window (a top-level one) is moved over the server window.
  HWND client = MakeWindow(kClientWindowClass);
  ASSERT_NE(client, nullptr);
  SetRendezvousWord(kRendezvousClientWindow, WordFromWindow(client));
  const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
  const int left = (screenWidth - 240) / 2;
  PostMessageW(server, 0x8014, 240, 81);
  Pump();
  EXPECT_EQ(host.Take(),
            (Lines{"info " + std::to_string(left) + ",419," + std::to_string(screenWidth - left) + ",500"}));
  RECT serverRect{}, clientRect{};
  GetWindowRect(server, &serverRect);
  EXPECT_EQ(serverRect.right - serverRect.left, 240);
  EXPECT_EQ(serverRect.bottom - serverRect.top, 81);
  GetWindowRect(client, &clientRect);
  EXPECT_TRUE(EqualRect(&serverRect, &clientRect));

  // The client's window hides and shows with the panel.
  ShowWindow(client, SW_SHOWNOACTIVATE);
  EXPECT_EQ(im->Hiding(), S_OK);
  EXPECT_FALSE(IsWindowVisible(client));
  EXPECT_EQ(im->Showing(), S_OK);
  EXPECT_TRUE(IsWindowVisible(client));

  // Commands as the client posts them; wParam bits above the low 16 do not count.
  const std::pair<WPARAM, LPARAM> commands[] = {{65543, 0xE9}, {10, 1},  {7, 'c'}, {7, '1'}, {10, 0}, {17, 12},
                                                {34, 1},       {7, 'A'}, {34, 0},  {9, 0},   {24, 0}};
  for (const auto& c : commands) PostMessageW(server, 0x800A, c.first, c.second);
  Pump();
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

  // Deselected while the client runs: its window is told to close.
  EXPECT_EQ(im->Deselect(), S_OK);
  EXPECT_FALSE(IsWindow(server));
  EXPECT_EQ(GetRendezvousWord(kRendezvousServerWindow), 0u);
  Pump();
  EXPECT_FALSE(IsWindow(client));
  SetRendezvousWord(kRendezvousClientWindow, 0);

  // A second Select brings a new window; the lists are made again.
  {
    BoxCloser closer;
    EXPECT_EQ(im->Select(panel), S_OK);
  }
  EXPECT_NE(GetRendezvousWord(kRendezvousServerWindow), 0u);
  EXPECT_EQ(im->GetInfo(&info), S_OK);
  EXPECT_NE(info.hImageNarrow, nullptr);
  EXPECT_EQ(im->Deselect(), S_OK);
  EXPECT_EQ(im->Release(), 0u);
  EXPECT_EQ(canUnloadNow(), S_FALSE);
  DestroyWindow(panel);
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
