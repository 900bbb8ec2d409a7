// The client's effects on the platform.
#include "keyboard/client/WindowEffects_win.h"

#include <shellapi.h>

#include <string>
#include <vector>

#include "keyboard/client/ChoiceListWindow_win.h"
#include "keyboard/client/LayoutPicture_win.h"
#include "keyboard/common/ErrorBox_win.h"
#include "keyboard/common/Rendezvous_win.h"
#include "keyboard/common/StartSibling_win.h"
#include "platform/WideText.h"
#include "platform/shell/HandheldScreen_win.h"

namespace zendra {
namespace {

// Carries out on Windows what the key output and the pen state machine ask for: drawing keys,
// capturing the pen, posting messages, starting programs, showing the menu and reading the
// clipboard. The methods share the ClientApp behind app_, whose windows may be absent, so drawing
// is skipped when no context can be had. Drawing goes through SensorDc, which picks the right
// device context and gives back only what it fetched itself.
constexpr std::int32_t kDegreesPerTurn = 90;
// Starts at 1 because TrackPopupMenu returns 0 when the menu is dismissed without a choice.
constexpr UINT kFirstMenuCommand = 1;  // menu item i has command i + 1

// A drawing context of the sensor window: the paint's while painting, else a fresh one.
class SensorDc {
 public:
  // A context borrowed from the paint leaves own_ false, since EndPaint releases that one. With
  // neither a paint nor a window, get() returns null and callers must check for it.
  explicit SensorDc(ClientApp& app) : app_(app) {
    dc_ = app.paintDc;
    if (!dc_ && app.sensorWindow) {
      dc_ = GetDC(app.sensorWindow);
      own_ = dc_ != nullptr;
    }
  }
  ~SensorDc() {
    if (own_) ReleaseDC(app_.sensorWindow, dc_);
  }
  // A copy would release the same context a second time.
  SensorDc(const SensorDc&) = delete;
  SensorDc& operator=(const SensorDc&) = delete;
  HDC get() const { return dc_; }

