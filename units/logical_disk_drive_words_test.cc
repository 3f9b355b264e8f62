#include <gtest/gtest.h>

#include <list>
#include <string>

#include "core/kq_exception.h"
#include "units/logical_disk_raid5.h"

namespace {

// The message number of a numbered error, 0 for none.
int MessageOf(KQ_Exception& e) {
  const std::string text = e.getMessage();
  const size_t at = text.find("(CLI:");
  return at == std::string::npos ? -1 : std::stoi(text.substr(at + 5, 3));
}

}  // namespace

// The port-list word adds its ports sorted and once each, and refuses a
// malformed list with 7 and a repeated port with 8.
TEST(LogicalDiskPortList, ReadsRangesAndRefusesMalformedLists) {
  struct Case {
    const char* word;
    std::list<unsigned> ports;  // after the word
    int message;                // 0 when accepted
  };
  const Case cases[] = {
      {"p0-3", {0, 1, 2, 3}, 0},
      {"p3:1:2", {1, 2, 3}, 0},
      {"p2-2", {2}, 0},
      {"p3-1", {}, 0},
      {"p1-3-5", {1, 2, 3}, 0},
      {"p0:0", {0}, 8},
      {"p", {}, 7},
      {"px", {}, 7},
      {"p:1", {}, 7},
      {"p1:", {}, 7},
      {"p1::2", {}, 7},
      {"p1-:2", {}, 7},
      {"p1a", {}, 7},
  };
  for (const Case& c : cases) {
    LogicalDiskRaid5 unit(nullptr);
    int message = 0;
    try {
      unit.parsePortList(c.word);
    } catch (KQ_Exception& e) {
      message = MessageOf(e);
    }
    EXPECT_EQ(c.message, message) << c.word;
    EXPECT_EQ(c.ports, unit.getPortList(true)) << c.word;
  }
}

// Several words add up, and a port named again in a later word is 8.
TEST(LogicalDiskPortList, LaterWordsAddToTheList) {
  LogicalDiskRaid5 unit(nullptr);
  unit.parsePortList("p4");
  unit.parsePortList("p1:2");
  EXPECT_EQ((std::list<unsigned>{1, 2, 4}), unit.getPortList(true));
  try {
    unit.parsePortList("p2");
    ADD_FAILURE() << "a repeated port is refused";
  } catch (KQ_Exception& e) {
    EXPECT_EQ(8, MessageOf(e));
  }
  EXPECT_EQ((std::list<unsigned>{1, 2, 4}), unit.getPortList(true));
}
