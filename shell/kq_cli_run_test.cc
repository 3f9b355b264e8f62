// Runs the built kq_cli on the emulator as an unprivileged user, for real.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

const char kSetpriv[] = "/usr/bin/setpriv";

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

struct Outcome {
  int status = -1;
  std::string out, err;
};

class KqCliRunTest : public testing::Test {
 protected:
  void SetUp() override {
    if (getuid() != 0) GTEST_SKIP() << "needs root to change to another user";
    if (access(kSetpriv, X_OK) != 0) GTEST_SKIP() << "no setpriv";
    char pattern[] = "/tmp/kq_root_XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(pattern));
    dir_ = pattern;
    // The unprivileged run creates the world and its lock here.
    ASSERT_EQ(0, chmod(dir_.c_str(), 0777));
    std::ofstream(dir_ + "/cmds") << "# one\n";
    chmod((dir_ + "/cmds").c_str(), 0644);
  }
  void TearDown() override {
    if (dir_.empty()) return;
    const std::string command = "rm -rf '" + dir_ + "'";
    EXPECT_EQ(0, std::system(command.c_str()));
  }

  /// Runs kq_cli with the arguments, as nobody when `unprivileged`, on the
  /// emulator unless `emulated` is false.
  Outcome run(bool unprivileged, const std::vector<std::string>& args,
              bool emulated = true) {
    std::vector<std::string> argv;
    if (unprivileged) {
      argv = {kSetpriv, "--reuid=nobody", "--regid=nogroup", "--clear-groups"};
    }
    argv.push_back(KQ_CLI_BINARY);
    argv.insert(argv.end(), args.begin(), args.end());
    const std::string in = dir_ + "/stdin", out = dir_ + "/stdout",
                      err = dir_ + "/stderr";
    std::ofstream(in) << "quit\n";
    const pid_t pid = fork();
    if (pid == 0) {
      const int inFd = open(in.c_str(), O_RDONLY);
      const int outFd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      const int errFd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (inFd < 0 || outFd < 0 || errFd < 0) _exit(127);
      dup2(inFd, 0);
      dup2(outFd, 1);
      dup2(errFd, 2);
      std::vector<char*> pointers;
      for (std::string& a : argv) pointers.push_back(&a[0]);
      pointers.push_back(nullptr);
      const std::string sim = "KQ_SIM=" + dir_ + "/world.json";
      std::vector<char*> env;
      for (char** e = environ; *e != nullptr; ++e) {
        if (std::string(*e).rfind("KQ_", 0) != 0) env.push_back(*e);
      }
      if (emulated) env.push_back(const_cast<char*>(sim.c_str()));
      env.push_back(nullptr);
      execve(pointers[0], pointers.data(), env.data());
      _exit(127);
    }
    Outcome outcome;
    int raw = 0;
    if (pid > 0 && waitpid(pid, &raw, 0) == pid && WIFEXITED(raw)) {
      outcome.status = WEXITSTATUS(raw);
    }
    outcome.out = readFile(out);
    outcome.err = readFile(err);
    return outcome;
  }

  std::string dir_;
};

}  // namespace

TEST_F(KqCliRunTest, UnprivilegedUserIsRefusedInEveryMode) {
  const std::vector<std::vector<std::string>> modes = {
      {}, {"quit"}, {"-f", dir_ + "/cmds"}, {"-f", dir_ + "/missing"}};
  for (const auto& args : modes) {
    const Outcome outcome = run(true, args);
    EXPECT_EQ(1, outcome.status) << args.size() << " arguments";
    EXPECT_EQ("", outcome.out);
    EXPECT_EQ(
        "\nError: (CLI:001) Only root/administrator can run this program.\n\n",
        outcome.err);
  }
}

TEST_F(KqCliRunTest, RootGetsThePrompt) {
  const Outcome outcome = run(false, {});
  EXPECT_EQ(0, outcome.status);
  EXPECT_EQ("//kqhost> ", outcome.out);
  EXPECT_EQ("", outcome.err);
}

// Without KQ_SIM the machine check asks this machine's own kernel, and a
// 64-bit one is refused before anything else, root or not.
TEST_F(KqCliRunTest, RealSixtyFourBitMachineIsRefused) {
  struct utsname u;
  ASSERT_EQ(0, uname(&u));
  if (std::string(u.machine) != "x86_64") GTEST_SKIP() << "not an x86_64 machine";
  const std::string error =
      "\nError: (CLI:094) Invalid OS architecture for the application.\n\n";
  for (bool unprivileged : {false, true}) {
    const Outcome outcome = run(unprivileged, {}, false);
    EXPECT_EQ(1, outcome.status) << unprivileged;
    EXPECT_EQ("", outcome.out);
    EXPECT_EQ(error, outcome.err);
  }
}