 private:
  ClientApp& app_;
  HDC dc_ = nullptr;
  bool own_ = false;
};

bool ValidPanel(const ClientApp& app, std::int32_t panel) {
  return panel >= 0 && panel < app.layouts.panelCount;
}

// The caller owns the returned menu and must destroy it. Separators use up an index too, so with a
// separator at items[1], items[2] still gets command 3 and TrackMenu can map a command straight
// back to its item.
HMENU BuildMenu(const KeyboardMenu& menu) {
  HMENU popup = CreatePopupMenu();
  if (!popup) return nullptr;
  for (std::size_t i = 0; i < menu.count; ++i) {
    const KeyboardMenuItem& item = menu.items[i];
    if (!item.text) {
      AppendMenuW(popup, MF_SEPARATOR, 0, nullptr);
      continue;
    }
    const UINT flags = MF_STRING | (item.checked ? MF_CHECKED : MF_UNCHECKED);
    AppendMenuW(popup, flags, kFirstMenuCommand + i, wide::toWide(item.text).c_str());
  }
  return popup;
}

}  // namespace

void WindowEffects::InvertKey(std::int32_t panel, std::int32_t cell) {
  if (!ValidPanel(app_, panel)) return;
  SensorDc dc(app_);
  if (dc.get()) InvertKeyRect(dc.get(), app_.layouts.panels[panel], cell);
}

void WindowEffects::DrawPanel(std::int32_t panel) {
  if (!ValidPanel(app_, panel)) return;
  SensorDc dc(app_);
  if (dc.get())
    DrawPanelNow(dc.get(), app_.layouts.panels[panel], static_cast<std::uint32_t>(app_.layoutSettings.keyboardSize),
                 &app_.pictures);
}

void WindowEffects::ShowChoiceList(const ChoiceListState& list) {
  ShowChoiceListWindow(app_.listWindow, list);
}

void WindowEffects::HideChoiceList() {
  if (app_.listWindow) ShowWindow(app_.listWindow, SW_HIDE);
}

void WindowEffects::CapturePen(std::int32_t on) {
  if (on != 0 && app_.sensorWindow) {
    // Capture keeps move and button-up messages coming when the pen slides off the keyboard, which
    // slides above the top edge depend on.
    SetCapture(app_.sensorWindow);
  } else if (on == 0 && GetCapture() == app_.sensorWindow) {
    ReleaseCapture();
  }
}

std::uint32_t WindowEffects::ReadRendezvous(RendezvousWord word) {
  return GetRendezvousWord(word);
}

bool WindowEffects::WindowExists(std::uint32_t window) {
  return window != 0 && IsWindow(WindowFromWord(window)) != FALSE;
}

void WindowEffects::Post(PostTarget, std::uint32_t window, std::uint32_t message, std::uint32_t wParam,
                         std::uint32_t lParam) {
  // Queues the message and returns at once, so the receiver has not yet acted on it when this
  // method ends.
  PostMessageW(WindowFromWord(window), message, wParam, lParam);
}

void WindowEffects::StartSibling(const char16_t* exeName) {
  // The qualification is needed: inside the class the plain name finds this member, which takes
  // one argument.
  zendra::StartSibling(exeName, nullptr);
}

// The program is looked for as a command line's first word is (the client's folder,
// the current folder, the system folders, the path), then started with the arguments.
bool WindowEffects::StartProcess(const char16_t* program, const char16_t* commandLine) {
  // The quotes keep a path with spaces together as the first word: program "a b.exe" with
  // arguments "x" becomes "a b.exe" x, with only the program in quotes.
  std::wstring line = L"\"" + wide::toWide(program) + L"\"";
  if (commandLine && commandLine[0] != 0) line += L" " + wide::toWide(commandLine);
  // CreateProcessW may write into its command line, so it gets a writable, null-terminated copy
  // rather than the string's own text.
  std::vector<wchar_t> buffer(line.begin(), line.end());
  buffer.push_back(L'\0');
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, buffer.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
    return false;
  }
  // Closing both handles does not end the new process; it only keeps the client from holding on to
  // it.
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return true;
}

void WindowEffects::ShowErrorBox(const char16_t* text, const char16_t* caption) {
  zendra::ShowErrorBox(text, caption);
}

void WindowEffects::ShellOpen(const std::u16string& target) {
  // Must stay alive until ShellExecuteExW returns, because info.lpFile points into it.
  const std::wstring file = wide::toWide(target);
  SHELLEXECUTEINFOW info{};
  info.cbSize = sizeof(info);
  // No shell error box: a missing target must not hold the keyboard in a modal loop.
  info.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI;
  info.lpFile = file.c_str();
  info.nShow = SW_SHOW;
  ShellExecuteExW(&info);
  if (info.hProcess) CloseHandle(info.hProcess);  // requested, never used
}

void WindowEffects::RotateDisplay(std::int32_t degrees) {
  DEVMODEW mode{};
  mode.dmSize = sizeof(mode);
  mode.dmFields = DM_DISPLAYORIENTATION;
  // The display orientation is counted in quarter turns: 90 gives 1, 180 gives 2 and 270 gives 3.
  mode.dmDisplayOrientation = static_cast<DWORD>(degrees / kDegreesPerTurn);
  ChangeDisplaySettingsExW(nullptr, &mode, nullptr, 0, nullptr);
}

// "Arrows" shows at the next layout refresh; size and symbols after clientSettingsMsg.
void WindowEffects::SetOption(const char16_t* name, std::uint32_t value) {
  zendra::SetOption(app_.store, app_.settings, name, value);
  // The layout selection reads this copy and not app_.settings, so without the line the refresh
  // after the action would still use the old arrows value.
  app_.layoutSettings.arrows = static_cast<std::int32_t>(app_.settings.arrows);
}

std::uint32_t WindowEffects::KeyboardSize() {
  // Taken from the stored settings, whereas drawing uses layoutSettings. The two can differ
  // between a size change and clientSettingsMsg.
  return app_.settings.keyboardSize;
}

