/*
 * Runs the whole program in-process against the fixture's simulated world and compares exit
 * status, output and error text. The run helper builds an argv and calls runProgram. Captured
 * output accumulates across runs within a test, so repeated runs are compared either as one joined
 * text or from a remembered offset. The tests also check that no Shell instance is left behind.
 */
#include "shell/program_entry.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "shell/shell.h"
#include "shell/shell_test_fixture.h"

namespace {

const char kMachineRefused[] =
    "\nError: (CLI:094) Invalid OS architecture for the application.\n\n";

}  // namespace

class ProgramEntryTest : public ShellTest {
 protected:
  /// Runs the program with the arguments after its name (`words` null: no
  /// arguments at all, not even the name).
  int run(const std::vector<std::string>* words, const std::string& input = "") {
    typeInput(input);
    std::vector<std::string> args;
    if (words != nullptr) {
      args.push_back("kq_cli");
      args.insert(args.end(), words->begin(), words->end());
    }
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(&a[0]);
    // The closing null is not counted in argc, as in a real argv. With null words argc is
    // therefore 0 and argv[0] is null.
    argv.push_back(nullptr);
    return runProgram(static_cast<int>(args.size()), argv.data());
  }
  int run(const std::vector<std::string>& words, const std::string& input = "") {
    return run(&words, input);
  }
};

TEST_F(ProgramEntryTest, MachineCheckComesFirst) {
  for (const char* machine : {"x86_64", "a86_64", "X86_64"}) {
    // The three names differ only in their first letter, which the check ignores, so each is
    // refused. Had a Shell been built, the host name fault would have put a different message in
    // the error text.
    world_.system.machine = machine;
    // Not even the host name is asked for.
    world_.faults.hostname_errno = EPERM;
    EXPECT_EQ(1, run({"-f", "/nonexistent"})) << machine;
  }
  EXPECT_EQ(std::string(kMachineRefused) + kMachineRefused + kMachineRefused,
            err());
  EXPECT_EQ("", out());
  EXPECT_EQ(nullptr, Shell::instance());
}

TEST_F(ProgramEntryTest, HostNameFailureEndsTheRun) {
  world_.faults.hostname_errno = EPERM;
  EXPECT_EQ(1, run({"quit"}));
  EXPECT_EQ(std::string("\n") + std::strerror(EPERM) + "\n\n", err());
}

TEST_F(ProgramEntryTest, RunModesAndTheirOutcomes) {
  if (getuid() != 0) GTEST_SKIP() << "the modes run only for root";
  // An invalid typed command still exits with 0, because the interactive loop reports it and
  // carries on to the next prompt. The same kind of error in a one-shot command ends the run with
  // 1. "-f" alone and "-f" with an extra word miss the three-argument form and are executed as
  // commands.
  struct Case {
    std::vector<std::string> args;
    const char* input;
    int status;
    const char* out;
    const char* err;
  } cases[] = {
      {{}, "quit\n", 0, "//myhost> ", ""},
      {{}, "#x\n", 0, "//myhost> //myhost> ",
       "\nError: (CLI:041) Invalid shell command.\n"},
      {{"quit"}, "", 0, "", ""},
      {{"QUIT"}, "", 0, "", ""},
      {{"   "}, "", 0, "", ""},
      {{"#", "a", "b", "c"}, "", 0, "", ""},
      {{"-f"}, "", 1, "", "\nError: (CLI:041) Invalid shell command.\n\n"},
      {{"-f", "/nonexistent/cmds"}, "", 1, "",
       "\nFailed to open input command file\n\n"},
      {{"-fx", "/"}, "", 1, "", "\nFailed to open input command file\n\n"},
      {{"-f", "/nonexistent/cmds", "extra"}, "", 1, "",
       "\nError: (CLI:041) Invalid shell command.\n\n"},
  };
  // Offsets to where the previous case's text ended, so that each comparison sees only what its
  // own run added.
  size_t outAt = 0, errAt = 0;
  for (const Case& c : cases) {
    const std::string label = c.args.empty() ? "(none)" : c.args[0];
    EXPECT_EQ(c.status, run(c.args, c.input)) << label;
    EXPECT_EQ(c.out, out().substr(outAt)) << label;
    EXPECT_EQ(c.err, err().substr(errAt)) << label;
    outAt = out().size();
    errAt = err().size();
    EXPECT_EQ(nullptr, Shell::instance());
  }
}

TEST_F(ProgramEntryTest, NoArgumentsAtAllIsASyntaxError) {
  if (getuid() != 0) GTEST_SKIP() << "the root check comes first";
  EXPECT_EQ(1, run(nullptr));
  EXPECT_EQ("\nError: (CLI:002) Syntax Error.\n\n", err());
}
