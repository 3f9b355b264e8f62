// Test helper: a Shell on a fake host, with standard input and output
// redirected to strings.
#ifndef KQ_SHELL_SHELL_TEST_FIXTURE_H_
#define KQ_SHELL_SHELL_TEST_FIXTURE_H_

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "library/os/device_manager.h"
#include "library/os/platform.h"
#include "shell/fake_host_platform.h"
#include "shell/shell.h"

/// Builds Shells on a FakeHostPlatform and captures the standard streams.
class ShellTest : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"KQ_CLI_STYLE", "KQ_CLI_INPUT_STYLE", "KQ_CLI_LOG"})
      unsetenv(name);
    set_platform_for_testing(&platform_);
    // The library sees a machine without controller drivers, so that lines
    // reach the executor with an empty registry.
    char pattern[] = "/tmp/kq_devices_XXXXXX";
    int fd = mkstemp(pattern);
    ASSERT_GE(fd, 0);
    close(fd);
    devicesFile_ = pattern;
    platform_.redirects["/proc/devices"] = devicesFile_;
    devices_.reset(new KQ_DeviceManager());
    set_device_manager_for_testing(devices_.get());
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
    set_device_manager_for_testing(nullptr);
    devices_.reset();
    unlink(devicesFile_.c_str());
    set_platform_for_testing(nullptr);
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

  FakeHostPlatform platform_;
  std::unique_ptr<Shell> shell_;

 private:
  std::unique_ptr<KQ_DeviceManager> devices_;
  std::string devicesFile_;
  std::stringstream in_, out_, err_;
  std::streambuf* oldIn_ = nullptr;
  std::streambuf* oldOut_ = nullptr;
  std::streambuf* oldErr_ = nullptr;
};

#endif  // KQ_SHELL_SHELL_TEST_FIXTURE_H_
