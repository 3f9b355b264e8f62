// Unit creation on the R100 family over the emulator: the descriptors per
// type, the checks and what the firmware keeps.
#include "library/backend/r100/r100_unit_create.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/api/api_unit_create.h"
#include "library/messages/last_error.h"
#include "sim/free_drives_fixture.h"

namespace {

constexpr int kHost = 3;  // the example's R100 controller

KQ_ObjectIdList Ports(const std::vector<int>& ports) { return PortIdList(ports, kHost); }

uint32_t U32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0] | p[1] << 8 | p[2] << 16) | static_cast<uint32_t>(p[3]) << 24;
}

TEST(R100CreateDescriptorTest, Shapes) {
  KQ_R100CreateDescriptor d;
  KQ_ObjectIdList three = Ports({1, 2, 3});
  const uint64_t smallest = 2048 + 1000000;
  ASSERT_EQ(0, r100_build_create_descriptor(&three, 5, 7, smallest, &d));
  EXPECT_EQ(204u, d.buffer);
  EXPECT_EQ(48u, d.length);
  // Two data drives of 1000000 blocks, rounded down to 2 << 7.
  EXPECT_EQ(2000000u - 2000000u % 256, U32(d.bytes + 8));
  EXPECT_EQ(3, d.bytes[12 + 24 + 2]);   // third member's port
  EXPECT_EQ(2, d.bytes[12 + 24 + 3]);   // and its index
  EXPECT_EQ((2000000u - 2000000u % 256) / 2, U32(d.bytes + 12 + 8));

  KQ_ObjectIdList four = Ports({0, 1, 2, 3});
  ASSERT_EQ(0, r100_build_create_descriptor(&four, 6, 8, smallest, &d));
  EXPECT_EQ(312u, d.buffer);
  EXPECT_EQ(96u, d.length);
  EXPECT_EQ(2, d.bytes[0]);
  EXPECT_EQ(0xFF, d.bytes[12]);
  EXPECT_EQ(0xFF, d.bytes[23]);
  EXPECT_EQ(1000000u, U32(d.bytes + 24 + 8));    // the pair's size
  EXPECT_EQ(3, d.bytes[24 + 36 + 24 + 2]);       // second pair, second member
  EXPECT_EQ(1, d.bytes[24 + 36 + 24 + 3]);

  KQ_ObjectIdList two = Ports({0, 1});
  ASSERT_EQ(0, r100_build_create_descriptor(&two, 2, 7, smallest, &d));
  EXPECT_EQ(2, d.bytes[1]);
  EXPECT_EQ(0, d.bytes[2]);
  EXPECT_EQ(1000000u, U32(d.bytes + 8));

  KQ_ObjectIdList one = Ports({2});
  ASSERT_EQ(0, r100_build_create_descriptor(&one, 13, 0, 0x1FFFFFFFFULL, &d));
  EXPECT_EQ(512u, d.buffer);
  EXPECT_EQ(12u, d.length);
  EXPECT_EQ(2, d.bytes[2]);
  EXPECT_EQ(0xFFFFFFFFu, U32(d.bytes + 8));
}

// Each check answers 1 or 0, and 0 always with its library error.
TEST(R100CreateChecksTest, OneOrZeroWithTheError) {
  const struct {
    const char* name;
    int (*check)(uint32_t, uint32_t);
    uint32_t type, value;
    int answer;
  } cases[] = {
      {"RAID 10 with 4 drives", nullptr, 6, 4, 1},  {"RAID 10 with 5 drives", nullptr, 6, 5, 0},
      {"RAID 1 with 3 drives", nullptr, 2, 3, 0},   {"spare with 1 drive", nullptr, 13, 1, 1},
      {"RAID 5 stripe 7", r100_check_stripe_size, 5, 7, 1},
      {"RAID 5 stripe 6", r100_check_stripe_size, 5, 6, 0},
      {"RAID 0 stripe 11", r100_check_stripe_size, 0, 11, 1},
      {"RAID 0 stripe 12", r100_check_stripe_size, 0, 12, 0},
      {"RAID 1 any stripe", r100_check_stripe_size, 2, 99, 1},
  };
  for (const auto& c : cases) {
    clear_last_error();
    const int answer = c.check != nullptr
                           ? c.check(c.type, c.value)
                           : r100_check_drive_count(c.type, static_cast<int32_t>(c.value));
    EXPECT_EQ(c.answer, answer) << c.name;
    const uint32_t code = c.check != nullptr ? 0x1B : 0x1A;
    EXPECT_EQ(c.answer == 1 ? 0u : code, last_error().library_code) << c.name;
  }
  for (uint32_t type : {0u, 2u, 5u, 6u, 12u, 13u, 15u}) EXPECT_EQ(1, r100_check_unit_type(type));
  for (uint32_t type : {1u, 7u, 8u, 11u, 14u, 32u}) {
    clear_last_error();
    EXPECT_EQ(0, r100_check_unit_type(type)) << type;
    EXPECT_EQ(0x19u, last_error().library_code) << type;
  }
}

