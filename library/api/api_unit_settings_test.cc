// A drive's two link speeds read together, and the controller's own I/O
// count.
#include <gtest/gtest.h>

#include "library/api/api_unit_settings.h"
#include "library/api/object_id_codec.h"
#include "library/dispatch/family_world_fixture.h"

namespace {

class LinkSpeeds : public FamilyWorld {
 protected:
  void SetUp() override {
    FamilyWorld::SetUp();
    for (uint32_t host = kR100; host <= kArch9; ++host) {
      EmuDrive d;
      d.port = 2;
      d.link_speed_supported = 3;
      d.link_speed = 1;
      Emu(host).drives.push_back(d);
    }
  }
  static KQ_ObjectId Drive(uint32_t host) {
    KQ_ObjectId id = KQ_ObjectId::Empty();
    make_drive_id(host, 2, &id);
    return id;
  }
};

TEST_F(LinkSpeeds, BothSpeedsOrNeither) {
  for (uint32_t host : {kR355, kR400}) {
    uint8_t supported = 0, current = 0;
    ASSERT_EQ(0, get_drive_link_speeds(Drive(host).lo(), Drive(host).hi(), &supported, &current));
    EXPECT_EQ(3, supported);
    EXPECT_EQ(1, current);
  }
  // The second read fails: neither output changes.
  FailParam(kR400, 0x202, 18, 0x10C);
  uint8_t supported = 0xEE, current = 0xEE;
  EXPECT_EQ(-1, get_drive_link_speeds(Drive(kR400).lo(), Drive(kR400).hi(), &supported, &current));
  EXPECT_EQ(0x10Cu, ControllerCode());
  EXPECT_EQ(0xEE, supported);
  EXPECT_EQ(0xEE, current);

  KQ_ObjectId unit = KQ_ObjectId::Empty();
  make_unit_id(kR400, 0xFF, 0, 0xFF, 0xFF, &unit);
  const struct {
    const char* name;
    KQ_ObjectId id;
    uint32_t code;  // 0: record untouched
  } refused[] = {{"family 4", Drive(kR300), 0x02}, {"family 3", Drive(kR100), 0x02},
                 {"family 9", Drive(kArch9), 0},    {"unit ID", unit, 0x0A}};
  for (const auto& c : refused) {
    record_library_error(0x55);
    requests_.clear();
    EXPECT_EQ(-1, get_drive_link_speeds(c.id.lo(), c.id.hi(), &supported, &current)) << c.name;
    EXPECT_EQ(c.code != 0 ? c.code : 0x55u, LibraryCode()) << c.name;
    EXPECT_EQ(0u, RequestsWith(0x108)) << c.name;
  }
}

TEST_F(LinkSpeeds, ControllerIoCount) {
  for (uint32_t host : {kR355, kR400}) Emu(host).statistics.pending = 0x1234;
  for (uint32_t host : {kR355, kR400}) {
    uint16_t count = 0;
    ASSERT_EQ(0, get_controller_io_count(Lo(host), Hi(), &count));
    EXPECT_EQ(0x1234, count);
  }
  uint16_t count = 7;
  EXPECT_EQ(-1, get_controller_io_count(Lo(kR300), Hi(), &count));
  EXPECT_EQ(0x02u, LibraryCode());
  EXPECT_EQ(-1, get_controller_io_count(Drive(kR400).lo(), Drive(kR400).hi(), &count));
  EXPECT_EQ(0x08u, LibraryCode());
  EXPECT_EQ(7, count);
}

}  // namespace
