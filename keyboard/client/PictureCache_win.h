// The decoded layout pictures of the current keyboard size, kept between paints. Each
// is kept with the file it came from and that file's size and last-write time; a file
// that changed on disk is decoded again when its picture is next asked for.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zendra {

class PictureCache {
 public:
  PictureCache() = default;
  ~PictureCache() { Clear(); }
  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;

  // A memory context holding the layout's picture (the first of its files that loads,
  // as LoadLayoutPictureFrom picks it), owned by the cache: copy from it, change nothing
  // in it. None without a picture. Asking for another size first drops every kept one.
  HDC Find(const std::wstring& installDir, std::uint32_t keyboardSize, const char16_t* layoutName);

  // The installation directory as read at the first paint after the settings were last
  // loaded (ForgetInstallDir): a paint reads no registry value.
  const std::wstring& InstallDir();
  void ForgetInstallDir() { installDirRead_ = false; }

  std::size_t Count() const { return entries_.size(); }
  // Bytes of pixels the kept pictures take.
  std::size_t Bytes() const;
  void Clear();

 private:
  struct FileStamp {
    ULONGLONG size = 0;
    ULONGLONG written = 0;  // last-write time
    bool operator==(const FileStamp& o) const { return size == o.size && written == o.written; }
  };
  struct Entry {
    std::wstring layout;
    std::wstring path;
    FileStamp stamp;
    HBITMAP picture = nullptr;
    HDC context = nullptr;  // holds picture
    HGDIOBJ unselected = nullptr;
    std::size_t bytes = 0;
  };

  Entry* Kept(const std::wstring& layout);
  HDC Keep(const std::wstring& layout, const std::wstring& path, FileStamp stamp, HBITMAP picture);
  static void Release(Entry& e);
  void Drop(const std::wstring& layout);

  std::uint32_t keyboardSize_ = 0;
  std::vector<Entry> entries_;
  std::wstring installDir_;
  bool installDirRead_ = false;
};

}  // namespace zendra
