#include <gtest/gtest.h>

#include <list>
#include <string>

#include "controllers/command_world_fixture.h"
#include "controllers/controller.h"
#include "controllers/controller_mgr.h"
#include "core/kq_exception.h"
#include "units/logical_disk_raid5.h"

namespace {

// The message number of a numbered error, 0 for none.
int MessageOf(KQ_Exception& e) {
  const std::string text = e.getMessage();
  const size_t at = text.find("(CLI:");
  return at == std::string::npos ? -1 : std::stoi(text.substr(at + 5, 3));
}

// New units of c0 of the example world, a controller of ports 0 to 7.
class LogicalDiskPortList : public CommandWorldFixture {
 protected:
  void SetUp() override {
    CommandWorldFixture::SetUp();
    registry_.reset(new ControllerMgr());
    c0_ = registry_->getController("c0");
  }
  void TearDown() override {
    registry_.reset();
    CommandWorldFixture::TearDown();
  }
  std::unique_ptr<ControllerMgr> registry_;
  Controller* c0_ = nullptr;
};

}  // namespace

// The port-list word adds its ports sorted and once each, and refuses a
// malformed list with 7, a repeated port with 8, and a number that is not
// one of the controller's ports with 7 (never as the port it would wrap to).
TEST_F(LogicalDiskPortList, ReadsRangesAndRefusesMalformedLists) {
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
      {"p1-3-99", {1, 2, 3}, 0},  // past the item's end: never read
      {"p0:7", {0, 7}, 0},
      {"p0:0", {0}, 8},
      {"p", {}, 7},
      {"px", {}, 7},
      {"p:1", {}, 7},
      {"p1:", {}, 7},
      {"p1::2", {}, 7},
      {"p1-:2", {}, 7},
      {"p1a", {}, 7},
      {"p8", {}, 7},
      {"p261", {}, 7},
      {"p0:256", {0}, 7},
      {"p6-8", {}, 7},
      {"p9-1", {}, 7},
      {"p18446744073709551617", {}, 7},
  };
  for (const Case& c : cases) {
    LogicalDiskRaid5 unit(c0_);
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
TEST_F(LogicalDiskPortList, LaterWordsAddToTheList) {
  LogicalDiskRaid5 unit(c0_);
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
