// abacine-keys [OPTION]... KEY...: a command-line driver of the calculator engine.
#include <cstdio>
#include <string>
#include <vector>

#include "tools/abacine-keys/Driver.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

int main(int argc, char** argv) {
#ifdef _WIN32
  // The report is UTF-8 with "\n" line ends on every platform.
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string out;
  std::string err;
  int status = abacine_keys::Run(args, out, err);
  std::fwrite(out.data(), 1, out.size(), stdout);
  std::fwrite(err.data(), 1, err.size(), stderr);
  return status;
}
