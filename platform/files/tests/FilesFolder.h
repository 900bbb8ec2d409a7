// A fresh folder under the system's temporary folder for one test, removed afterwards.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace files {

class FilesFolder {
 public:
  FilesFolder() {
    // This is null outside a running test, so the object must be made inside one.
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    // A test may make several folders, one for each case, so the name needs the clock's value
    // besides the test's names.
    path_ = std::filesystem::temp_directory_path() /
            ("files-" + std::string(info->test_suite_name()) + "-" + info->name() + "-" + std::to_string(stamp));
    std::filesystem::create_directories(path_);
  }
  ~FilesFolder() {
    std::error_code ec;
    // A test may have made the file read-only, which Windows refuses to delete; the error code
    // keeps a missing file from throwing out of the destructor.
    std::filesystem::permissions(path_ / "file", std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                 ec);
    std::filesystem::remove_all(path_, ec);
  }
  FilesFolder(const FilesFolder&) = delete;
  FilesFolder& operator=(const FilesFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path File() const { return path_ / "file"; }

 private:
  std::filesystem::path path_;
};

}  // namespace files
