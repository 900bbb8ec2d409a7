// Write beside, then replace: a save that dies half-way leaves the old file whole.
#include "calc/engine/ReplaceFile.h"

#include <cstdio>
#include <system_error>

#ifdef _WIN32
#include <io.h>  // _commit
#else
#include <unistd.h>  // fsync
#endif

namespace abacine {
namespace {

std::FILE* OpenForWriting(const std::filesystem::path& file) {
#ifdef _WIN32
  return _wfopen(file.c_str(), L"wb");
#else
  return std::fopen(file.c_str(), "wb");
#endif
}

// Writes the bytes and pushes them through to the disk; false if any step fails.
bool WriteAndFlush(std::FILE* out, std::string_view bytes) {
  bool done =
      (bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size()) && std::fflush(out) == 0;
#ifdef _WIN32
  done = done && _commit(_fileno(out)) == 0;
#else
  done = done && fsync(fileno(out)) == 0;
#endif
  return std::fclose(out) == 0 && done;
}

}  // namespace

bool WriteFileReplacing(const std::filesystem::path& target, std::string_view bytes) {
  std::filesystem::path temporary = target;
  temporary += ".new";
  std::error_code ec;
  std::FILE* out = OpenForWriting(temporary);
  if (!out) return false;
  if (!WriteAndFlush(out, bytes)) {
    std::filesystem::remove(temporary, ec);
    return false;
  }
  std::filesystem::rename(temporary, target, ec);
  if (ec) {
    std::filesystem::remove(temporary, ec);
    return false;
  }
  return true;
}

}  // namespace abacine
