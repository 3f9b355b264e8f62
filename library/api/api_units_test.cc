// The unit reads and flag changes that no command uses: the LUN count of
// a listed unit, the members a RAID-6 unit's descriptors name, and bit 0
// of the unit's flag byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/api/api_units.h"
#include "library/api/object_id_codec.h"
#include "library/dispatch/dispatch_unit_maintenance.h"
#include "library/dispatch/dispatch_units.h"
#include "library/dispatch/family_world_fixture.h"
#include "library/os/library_context.h"
#include "sim/example_world.h"

namespace {

class UnitExtras : public FamilyWorld {
 protected:
  void SetUp() override {
    FamilyWorld::SetUp();
    // On every host: unit 0 a RAID 6 over ports 2, 4, 5, 7, 9 whose second
    // member has failed and whose fourth rebuilds; unit 1 a RAID 5.
    for (uint32_t host = kR100; host <= kArch9; ++host) {
      EmuController& c = Emu(host);
      c.port_count = 12;
      for (int port : {2, 4, 5, 7, 9, 10, 11, 0}) {
        EmuDrive d;
        d.port = port;
        d.capacity = 1000000;
        c.drives.push_back(d);
      }
      EmuUnit raid6 = MakeUnit(&c, 0, 7, {2, 4, 5, 7, 9}, 7);
      raid6.tree.status = 0xEF;
      raid6.tree.children[1].status = 0xEF;
      raid6.tree.children[3].status = 0xDF;
      c.units.push_back(raid6);
      c.units.push_back(MakeUnit(&c, 1, 5, {10, 11, 0}, 7));
    }
    Install();
    requests_.clear();
  }
  static KQ_ObjectId Unit(uint32_t host, uint32_t number) {
    KQ_ObjectId id = KQ_ObjectId::Empty();
    make_unit_id(host, 0xFF, number, 0xFF, 0xFF, &id);
    return id;
  }
};

TEST_F(UnitExtras, LunCountOfAListedUnit) {
  Emu(kR400).units[0].luns = {100, 200, 300};
  uint8_t luns = 0;
  KQ_ObjectId u = Unit(kR400, 0);
  ASSERT_EQ(0, get_unit_lun_count_checked(u.lo(), u.hi(), &luns));
  EXPECT_EQ(3, luns);
  u = Unit(kR355, 1);
  ASSERT_EQ(0, get_unit_lun_count_checked(u.lo(), u.hi(), &luns));
  EXPECT_EQ(1, luns);
  const struct {
    const char* name;
    KQ_ObjectId id;
    uint32_t code;
  } refused[] = {{"absent unit", Unit(kR400, 7), 0x3F},
                 {"family 4", Unit(kR300, 0), 0x02},
                 {"family 3", Unit(kR100, 0), 0x02},
                 {"controller ID", ControllerId(kR400), 0x09}};
  for (const auto& c : refused) {
    luns = 0xEE;
    EXPECT_EQ(-1, get_unit_lun_count_checked(c.id.lo(), c.id.hi(), &luns)) << c.name;
    EXPECT_EQ(c.code, LibraryCode()) << c.name;
    EXPECT_EQ(0xEE, luns) << c.name;
  }
}

// The member places are those of the RAID-6 elements, as unit IDs; each
// names the drive of the member it concerns, found through the member's
// own descriptor (member 1 is on port 4, member 3 on port 7).
TEST_F(UnitExtras, Raid6MembersAndTheirDrives) {
  KQ_LibraryContext* context = library_context();
  for (uint32_t host : {kR355, kR400}) {
    const KQ_ObjectId unit = Unit(host, 0);
    KQ_ObjectIdList places;
    ASSERT_EQ(0, dispatch_get_unit_raid6_member_list(context, unit.lo(), unit.hi(), &places));
    ASSERT_EQ(2, places.count);
    EXPECT_EQ(2, places.ids[0].bytes[0]);
    EXPECT_EQ(0, places.ids[0].bytes[2]);
    EXPECT_EQ(1, places.ids[1].bytes[2]);
    EXPECT_EQ(0xFF, places.ids[2].bytes[0]);
    const uint8_t ports[] = {4, 7};
    for (int i = 0; i < 2; ++i) {
      KQ_ObjectId drive = KQ_ObjectId::Empty();
      ASSERT_EQ(0, get_unit_member_drive_id(places.ids[i].lo(), places.ids[i].hi(), &drive));
      EXPECT_EQ(3, drive.bytes[0]);
      EXPECT_EQ(host, drive.bytes[1]);
      EXPECT_EQ(ports[i], drive.bytes[2]) << i;
    }
    // The plain unit ID names its own descriptor; the element ID the same
    // place as the unit ID with its index.
    KQ_ObjectId drive = KQ_ObjectId::Empty(), element = places.ids[1];
    ASSERT_EQ(0, get_unit_member_drive_id(unit.lo(), unit.hi(), &drive));
    EXPECT_EQ(4, drive.bytes[2]);
    element.bytes[0] = 11;
    ASSERT_EQ(0, get_unit_member_drive_id(element.lo(), element.hi(), &drive));
    EXPECT_EQ(7, drive.bytes[2]);
  }
}

TEST_F(UnitExtras, Raid6MemberRefusals) {
  Emu(kR400).units[0].tree.children[3].status = 0xFF;  // the rebuild is done
  KQ_LibraryContext* context = library_context();
  KQ_ObjectId second = Unit(kR400, 0), past = Unit(kR400, 0), port = Unit(kR400, 0);
  second.bytes[2] = 1;
  past.bytes[2] = 5;
  port.bytes[0] = 3;
  const struct {
    const char* name;
    KQ_ObjectId id;
    uint32_t code;  // 0: record untouched
  } refused[] = {
      {"member in no trouble", second, 0x31}, {"past the descriptors", past, 0x09},
      {"RAID 5", Unit(kR400, 1), 0x02},       {"family 4", Unit(kR300, 0), 0x02},
      {"family 3", Unit(kR100, 0), 0x02},     {"family 9", Unit(kArch9, 0), 0},
      {"port ID", port, 0x09},
  };
  for (const auto& c : refused) {
    record_library_error(0x55);
    KQ_ObjectId drive = KQ_ObjectId::Empty();
    EXPECT_EQ(-1, get_unit_member_drive_id(c.id.lo(), c.id.hi(), &drive)) << c.name;
    EXPECT_EQ(c.code != 0 ? c.code : 0x55u, LibraryCode()) << c.name;
    EXPECT_EQ(0xFF, drive.bytes[0]) << c.name;
  }
  KQ_ObjectIdList places;
  const KQ_ObjectId raid5 = Unit(kR400, 1), r300 = Unit(kR300, 0);
  EXPECT_EQ(-1, dispatch_get_unit_raid6_member_list(context, raid5.lo(), raid5.hi(), &places));
  EXPECT_EQ(0x02u, LibraryCode());
  EXPECT_EQ(-1, dispatch_get_unit_raid6_member_list(context, r300.lo(), r300.hi(), &places));
  EXPECT_EQ(0x02u, LibraryCode());
}

// Bit 0 of parameter 13 is read, changed and written back under the
// driver lock, the other bits as they were.
TEST_F(UnitExtras, PolicyBit0) {
  KQ_LibraryContext* context = library_context();
  const KQ_ObjectId unit = Unit(kR300, 1);
  EmuUnit& u = *Emu(kR300).Unit(1);
  u.cache_flags = 0x04;
  ASSERT_EQ(0, dispatch_set_unit_policy_bit0(context, unit.lo(), unit.hi()));
  EXPECT_EQ(0x05, u.cache_flags);
  std::vector<std::string> seen;
  for (const SeenRequest& r : requests_) {
    if (r.control == 0x106 || r.control == 0x107) seen.push_back(r.control == 0x106 ? "lock" : "unlock");
    if (r.IsParam(0x52, 0x301, 13)) seen.push_back("get");
    if (r.IsParam(0x53, 0x301, 13)) seen.push_back("set");
  }
  EXPECT_EQ((std::vector<std::string>{"lock", "get", "set", "unlock"}), seen);
  uint8_t off = 9;
  ASSERT_EQ(0, dispatch_get_unit_policy_bit0_off(context, unit.lo(), unit.hi(), &off));
  EXPECT_EQ(0, off);
  ASSERT_EQ(0, dispatch_clear_unit_policy_bit0(context, unit.lo(), unit.hi()));
  EXPECT_EQ(0x04, u.cache_flags);
  ASSERT_EQ(0, dispatch_get_unit_policy_bit0_off(context, unit.lo(), unit.hi(), &off));
  EXPECT_EQ(1, off);

  // A failed read changes nothing and gives the lock back.
  FailParam(kR300, 0x301, 13, 0x10C);
  EXPECT_EQ(-1, dispatch_set_unit_policy_bit0(context, unit.lo(), unit.hi()));
  EXPECT_EQ(0x10Cu, ControllerCode());
  EXPECT_EQ(0x04, u.cache_flags);
  EXPECT_EQ(0, Emu(kR300).lock.pid);

  const KQ_ObjectId r100 = Unit(kR100, 1), arch9 = Unit(kArch9, 1);
  EXPECT_EQ(-1, dispatch_set_unit_policy_bit0(context, r100.lo(), r100.hi()));
  EXPECT_EQ(0x02u, LibraryCode());
  record_library_error(0x55);
  requests_.clear();
  EXPECT_EQ(-1, dispatch_clear_unit_policy_bit0(context, arch9.lo(), arch9.hi()));
  EXPECT_EQ(0x55u, LibraryCode());
  EXPECT_TRUE(requests_.empty());
}

}  // namespace
