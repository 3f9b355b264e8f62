#include "shell/operation_log.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>

#include <cstdio>
#include <fstream>
#include <ctime>
#include <vector>
#include <sstream>
#include <string>

#include "library/os/linux_platform.h"
#include "sim/emulated_world_fixture.h"

namespace {

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The file's lines, each checked to begin with a ctime() date and a blank.
std::vector<std::string> messageParts(const std::string& text) {
  std::vector<std::string> parts;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    struct tm when = {};
    const char* end =
        strptime(line.c_str(), "%a %b %e %H:%M:%S %Y", &when);
    EXPECT_EQ(line.c_str() + 24, end) << line;
    if (end != line.c_str() + 24) continue;
    parts.push_back(line.substr(24));
  }
  return parts;
}

}  // namespace

// The emulator keeps /var/log/kq_mgmt.log in a folder of the test's.
class OperationLogTest : public EmulatedWorldFixture {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/kq_log_XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(pattern));
    dir_ = pattern;
    log_path_ = dir_ + "/kq_mgmt.log";
    Install();
    before_ = os_->opened().size();  // the device manager's own look at the system
  }
  void TearDown() override {
    EmulatedWorldFixture::TearDown();
    std::remove((dir_ + "/kq_mgmt.log").c_str());
    rmdir(dir_.c_str());
  }

  std::string dir_;
  size_t before_ = 0;
};

TEST_F(OperationLogTest, AppendsOneLinePerCallInTheFixedFormat) {
  OperationLog log("CLI", "/var/log/kq_mgmt.log", true);
  EXPECT_EQ(0, log.writeLine("Delete Unit (controller=0 unit=1) Success"));
  // A message is data: format directives in it stay as they are.
  EXPECT_EQ(0, log.writeLine("%s %n %d"));
  const std::string text = readFile(dir_ + "/kq_mgmt.log");
  ASSERT_EQ('\n', text.back());
  EXPECT_EQ(std::vector<std::string>(
                {" CLI [Delete Unit (controller=0 unit=1) Success]",
                 " CLI [%s %n %d]"}),
            messageParts(text));
  // The file is opened anew for every line.
  EXPECT_EQ(2u, os_->opened().size() - before_);
}

TEST_F(OperationLogTest, UnopenableFileIsReportedAndNotFatal) {
  OperationLog log("CLI", dir_ + "/missing/kq_mgmt.log", true);
  testing::internal::CaptureStderr();
  EXPECT_EQ(1, log.writeLine("Rescan Controller (controller=0) Success"));
  EXPECT_EQ("Error: Could not open file " + dir_ + "/missing/kq_mgmt.log\n",
            testing::internal::GetCapturedStderr());
}

// Given anything but a plain file at the log's place, a line is refused at
// once with the open error, and nothing is written through it.
TEST_F(OperationLogTest, OnlyAPlainFileTakesLines) {
  const std::string target = dir_ + "/target";
  std::ofstream(target) << "kept\n";
  int reader = -1;
  struct Place {
    const char* what;
    std::function<bool()> make;
  } places[] = {
      {"a FIFO without a reader", [&] { return mkfifo(log_path_.c_str(), 0644) == 0; }},
      {"a FIFO with a reader",
       [&] {
         if (mkfifo(log_path_.c_str(), 0644) != 0) return false;
         reader = open(log_path_.c_str(), O_RDONLY | O_NONBLOCK);
         return reader >= 0;
       }},
      {"a folder", [&] { return mkdir(log_path_.c_str(), 0755) == 0; }},
      {"a link to a plain file", [&] { return symlink(target.c_str(), log_path_.c_str()) == 0; }},
  };
  OperationLog log("CLI", "/var/log/kq_mgmt.log", true);
  for (const Place& p : places) {
    ASSERT_TRUE(p.make()) << p.what;
    testing::internal::CaptureStderr();
    EXPECT_EQ(1, log.writeLine("Flush Unit(controller=0, unit=0): Success")) << p.what;
    EXPECT_EQ("Error: Could not open file " + log_path_ + "\n",
              testing::internal::GetCapturedStderr())
        << p.what;
    if (reader >= 0) {
      char byte;
      EXPECT_GE(0, read(reader, &byte, 1)) << p.what;  // nothing came through
      close(reader);
      reader = -1;
    }
    EXPECT_EQ(0, remove(log_path_.c_str())) << p.what;
  }
  EXPECT_EQ("kept\n", readFile(target));
  std::remove(target.c_str());
}

// Given a device at the log's place, on the real platform too, the line is
// refused.
TEST_F(OperationLogTest, DeviceTakesNoLines) {
  LinuxPlatform real;
  UsePlatform(&real);
  OperationLog log("CLI", "/dev/null", true);
  testing::internal::CaptureStderr();
  EXPECT_EQ(1, log.writeLine("Flush Unit(controller=0, unit=0): Success"));
  EXPECT_EQ("Error: Could not open file /dev/null\n", testing::internal::GetCapturedStderr());
}

// Given a file that opens but takes no line (a full disk), the line is
// reported as the open error, not lost without a word.
TEST_F(OperationLogTest, LineThatCannotBeWrittenIsReported) {
  struct FullDisk : EmulatedPlatform {
    using EmulatedPlatform::EmulatedPlatform;
    ssize_t Write(int, const void*, size_t) override {
      errno = ENOSPC;
      return -1;
    }
  } full(&world_, log_path_);
  UsePlatform(&full);
  OperationLog log("CLI", "/var/log/kq_mgmt.log", true);
  testing::internal::CaptureStderr();
  EXPECT_EQ(1, log.writeLine("Flush Unit(controller=0, unit=0): Success"));
  EXPECT_EQ("Error: Could not open file " + log_path_ + "\n",
            testing::internal::GetCapturedStderr());
}

TEST_F(OperationLogTest, KeepsItsSettings) {
  OperationLog off("CLI", "/somewhere/log", false);
  EXPECT_FALSE(off.isEnabled());
  EXPECT_EQ("/somewhere/log", off.getFilePath());
  // Creating the log touches no file.
  EXPECT_EQ(before_, os_->opened().size());
}
