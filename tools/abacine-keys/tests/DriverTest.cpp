// abacine-keys in-process: options, the report's form and the data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tools/abacine-keys/Driver.h"

namespace {

// Each test runs a whole command line of the tool inside the test process. RunKeys passes the
// arguments to abacine_keys::Run and returns the exit status with both output texts. Field then
// picks one value out of the "name=value" report, so a test can check one line without depending
// on the others. The last test gives the same --data folder to three runs in turn, so the order of
// its runs matters.
struct RunResult {
  int status;
  std::string out;
  std::string err;
};

RunResult RunKeys(const std::vector<std::string>& args) {
  RunResult r;
  r.status = abacine_keys::Run(args, r.out, r.err);
  return r;
}

// The value of "name=" in the report, or "<missing>".
std::string Field(const std::string& out, const std::string& name) {
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    // The compared prefix includes the "=", so asking for "status" does not match "statusA=". A
    // line with nothing after the sign, such as "message=", gives an empty string, which differs
    // from "<missing>".
    if (line.compare(0, name.size() + 1, name + "=") == 0) return line.substr(name.size() + 1);
  }
  return "<missing>";
}

TEST(AbacineKeys, ReportHasItsLinesInOrder) {
  RunResult r = RunKeys({"1", "/", "3", "="});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out,
            "line=:D1:O4:D3\nresult=0.3333333333\ndisplay=0.3333333333\nerror=0\nmessage=\nbrackets=\n"
            "ans=0.333333333333333\nstatusA=*Ma(0):0\nstatusB=Mb(0):0\n");
}

struct OptionCase {
  std::vector<std::string> args;
  std::string field;
  std::string expected;
};

TEST(AbacineKeys, OptionsApplyBeforeTheKeys) {
  // The two op:24 cases differ only in the option: 30 gives 0.5 in degrees, and -0.988 when no
  // angle is set, which is the sine of 30 radians. The fraction value reads
  // whole|denominator|numerator, so 7/2 after ifrac2 is "|2|7" with an empty whole part.
  const OptionCase cases[] = {
      {{"--precision", "3", "2", "/", "3", "="}, "result", "0.667"},
      {{"--precision", "0", "1", "/", "3", "="}, "result", "0"},
      {{"--comma", "--grouping", "1", "2", "3", "4", ".", "5", "="}, "display", "1.234,5"},
      {{"--grouping", "1", "2", "3", "4", "5", "6", "7", "="}, "display", "1,234,567"},
      {{"--angle", "deg", "op:24", "3", "0", ")", "="}, "result", "0.5"},
      {{"--angle", "grad", "op:27", "1", ")", "="}, "result", "100"},
      {{"op:24", "3", "0", ")", "="}, "result", "-0.9880316241"},
      {{"1", "/", "3", "=", "ifrac1"}, "fraction", "0|3|1"},
      {{"7", "/", "2", "=", "ifrac2"}, "fraction", "|2|7"},
      {{"5", "mem:7", "madd", "mem:0"}, "statusA", "*Ma(0):0"},
  };
  for (const OptionCase& c : cases) {
    RunResult r = RunKeys(c.args);
    EXPECT_EQ(r.status, 0) << c.args[0];
    // The message reads args[1], so a case needs at least two arguments.
    EXPECT_EQ(Field(r.out, c.field), c.expected) << c.args[0] << " " << c.args[1];
  }
}

TEST(AbacineKeys, FractionLineOnlyWhileTheFractionDisplayIsOn) {
  // The second ifrac1 switches the fraction display off again, and the line must then be absent,
  // not just empty.
  EXPECT_EQ(Field(RunKeys({"1", "=", "ifrac1", "ifrac1"}).out, "fraction"), "<missing>");
}

TEST(AbacineKeys, UnknownKeysAndOptionsExitWithTwo) {
  // A digit is an argument of its own, so "12" is an unknown key. In {"1", "sqrt"} a good key
  // comes first, and the report must still stay empty.
  const std::vector<std::vector<std::string>> bad = {
      {"1", "sqrt"}, {"12"},      {"--fast"},  {"--precision"}, {"--precision", "16", "1"}, {"--angle", "turns", "1"},
      {"op:x"},      {"cursor:"}, {"mem:1:2"},
  };
  for (const auto& args : bad) {
    RunResult r = RunKeys(args);
    EXPECT_EQ(r.status, abacine_keys::kExitUsage) << args[0];
    EXPECT_FALSE(r.err.empty()) << args[0];
    EXPECT_TRUE(r.out.empty()) << args[0];
  }
}

TEST(AbacineKeys, DataFolderKeepsLineHistoryAndMemories) {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "abacine-keys-test";
  // A failed ASSERT below leaves the test before its final clean-up, so leftovers of an earlier
  // run are removed here first.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::string d = dir.string();
  RunResult first = RunKeys({"--data", d, "2", "+", "3", "=", "mem:4", "mstore", "clear", "7"});
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(std::filesystem::file_size(dir / "memory.mem"), 492u);

  // The 7 typed after "clear" in the first run is still on the line here, and the recalled memory
  // lands right behind it.
  RunResult second = RunKeys({"--data", d, "mem:4", "mcall", "="});
  EXPECT_EQ(Field(second.out, "line"), ":D7:A4");  // rejected: memory right after a number
  EXPECT_EQ(Field(second.out, "error"), "28");
  // hist:0 brings back 2+3 in place of the rejected line, and memory 4 still holds the 5 stored by
  // the first run.
  RunResult third = RunKeys({"--data", d, "hist:0", "*", "mem:4", "mcall", "="});
  EXPECT_EQ(Field(third.out, "result"), "17");  // 2 + 3 * 5
  std::filesystem::remove_all(dir);
}

}  // namespace
