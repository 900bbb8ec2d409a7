// abacine-tables layout|rates|functions: prints one of the calculator's tables.
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/CommandLine.h"
#include "tools/abacine-tables/TablesReport.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

const cli::Program kProgram{"abacine-tables",
                            "usage: abacine-tables layout|rates|functions\n"
                            "Prints the face's design rectangles (layout), the rate table editor's (rates)\n"
                            "or the function buttons' table (functions).\n"
                            "Options: --help, --version.\n"};

// The command's report, or false for an unknown command.
bool Report(const char* command, std::string& out) {
  if (std::strcmp(command, "layout") == 0) {
    out = abacine_tables::LayoutReport();
  } else if (std::strcmp(command, "rates") == 0) {
    out = abacine_tables::RatesReport();
  } else if (std::strcmp(command, "functions") == 0) {
    out = abacine_tables::FunctionsReport();
  } else {
    return false;
  }
  return true;
}

// The report or the option's answer in out, or the complaint in err; the exit status.
int Answer(int argc, char** argv, std::string& out, std::string& err) {
  const std::string first = argc > 1 ? argv[1] : "";
  if (argc == 2 && cli::StandardOption(kProgram, first, out)) return cli::kExitOk;
  if (first.compare(0, 2, "--") == 0) {
    err = cli::UnknownOption(kProgram, first);
    return cli::kExitUsage;
  }
  if (argc != 2 || !Report(argv[1], out)) {
    err = kProgram.usage;
    return cli::kExitUsage;
  }
  return cli::kExitOk;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
  // UTF-8 with "\n" line ends on every platform.
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  std::string out;
  std::string err;
  const int status = Answer(argc, argv, out, err);
  std::fwrite(out.data(), 1, out.size(), stdout);
  std::fwrite(err.data(), 1, err.size(), stderr);
  return status;
}
