// abacine-tables layout|functions: prints one of the calculator's tables.
#include <cstdio>
#include <cstring>
#include <string>

#include "tools/abacine-tables/TablesReport.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

constexpr int kUsageStatus = 2;

// The command's report, or false for an unknown command.
bool Report(const char* command, std::string& out) {
  if (std::strcmp(command, "layout") == 0) {
    out = abacine_tables::LayoutReport();
  } else if (std::strcmp(command, "functions") == 0) {
    out = abacine_tables::FunctionsReport();
  } else {
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
  // UTF-8 with "\n" line ends on every platform.
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  std::string out;
  if (argc != 2 || !Report(argv[1], out)) {
    std::fputs("usage: abacine-tables layout|functions\n", stderr);
    return kUsageStatus;
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
  return 0;
}
