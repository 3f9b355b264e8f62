#include <gtest/gtest.h>

#include <string>

#include "core/joined_words_test_support.h"
#include "units/logical_disk.h"

TEST(UnitShowAllKeywords, FollowTypeAndArchitecture) {
  const std::string tasks = "status rebuildstatus verifystatus initializestatus cache";
  struct Case {
    int type;
    int arch;
    std::string words;
  };
  const Case cases[] = {
      {5, 3, tasks},
      {0, 4, tasks + " volumes name serial autoverify"},
      {5, 4, tasks + " volumes name serial ignoreecc autoverify"},
      {13, 8, tasks + " volumes name serial autoverify"},
      {7, 8, tasks + " volumes name serial ignoreecc autoverify durasafe qpolicy parity"},
      {15, 6, tasks + " volumes name serial autoverify durasafe qpolicy"},
      {11, 6, tasks + " volumes name serial autoverify durasafe qpolicy"},
      {32, 6, tasks + " volumes name serial ignoreecc autoverify durasafe qpolicy"},
      {64, 8, tasks + " volumes name serial ignoreecc autoverify durasafe qpolicy"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(joined(LogicalDisk::showAllKeywords(c.type, c.arch)), c.words)
        << "type " << c.type << " arch " << c.arch;
  }
}
