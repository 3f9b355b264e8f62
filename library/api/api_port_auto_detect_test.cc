// Drive auto-detect and the port feature flag on the emulator: the port
// map the controller receives, its flag, and the IDs the list may hold.
#include <gtest/gtest.h>

#include <vector>

#include "library/api/api_port_auto_detect.h"
#include "library/api/object_id_codec.h"
#include "library/messages/last_error.h"
#include "sim/emulated_world_fixture.h"
#include "sim/example_world.h"

namespace {

class PortAutoDetect : public EmulatedWorldFixture {
 protected:
  void SetUp() override {
    world_ = MakeExampleWorld();
    clear_last_error();
    Install();
  }
  static KQ_ObjectId Controller(int host) {
    KQ_ObjectId id = KQ_ObjectId::Empty();
    EXPECT_EQ(0, make_controller_id(static_cast<uint32_t>(host), &id));
    return id;
  }
  static KQ_ObjectIdList Ports(int host, const std::vector<uint32_t>& ports) {
    KQ_ObjectIdList list;
    reset_id_list(&list);
    for (uint32_t port : ports) {
      KQ_ObjectId id = KQ_ObjectId::Empty();
      EXPECT_EQ(0, make_port_id(static_cast<uint32_t>(host), port, &id));
      append_id(&list, id);
    }
    return list;
  }
  std::vector<int>& Off(int host) { return world_.controllers[static_cast<size_t>(host)].auto_detect_off; }
};

TEST_F(PortAutoDetect, OffThenOnForTheListedPorts) {
  const KQ_ObjectId c = Controller(2);
  const KQ_ObjectIdList ports = Ports(2, {15, 0, 9});
  ASSERT_EQ(0, disable_port_auto_detect(c.lo(), c.hi(), &ports));
  EXPECT_EQ((std::vector<int>{0, 9, 15}), Off(2));
  const KQ_ObjectIdList two = Ports(2, {9});
  ASSERT_EQ(0, enable_port_auto_detect(c.lo(), c.hi(), &two));
  EXPECT_EQ((std::vector<int>{0, 15}), Off(2));
}

// Turning detection on scans the ports: a drive taken offline comes back.
TEST_F(PortAutoDetect, OnScansThePorts) {
  EmuDrive* drive = world_.controllers[0].Drive(2);
  drive->present = false;
  drive->offline = true;
  const KQ_ObjectId c = Controller(0);
  const KQ_ObjectIdList ports = Ports(0, {2});
  ASSERT_EQ(0, enable_port_auto_detect(c.lo(), c.hi(), &ports));
  EXPECT_TRUE(drive->present);
}

TEST_F(PortAutoDetect, EmptyListSendsNothing) {
  Off(0) = {3};
  const KQ_ObjectId c = Controller(0);
  const KQ_ObjectIdList none = Ports(0, {});
  EXPECT_EQ(0, disable_port_auto_detect(c.lo(), c.hi(), &none));
  EXPECT_EQ(0, enable_port_auto_detect(c.lo(), c.hi(), &none));
  EXPECT_EQ((std::vector<int>{3}), Off(0));
}

// Every ID must be a port of the first ID's controller below 128: anything
// else is refused before a command goes out.
TEST_F(PortAutoDetect, ForeignIdsAreRefused) {
  const KQ_ObjectId c = Controller(2);
  KQ_ObjectIdList other_controller = Ports(2, {1});
  KQ_ObjectId foreign = KQ_ObjectId::Empty();
  ASSERT_EQ(0, make_port_id(1, 2, &foreign));
  append_id(&other_controller, foreign);
  KQ_ObjectIdList unit_id = Ports(2, {1});
  unit_id.ids[0].bytes[0] = kKindUnit;
  KQ_ObjectIdList past_ids = Ports(2, {1});
  past_ids.ids[0].bytes[2] = 200;
  for (const KQ_ObjectIdList* list : {&other_controller, &unit_id, &past_ids}) {
    EXPECT_EQ(-1, disable_port_auto_detect(c.lo(), c.hi(), list));
    EXPECT_EQ(0x18u, last_error().library_code);
  }
  EXPECT_TRUE(Off(2).empty());
  EXPECT_TRUE(Off(1).empty());
}

TEST_F(PortAutoDetect, R100FamilyIsRefused) {
  const KQ_ObjectId c = Controller(3);
  const KQ_ObjectIdList ports = Ports(3, {1});
  EXPECT_EQ(-1, enable_port_auto_detect(c.lo(), c.hi(), &ports));
  EXPECT_EQ(0x02u, last_error().library_code);
  uint8_t flag = 7;
  EXPECT_EQ(-1, get_port_feature_flag(c.lo(), c.hi(), 0, 0, &flag));
  EXPECT_EQ(0x02u, last_error().library_code);
  EXPECT_EQ(7, flag);
}

TEST_F(PortAutoDetect, FeatureFlagIsZeroOnTheOtherFamilies) {
  for (int host : {0, 1, 2}) {
    const KQ_ObjectId c = Controller(host);
    uint8_t flag = 7;
    ASSERT_EQ(0, get_port_feature_flag(c.lo(), c.hi(), 0, 0, &flag));
    EXPECT_EQ(0, flag);
  }
}

}  // namespace
