/*
 * Checks that an OperationLog built with the shell's own log path writes into the emulator's
 * folder. The platform must be installed before Shell::logFilePath() is asked, and the file is
 * then read back directly from disk.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "shell/operation_log.h"
#include "shell/shell.h"
#include "sim/emulated_world_fixture.h"
#include "sim/example_world.h"

namespace {

class OperationLogEmulatedTest : public EmulatedWorldFixture {};

}  // namespace

// On the emulator the log file lies in a folder beside the state file.
TEST_F(OperationLogEmulatedTest, LinesGoToTheEmulatorsLogFile) {
  const std::string dir = Folder();
  ASSERT_NE("", dir);
  world_ = MakeExampleWorld();
  log_path_ = dir + "/log/kq_mgmt.log";
  InstallPlatform();
  OperationLog log("CLI", Shell::logFilePath(), true);
  EXPECT_EQ(0, log.writeLine("first"));
  EXPECT_EQ(0, log.writeLine("second"));

  std::ifstream in(dir + "/log/kq_mgmt.log");
  std::string line;
  ASSERT_TRUE(std::getline(in, line));
  // The date takes the first 24 characters and changes from run to run, so only the rest is
  // compared.
  EXPECT_EQ(" CLI [first]", line.substr(24));
  ASSERT_TRUE(std::getline(in, line));
  EXPECT_EQ(" CLI [second]", line.substr(24));
  EXPECT_FALSE(std::getline(in, line));
}
