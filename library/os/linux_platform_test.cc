#include "library/os/linux_platform.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string>

namespace {

// Given a scratch folder, the file helpers on the base class should write,
// append and read back through the real calls.
TEST(LinuxPlatformTest, WriteAppendReadBack) {
  char dir[] = "/tmp/kq_platform_XXXXXX";
  ASSERT_NE(nullptr, mkdtemp(dir));
  std::string path = std::string(dir) + "/f";
  LinuxPlatform os;
  ASSERT_EQ(0, os.WriteFile(path.c_str(), "one\n", false));
  ASSERT_EQ(0, os.WriteFile(path.c_str(), "two\n", true));
  std::string content;
  ASSERT_EQ(0, os.ReadFile(path.c_str(), &content));
  EXPECT_EQ("one\ntwo\n", content);
  std::vector<std::string> names;
  ASSERT_EQ(0, os.ListDir(dir, &names));
  EXPECT_NE(names.end(), std::find(names.begin(), names.end(), "f"));
  EXPECT_EQ(0, os.Unlink(path.c_str()));
  EXPECT_EQ(-1, os.ReadFile(path.c_str(), &content));
  EXPECT_EQ(ENOENT, errno);
  rmdir(dir);
}

}  // namespace
