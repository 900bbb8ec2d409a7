// The kept layout pictures.
#include "keyboard/client/PictureCache_win.h"

#include "keyboard/client/LayoutPicture_win.h"
#include "platform/WideText.h"
#include "platform/shell/HandheldShell_win.h"

namespace zendra {
namespace {

constexpr int kHighPartBits = 32;

ULONGLONG Joined(DWORD high, DWORD low) {
  return (ULONGLONG{high} << kHighPartBits) | low;
}

// The size and last-write time of an existing file, or false.
bool StampOf(const std::wstring& path, ULONGLONG* size, ULONGLONG* written) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return false;
  if ((data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return false;
  *size = Joined(data.nFileSizeHigh, data.nFileSizeLow);
  *written = Joined(data.ftLastWriteTime.dwHighDateTime, data.ftLastWriteTime.dwLowDateTime);
  return true;
}

std::size_t PixelBytes(HBITMAP picture) {
  BITMAP info{};
  if (GetObjectW(picture, sizeof(info), &info) == 0) return 0;
  return static_cast<std::size_t>(info.bmWidthBytes) * static_cast<std::size_t>(info.bmHeight);
}

}  // namespace

HDC PictureCache::Find(const std::wstring& installDir, std::uint32_t keyboardSize, const char16_t* layoutName) {
  if (keyboardSize != keyboardSize_) {
    Clear();
    keyboardSize_ = keyboardSize;
  }
  if (installDir.empty() || !layoutName) return nullptr;
  const std::wstring layout = wide::toWide(layoutName);
  for (const wchar_t* extension : kPictureExtensions) {
    const std::wstring path = PicturePath(installDir, keyboardSize, layout.c_str(), extension);
    FileStamp stamp;
    if (path.empty() || !StampOf(path, &stamp.size, &stamp.written)) continue;
    const Entry* kept = Kept(layout);
    if (kept && kept->path == path && kept->stamp == stamp) return kept->context;
    if (HBITMAP picture = SHLoadImageFile(path.c_str())) return Keep(layout, path, stamp, picture);
  }
  Drop(layout);
  return nullptr;
}

std::size_t PictureCache::Bytes() const {
  std::size_t total = 0;
  for (const Entry& e : entries_) total += e.bytes;
  return total;
}

const std::wstring& PictureCache::InstallDir() {
  if (!installDirRead_) installDir_ = InstallationDirectory();
  installDirRead_ = true;
  return installDir_;
}

void PictureCache::Clear() {
  for (Entry& e : entries_) Release(e);
  entries_.clear();
}

void PictureCache::Release(Entry& e) {
  if (e.context) {
    SelectObject(e.context, e.unselected);
    DeleteDC(e.context);
  }
  if (e.picture) DeleteObject(e.picture);
  e = Entry{};
}

PictureCache::Entry* PictureCache::Kept(const std::wstring& layout) {
  for (Entry& e : entries_) {
    if (e.layout == layout) return &e;
  }
  return nullptr;
}

// The picture is kept selected in a memory context of its own, so that drawing it is
// one copy; without a context nothing is kept.
HDC PictureCache::Keep(const std::wstring& layout, const std::wstring& path, FileStamp stamp, HBITMAP picture) {
  Drop(layout);
  Entry e;
  e.context = CreateCompatibleDC(nullptr);
  if (!e.context) {
    DeleteObject(picture);
    return nullptr;
  }
  e.layout = layout;
  e.path = path;
  e.stamp = stamp;
  e.picture = picture;
  e.unselected = SelectObject(e.context, picture);
  e.bytes = PixelBytes(picture);
  entries_.push_back(e);
  return e.context;
}

void PictureCache::Drop(const std::wstring& layout) {
  for (auto it = entries_.begin(); it != entries_.end(); ++it) {
    if (it->layout != layout) continue;
    Release(*it);
    entries_.erase(it);
    return;
  }
}

}  // namespace zendra
