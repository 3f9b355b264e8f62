#include <gtest/gtest.h>

#include "units/logical_disk.h"

TEST(LogicalDiskPadRight, PadsToTheWidthAndNeverCuts) {
  struct Case {
    const char* text;
    size_t width;
    const char* expected;
  };
  const Case cases[] = {
      {"OK", 6, "OK    "},
      {"REBUILD-PAUSED", 15, "REBUILD-PAUSED "},
      {"DEGRADED-RBLD*X", 15, "DEGRADED-RBLD*X"},
      {"a text longer than its cell", 8, "a text longer than its cell"},
      {"", 3, "   "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LogicalDisk::padRight(c.text, c.width), c.expected) << c.text;
  }
}
