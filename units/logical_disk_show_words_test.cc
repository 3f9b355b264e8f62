#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "units/logical_disk.h"

namespace {

std::string joined(const std::vector<std::string>& words) {
  std::ostringstream text;
  for (size_t i = 0; i < words.size(); ++i) text << (i ? " " : "") << words[i];
  return text.str();
}

}  // namespace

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
