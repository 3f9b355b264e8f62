// Which families the unit and drive dispatchers serve.
#include <gtest/gtest.h>

#include "library/api/api_drives.h"
#include "library/api/api_units.h"
#include "library/api/object_id_codec.h"
#include "library/backend/r300/fake_r300_platform.h"
#include "library/messages/last_error.h"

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

TEST(DispatchUnitsTest, OlderR300RefusesTheNewerFamiliesReads) {
  FakeR300Platform fw(4);
  fw.Install();
  FakeDescriptor raid6;
  raid6.type = 7;
  fw.SetUnit(0, {raid6});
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

TEST(DispatchUnitsTest, FamilyNineIsNotServedAndKeepsTheRecord) {
  FakeR300Platform fw(9);
  fw.Install();
  fw.SetUnit(0, {FakeDescriptor()});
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

}  // namespace