std::int32_t WindowEffects::ScreenWidth() {
  return HandheldScreenWidth();
}

Action WindowEffects::TrackMenu(const KeyboardMenu& menu) {
  HMENU popup = BuildMenu(menu);
  if (!popup) return Action{};
  HWND owner = app_.sensorWindow ? app_.sensorWindow : app_.mainWindow;
  // The menu is bottom-aligned to this point, so it opens upwards from the keyboard's top edge and
  // leaves the keys visible.
  POINT corner{0, 1};
  if (owner) ClientToScreen(owner, &corner);
  // The flag is 0 just while the menu's modal loop runs. No return may be added between the two
  // calls, or it would stay 0.
  SetKeepLoadedFlag(0);
  const UINT command = static_cast<UINT>(TrackPopupMenu(
      popup, TPM_LEFTALIGN | TPM_BOTTOMALIGN | TPM_RETURNCMD | TPM_NONOTIFY, corner.x, corner.y, 0, owner, nullptr));
  SetKeepLoadedFlag(1);
  DestroyMenu(popup);
  // Command 0, a dismissed menu, becomes an empty Action. Otherwise command 3 picks items[2].
  if (command < kFirstMenuCommand || command - kFirstMenuCommand >= menu.count) return Action{};
  return menu.items[command - kFirstMenuCommand].action;
}

void WindowEffects::Wait(std::uint32_t milliseconds) {
  // Blocks the calling thread, so its windows handle no messages and do not repaint during the
  // wait.
  Sleep(milliseconds);
}

bool WindowEffects::ReadClipboardText(std::u16string* text) {
  // Cleared first, so every failure leaves the caller with an empty string.
  text->clear();
  if (!OpenClipboard(nullptr)) return false;
  bool read = false;
  if (IsClipboardFormatAvailable(CF_UNICODETEXT)) {
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
      if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
        // The memory block bounds the search for the end of the text, since another program filled
        // it and its terminator cannot be relied on. The handle still belongs to the clipboard, so
        // it is unlocked but not freed.
        const std::size_t capacity = GlobalSize(data) / sizeof(wchar_t);
        *text = wide::fromWide(std::wstring_view(chars, wide::boundedLength(chars, capacity)));
        GlobalUnlock(data);
        read = true;
      }
    }
  }
  CloseClipboard();
  return read;
}

char16_t WindowEffects::MapCase(char16_t c, bool upper) {
  // The Buff functions take a length, so one character needs no terminator.
  wchar_t buffer[1] = {static_cast<wchar_t>(c)};
  if (upper) {
    CharUpperBuffW(buffer, 1);
  } else {
    CharLowerBuffW(buffer, 1);
  }
  return static_cast<char16_t>(buffer[0]);
}

std::u16string WindowEffects::FormatDateTime(const DateTimeRequest& request) {
  const bool date = request.kind == DateTimeKind::Date;
  // The call with no buffer returns the size needed, counting the terminating null: "10:05" needs
  // 6. The second call then fills a buffer of that size.
  const int length = date ? GetDateFormatW(kNeutralLocale, request.flags, nullptr, nullptr, nullptr, 0)
                          : GetTimeFormatW(kNeutralLocale, request.flags, nullptr, nullptr, nullptr, 0);
  if (length <= 0) return std::u16string();
  std::vector<wchar_t> buffer(static_cast<std::size_t>(length), L'\0');
  const int written = date ? GetDateFormatW(kNeutralLocale, request.flags, nullptr, nullptr, buffer.data(), length)
                           : GetTimeFormatW(kNeutralLocale, request.flags, nullptr, nullptr, buffer.data(), length);
  // Each call reads the clock anew, so the text can grow in between, say from 9:59 to 10:00. It
  // then no longer fits and the result is empty.
  if (written <= 0) return std::u16string();
  return wide::fromWide(std::wstring_view(buffer.data(), wide::boundedLength(buffer.data(), buffer.size())));
}

}  // namespace zendra