class R100UnitCreateTest : public FreeDrivesFixture {
 protected:
  R100UnitCreateTest() : FreeDrivesFixture(kHost) {}
  void SetUp() override {
    FreeDrivesFixture::SetUp();
    ForgetScsiDevices();
  }
  int Create(const std::vector<int>& ports, uint32_t type, uint32_t stripe = 7,
             uint8_t notify = 1) {
    Start();
    clear_last_error();
    KQ_ObjectIdList list = Ports(ports);
    KQ_ObjectId unit = KQ_ObjectId::Empty();
    // The group and the first volume do not reach this family.
    if (create_unit_with_group_and_volume_size(&list, type, stripe, notify, &unit, 3, 100) != 0)
      return -1;
    return unit.bytes[4];
  }
};

TEST_F(R100UnitCreateTest, TypesReachTheWorld) {
  struct Case {
    std::vector<int> ports;
    uint32_t type;
    int kept_type;
  } cases[] = {{{0, 1}, 2, 1}, {{2}, 15, 15}, {{3}, 13, 13}};
  for (const Case& c : cases) {
    int n = Create(c.ports, c.type);
    ASSERT_GE(n, 0) << c.type << ": " << last_error().text;
    ASSERT_NE(nullptr, Ctl().Unit(n));
    EXPECT_EQ(c.kept_type, Ctl().Unit(n)->type);
    EXPECT_TRUE(Ctl().Unit(n)->luns.empty());
  }
  // The mirror and the JBOD are announced, the spare is not.
  EXPECT_EQ((std::vector<std::string>{"/proc/scsi/scsi: scsi add-single-device 3 0 0 0",
                                      "/proc/scsi/scsi: scsi add-single-device 3 0 1 0"}),
            world_.system.os_notifications);
  // The write cache of a new unit is switched on.
  EXPECT_TRUE(Ctl().Unit(0)->cache_flags & 0x04);
}

TEST_F(R100UnitCreateTest, StripedTypes) {
  ASSERT_EQ(0, Create({0, 1, 2, 3}, 6, 8)) << last_error().text;
  EXPECT_EQ(2u, Ctl().Unit(0)->tree.children.size());
  EXPECT_EQ(8, Ctl().Unit(0)->tree.stripe);
  ASSERT_EQ(-1, Create({0}, 5));
  EXPECT_EQ(0x1Au, Code());
}

TEST_F(R100UnitCreateTest, Refusals) {
  Ctl().drives[3].present = false;
  struct Case {
    std::vector<int> ports;
    uint32_t type, stripe, code;
  } cases[] = {{{0, 1}, 8, 7, 0x19}, {{0, 1}, 11, 0, 0x19}, {{0}, 0, 7, 0x1A},
               {{0, 1, 2}, 6, 7, 0x1A}, {{0, 1, 2}, 5, 8, 0x1B}, {{0, 1}, 0, 3, 0x1B},
               {{0, 1, 1}, 5, 7, 0x1D}, {{0, 1, 3}, 5, 7, 0x1E}};
  for (const Case& c : cases) {
    EXPECT_EQ(-1, Create(c.ports, c.type, c.stripe));
    EXPECT_EQ(c.code, Code()) << c.type;
  }
  // The firmware takes RAID 0 stripes of 64 KB and more only.
  EXPECT_EQ(-1, Create({0, 1}, 0, 5));
  EXPECT_EQ(0x31DBu, last_error().controller_code);
  EXPECT_TRUE(Ctl().units.empty());
}

TEST_F(R100UnitCreateTest, CbodIsGivenUpOnlyWhenEveryDriveFits) {
  ASSERT_EQ(0, Create({0}, 12, 0));
  ASSERT_EQ(1, Create({1, 2}, 2));
  EXPECT_EQ(-1, Create({0, 1}, 0));
  EXPECT_EQ(0x1Fu, Code());
  ASSERT_NE(nullptr, Ctl().Unit(0));
  EXPECT_EQ(12, Ctl().Unit(0)->type);
  // With every drive fit, the CBOD is given up for the new unit.
  ASSERT_EQ(0, Create({0, 3}, 0)) << last_error().text;
  EXPECT_EQ(0, Ctl().Unit(0)->type);
  EXPECT_EQ(0, Ctl().Drive(0)->unit);
}

// Where neither of the operating system's roads can be used, the new unit
// is taken back and the notice's error is the one reported.
TEST_F(R100UnitCreateTest, UnitTheOsCannotSeeIsTakenBack) {
  world_.system.missing = {"/proc/scsi/scsi", "/sys/class/scsi_host"};
  EXPECT_EQ(-1, Create({0, 1}, 2));
  EXPECT_EQ(0x15u, Code());
  EXPECT_TRUE(Ctl().units.empty());
  EXPECT_EQ(0xFF, Ctl().Drive(0)->unit);
}

}  // namespace
