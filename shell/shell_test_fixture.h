// Test helper: a Shell on an emulated host without controller drivers,
// with standard input and output redirected to strings.
#ifndef KQ_SHELL_SHELL_TEST_FIXTURE_H_
#define KQ_SHELL_SHELL_TEST_FIXTURE_H_

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "shell/shell.h"
#include "sim/emulated_world_fixture.h"

/// Builds Shells on an emulated host and captures the standard streams.
/// The host's name, machine and failing calls are in world_ (its system
/// and faults sections).
class ShellTest : public EmulatedWorldFixture {
 protected:
  void SetUp() override {
    for (const char* name : {"KQ_CLI_STYLE", "KQ_CLI_INPUT_STYLE", "KQ_CLI_LOG"})
      unsetenv(name);
    // A machine without controller drivers, so that lines reach the
    // executor with an empty registry.
    world_ = World();
    world_.system.hostname = "myhost";
    char dir[] = "/tmp/kq_shell_XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(dir));
    logDir_ = dir;
    log_path_ = logDir_ + "/kq_mgmt.log";
    Install();
    oldIn_ = std::cin.rdbuf(in_.rdbuf());
    oldOut_ = std::cout.rdbuf(out_.rdbuf());
    oldErr_ = std::cerr.rdbuf(err_.rdbuf());
  }
  void TearDown() override {
    shell_.reset();
    std::cin.rdbuf(oldIn_);
    std::cout.rdbuf(oldOut_);
    std::cerr.rdbuf(oldErr_);
    std::cin.clear();
    EmulatedWorldFixture::TearDown();
    unlink(log_path_.c_str());
    rmdir(logDir_.c_str());
    for (const char* name : {"KQ_CLI_STYLE", "KQ_CLI_INPUT_STYLE", "KQ_CLI_LOG"})
      unsetenv(name);
  }

  Shell& makeShell() {
    shell_.reset(new Shell());
    Shell::setInstance(shell_.get());
    return *shell_;
  }
  /// Standard input holds exactly `text` from now on.
  void typeInput(const std::string& text) {
    in_.str(text);
    in_.clear();
    std::cin.clear();
  }
  std::string out() const { return out_.str(); }
  std::string err() const { return err_.str(); }

  std::unique_ptr<Shell> shell_;

 private:
  std::string logDir_;
  std::stringstream in_, out_, err_;
  std::streambuf* oldIn_ = nullptr;
  std::streambuf* oldOut_ = nullptr;
  std::streambuf* oldErr_ = nullptr;
};

#endif  // KQ_SHELL_SHELL_TEST_FIXTURE_H_
