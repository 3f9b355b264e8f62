#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "library/os/platform.h"
#include "shell/operation_log.h"
#include "shell/shell.h"
#include "sim/emulated_platform.h"
#include "sim/example_world.h"
#include "sim/world.h"

// On the emulator the log file lies in a folder beside the state file.
TEST(OperationLogEmulatedTest, LinesGoToTheEmulatorsLogFile) {
  char pattern[] = "/tmp/kq_emulog_XXXXXX";
  ASSERT_NE(nullptr, mkdtemp(pattern));
  const std::string dir = pattern;
  World world = MakeExampleWorld();
  EmulatedPlatform emulated(&world, dir + "/log/kq_mgmt.log");
  set_platform_for_testing(&emulated);
  OperationLog log("CLI", Shell::logFilePath(), true);
  EXPECT_EQ(0, log.writeLine("first"));
  EXPECT_EQ(0, log.writeLine("second"));
  set_platform_for_testing(nullptr);

  std::ifstream in(dir + "/log/kq_mgmt.log");
  std::string line;
  ASSERT_TRUE(std::getline(in, line));
  EXPECT_EQ(" CLI [first]", line.substr(24));
  ASSERT_TRUE(std::getline(in, line));
  EXPECT_EQ(" CLI [second]", line.substr(24));
  EXPECT_FALSE(std::getline(in, line));
  const std::string command = "rm -rf '" + dir + "'";
  EXPECT_EQ(0, std::system(command.c_str()));
}
