// Which families the unit and drive dispatchers serve.
#include <gtest/gtest.h>

#include <functional>

#include "library/api/api_drives.h"
#include "library/api/api_unit_settings.h"
#include "library/api/api_units.h"
#include "library/api/object_id_codec.h"
#include "library/dispatch/family_world_fixture.h"
#include "library/messages/last_error.h"
#include "sim/emulated_world_fixture.h"
#include "sim/example_world.h"

namespace {

KQ_ObjectId UnitZero() {
  KQ_ObjectId id;
  EXPECT_EQ(0, make_unit_id(0, 0xFF, 0, 0xFF, 0xFF, &id));
  return id;
}

KQ_ObjectId DriveZero() {
  KQ_ObjectId id;
  EXPECT_EQ(0, make_drive_id(0, 0, &id));
  return id;
}

// One controller on host 0 with four drives and unit 0 over them.
class DispatchUnitsTest : public EmulatedWorldFixture {
 protected:
  void Build(int arch, int unit_type) {
    AddDriver("kqa", 250);
    EmuController& c = AddController(0, "kqa", arch);
    for (int port = 0; port < 4; ++port) {
      EmuDrive d;
      d.port = port;
      d.capacity = 1000000;
      c.drives.push_back(d);
    }
    c.units.push_back(MakeUnit(&c, 0, unit_type, {0, 1, 2, 3}, 5));
    Install();
  }
};

TEST_F(DispatchUnitsTest, OlderR300RefusesTheNewerFamiliesReads) {
  Build(4, 7);  // a RAID 6 unit
  const KQ_ObjectId unit = UnitZero();
  const KQ_ObjectId drive = DriveZero();
  KQ_ObjectIdList list;
  uint8_t byte = 0;
  EXPECT_EQ(-1, get_unit_parity_list(unit.lo(), unit.hi(), &list));
  EXPECT_EQ(0x02u, last_error().library_code);
  EXPECT_EQ(-1, get_unit_lun_list(unit.lo(), unit.hi(), &list));
  EXPECT_EQ(0x02u, last_error().library_code);
  EXPECT_EQ(-1, get_drive_flags(drive.lo(), drive.hi(), &byte));
  EXPECT_EQ(0x02u, last_error().library_code);
  // Family 4 is served by the reads every R300 family has.
  uint32_t type = 0;
  EXPECT_EQ(0, get_unit_type(unit.lo(), unit.hi(), &type));
  EXPECT_EQ(7u, type);
}

TEST_F(DispatchUnitsTest, FamilyNineIsNotServedAndKeepsTheRecord) {
  Build(9, 0);
  record_library_error(0x3F);
  const KQ_ObjectId unit = UnitZero();
  uint8_t status = 0;
  EXPECT_EQ(-1, get_unit_status(unit.lo(), unit.hi(), &status));
  EXPECT_EQ(0x3Fu, last_error().library_code);
  // Class D and E rows refuse nothing on family 9 either.
  uint8_t answer = 0;
  EXPECT_EQ(-1, get_unit_initialized(unit.lo(), unit.hi(), &answer));
  EXPECT_EQ(0x3Fu, last_error().library_code);
}

// Which families each unit, drive and port read reaches, refuses with 0x02
// or drops leaving the record as it was. A reached back-end may still fail
// on this world without units; it only must not be refused.
class UnitReadRouting : public FamilyWorld {};

TEST_F(UnitReadRouting, RefusalMatrix) {
  enum Answer { kGo, kNo, kQuiet, kLater };
  // Families 3, 4, 6, 8, 9 and a controller that is not there.
  const Answer B[6] = {kGo, kGo, kGo, kGo, kQuiet, kQuiet};
  const Answer D[6] = {kNo, kGo, kGo, kGo, kQuiet, kQuiet};
  const Answer E[6] = {kNo, kNo, kGo, kGo, kQuiet, kQuiet};
  // Class B whose R100 back-end comes with the R100 maintenance commands.
  const Answer BLater[6] = {kLater, kGo, kGo, kGo, kQuiet, kQuiet};
  KQ_ObjectIdList list;
  KQ_ObjectId id;
  char text[64];
  uint8_t u8 = 0;
  uint32_t u32 = 0;
  int32_t i32 = 0;
  uint64_t u64 = 0;
  uint8_t sector[512];
  struct Op {
    const char* name;
    bool on_drive;  // else on unit 0 (or the controller, for the lists)
    std::function<int(uint32_t lo, uint32_t hi)> call;
    const Answer* answers;
  };
  const Op ops[] = {
      {"unit list", false,
       [&](uint32_t lo, uint32_t) {
         return get_unit_list((lo & 0x0000FF00u) | 0xFFFF0001u, 0xFFFFFFFF, &list);
       },
       B},
      {"unit flags", false, [&](uint32_t lo, uint32_t hi) { return get_unit_flags(lo, hi, &u8); },
       B},
      {"unit status", false, [&](uint32_t lo, uint32_t hi) { return get_unit_status(lo, hi, &u8); },
       B},
      {"unit percent", false,
       [&](uint32_t lo, uint32_t hi) { return get_unit_percent_complete(lo, hi, &i32); }, B},
      {"unit type", false, [&](uint32_t lo, uint32_t hi) { return get_unit_type(lo, hi, &u32); },
       B},
      {"unit capacity", false,
       [&](uint32_t lo, uint32_t hi) { return get_unit_capacity(lo, hi, &u64); }, B},
      {"unit write cache", false,
       [&](uint32_t lo, uint32_t hi) { return get_unit_write_cache(lo, hi, &u8); }, B},
      {"sub-unit list", false,
       [&](uint32_t lo, uint32_t hi) { return get_subunit_list(lo, hi, &list); }, B},
      {"sub-unit count", false,
       [&](uint32_t lo, uint32_t hi) { return get_subunit_count(lo, hi, &u32); }, B},
      {"stripe size", false,
       [&](uint32_t lo, uint32_t hi) { return get_unit_stripe_size(lo, hi, &i32); }, B},
      {"unit drive list", false,
       [&](uint32_t lo, uint32_t hi) { return get_unit_drive_list(lo, hi, &list); }, B},
      {"lun count", false,
       [&](uint32_t lo, uint32_t hi) { return get_unit_lun_count(lo, hi, &u32); }, D},
      {"queuing", false, [&](uint32_t lo, uint32_t hi) { return get_unit_queuing(lo, hi, &u8); },
       D},
      {"parity list", false,
       [&](uint32_t lo, uint32_t hi) { return get_unit_parity_list(lo, hi, &list); }, E},
      {"parity count", false,
       [&](uint32_t lo, uint32_t hi) { return get_unit_parity_count(lo, hi, &u32); }, E},
      {"drive list", true,
       [&](uint32_t lo, uint32_t) {
         return get_drive_list((lo & 0x0000FF00u) | 0xFFFF0001u, 0xFFFFFFFF, &list);
       },
       B},
      {"port list", true,
       [&](uint32_t lo, uint32_t) {
         return get_port_list((lo & 0x0000FF00u) | 0xFFFF0001u, 0xFFFFFFFF, &list);
       },
       B},
      {"drive status", true,
       [&](uint32_t lo, uint32_t hi) { return get_drive_status(lo, hi, &u8); }, B},
      {"drive capacity", true,
       [&](uint32_t lo, uint32_t hi) { return get_drive_capacity(lo, hi, &u64); }, B},
      {"drive model", true, [&](uint32_t lo, uint32_t hi) { return get_drive_model(lo, hi, text); },
       B},
      {"drive serial", true,
       [&](uint32_t lo, uint32_t hi) { return get_drive_serial_number(lo, hi, text); }, B},
      {"drive firmware", true,
       [&](uint32_t lo, uint32_t hi) { return get_drive_firmware_version(lo, hi, text); }, B},
      {"drive unit", true, [&](uint32_t lo, uint32_t hi) { return get_drive_unit_id(lo, hi, &id); },
       B},
      {"smart data", true,
       [&](uint32_t lo, uint32_t hi) { return get_drive_smart_data(lo, hi, sector); }, BLater},
      {"identify data", true,
       [&](uint32_t lo, uint32_t hi) { return get_drive_identify_data(lo, hi, sector); }, BLater},
      {"drive flags", true, [&](uint32_t lo, uint32_t hi) { return get_drive_flags(lo, hi, &u8); },
       E},
      {"ncq supported", true,
       [&](uint32_t lo, uint32_t hi) { return get_drive_ncq_supported(lo, hi, &u8); }, E},
      {"link speed", true,
       [&](uint32_t lo, uint32_t hi) { return get_drive_link_speed(lo, hi, &u8); }, E},
  };
  const uint32_t hosts[6] = {kR100, kR300, kR355, kR400, kArch9, kMissing};
  for (const Op& op : ops) {
    for (int f = 0; f < 6; ++f) {
      SCOPED_TRACE(std::string(op.name) + " host " + std::to_string(hosts[f]));
      KQ_ObjectId target;
      if (op.on_drive) {
        ASSERT_EQ(0, make_drive_id(hosts[f], 0, &target));
      } else {
        ASSERT_EQ(0, make_unit_id(hosts[f], 0xFF, 0, 0xFF, 0xFF, &target));
      }
      record_library_error(0x55);  // a stale error, to see whether it stays
      const int rc = op.call(target.lo(), target.hi());
      switch (op.answers[f]) {
        case kGo:
          if (rc != 0) {
            EXPECT_NE(0x02u, LibraryCode());
            EXPECT_FALSE(LibraryCode() == 0x55u && last_error().flags == 0x1u);
          }
          break;
        case kNo:
          EXPECT_EQ(-1, rc);
          EXPECT_EQ(0x02u, LibraryCode());
          break;
        case kQuiet:
          EXPECT_EQ(-1, rc);
          EXPECT_EQ(0x55u, LibraryCode());
          break;
        case kLater:
          break;
      }
    }
  }
}

}  // namespace
