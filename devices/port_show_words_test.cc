#include <gtest/gtest.h>

#include <string>

#include "core/joined_words_test_support.h"
#include "devices/port.h"

TEST(PortShowAllWords, FollowArchitectureAndDriveType) {
  const std::string basic = "status model firmware serial capacity";
  struct Case {
    int arch;
    bool sata;
    std::string words;
  };
  const Case cases[] = {
      {3, true, basic + " unit smart"},
      {4, true, basic + " unit smart"},
      {6, false, basic + " lspeed ncq identify unit"},
      {6, true, basic + " lspeed ncq identify unit smart"},
      {8, false, basic + " WWN drive-intf ports connections lspeed ncq realloc_sect "
                         "power_on_hrs temperature spindle_spd identify unit"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(joined(Port::showAllWords(c.arch, c.sata)), c.words) << c.arch;
  }
}
