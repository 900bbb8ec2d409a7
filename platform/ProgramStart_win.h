// Benchmarks time a program's start as its user waits for it: from CreateProcess until
// its window is shown and drawn, seen from another process.
#pragma once

#include <windows.h>

#include <chrono>
#include <string>

namespace programstart {

constexpr UINT kRoundTripTimeoutMs = 5000;

namespace detail {

struct Search {
  HWND found = nullptr;
  DWORD processId = 0;
};

inline BOOL CALLBACK FindOwnedWindow(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<Search*>(data);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner != search->processId || !IsWindowVisible(window)) return TRUE;
  search->found = window;
  return FALSE;
}

inline BOOL CALLBACK FindUnpaintedChild(HWND window, LPARAM data) {
  if (!IsWindowVisible(window) || !GetUpdateRect(window, nullptr, FALSE)) return TRUE;
  *reinterpret_cast<bool*>(data) = true;
  return FALSE;
}

inline bool NeedsPaint(HWND window) {
  if (GetUpdateRect(window, nullptr, FALSE)) return true;
  bool pending = false;
  EnumChildWindows(window, FindUnpaintedChild, reinterpret_cast<LPARAM>(&pending));
  return pending;
}

inline BOOL CALLBACK CloseOwnedWindow(HWND window, LPARAM processId) {
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner == static_cast<DWORD>(processId) && IsWindowVisible(window)) PostMessageW(window, WM_CLOSE, 0, 0);
  return TRUE;
}

inline double Milliseconds(std::chrono::steady_clock::time_point from) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - from).count();
}

}  // namespace detail

// A visible top-level window of the process; none when there is none yet.
inline HWND FindProcessWindow(DWORD processId) {
  detail::Search search;
  search.processId = processId;
  EnumWindows(detail::FindOwnedWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// Waits until the window and its children have been painted and the owning thread is
// back in its message loop; false when it did not happen within the timeout.
// BeginPaint empties the update region; a message sent after that returns once the
// window's thread reads messages again, that is after the paint.
inline bool WaitPainted(HWND window, DWORD timeoutMs) {
  const DWORD start = GetTickCount();
  while (GetTickCount() - start <= timeoutMs) {
    if (!IsWindow(window)) return false;
    if (detail::NeedsPaint(window)) {
      Sleep(0);
      continue;
    }
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, kRoundTripTimeoutMs, &result)) return false;
    if (!detail::NeedsPaint(window)) return true;
  }
  return false;
}

// One start: milliseconds to the window shown and to it drawn, negative when it was not.
struct Start {
  double shown = -1;
  double drawn = -1;
};

// Starts the program (a path, quoted here), times it, then closes its windows and waits
// for it to end (ends it when it does not).
inline Start TimeStart(const std::wstring& program, DWORD timeoutMs) {
  std::wstring command = L"\"" + program + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  const auto t0 = std::chrono::steady_clock::now();
  Start start;
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
    return start;
  }
  HWND window = nullptr;
  while (!(window = FindProcessWindow(process.dwProcessId)) && detail::Milliseconds(t0) < timeoutMs) {
    if (WaitForSingleObject(process.hProcess, 0) == WAIT_OBJECT_0) break;
  }
  if (window) start.shown = detail::Milliseconds(t0);
  if (window && WaitPainted(window, timeoutMs)) start.drawn = detail::Milliseconds(t0);
  EnumWindows(detail::CloseOwnedWindow, static_cast<LPARAM>(process.dwProcessId));
  if (WaitForSingleObject(process.hProcess, timeoutMs) != WAIT_OBJECT_0) TerminateProcess(process.hProcess, 1);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return start;
}

}  // namespace programstart
