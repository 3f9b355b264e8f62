#include "library/dispatch/family_dispatch.h"

#include <gtest/gtest.h>

#include <string>

#include "library/api/controller_list.h"
#include "library/messages/last_error.h"
#include "sim/emulated_world_fixture.h"

namespace {

// Each class's route for families 3, 4, 6, 8, 9, -1 and 0.
TEST(FamilyDispatchTest, ClassTable) {
  using R = KQ_Route;
  const R r100 = R::kR100, r300 = R::kR300, no = R::kRefused,
          quiet = R::kSilent;
  const int families[] = {3, 4, 6, 8, 9, -1, 0};
  const struct {
    KQ_FamilyClass cls;
    R routes[7];
  } cases[] = {
      {KQ_FamilyClass::kA, {r100, r300, r300, r300, r300, quiet, quiet}},
      {KQ_FamilyClass::kB, {r100, r300, r300, r300, quiet, quiet, quiet}},
      {KQ_FamilyClass::kC, {no, r300, r300, r300, r300, quiet, quiet}},
      {KQ_FamilyClass::kD, {no, r300, r300, r300, quiet, quiet, quiet}},
      {KQ_FamilyClass::kE, {no, no, r300, r300, quiet, quiet, quiet}},
      {KQ_FamilyClass::kF, {no, no, no, r300, quiet, quiet, quiet}},
      {KQ_FamilyClass::kG, {r100, no, no, no, no, no, no}},
  };
  for (const auto& c : cases) {
    for (int i = 0; i < 7; ++i) {
      EXPECT_EQ(c.routes[i], route_for_family(families[i], c.cls))
          << "class " << static_cast<int>(c.cls) << " family " << families[i];
    }
  }
}

// A wrong kind records its code; the element check takes 2-9 and 13.
TEST(FamilyDispatchTest, KindChecks) {
  const struct {
    KQ_KindCheck check;
    uint8_t good;
    uint8_t bad;
    uint32_t code;
  } cases[] = {
      {KQ_KindCheck::kController, 1, 2, 0x08},
      {KQ_KindCheck::kUnit, 2, 3, 0x09},
      {KQ_KindCheck::kDrive, 3, 2, 0x0A},
      {KQ_KindCheck::kPort, 3, 14, 0x0B},
      {KQ_KindCheck::kEnclosure, 4, 5, 0x5C},
      {KQ_KindCheck::kFan, 5, 4, 0x5D},
      {KQ_KindCheck::kPowerSupply, 6, 5, 0x75},
      {KQ_KindCheck::kDoorLock, 7, 8, 0x5E},
      {KQ_KindCheck::kAlarm, 8, 7, 0x5F},
      {KQ_KindCheck::kDriveSlot, 9, 3, 0x60},
      {KQ_KindCheck::kTempSensor, 13, 9, 0x6E},
      {KQ_KindCheck::kPhy, 14, 3, 0x78},
  };
  for (const auto& c : cases) {
    clear_last_error();
    EXPECT_TRUE(check_kind(c.good, c.check));
    EXPECT_EQ(0u, last_error().flags);
    EXPECT_FALSE(check_kind(c.bad, c.check));
    EXPECT_EQ(c.code, last_error().library_code);
  }
  for (uint8_t kind = 0; kind < 20; ++kind) {
    clear_last_error();
    bool element = (kind >= 2 && kind <= 9) || kind == 13;
    EXPECT_EQ(element, check_kind(kind, KQ_KindCheck::kElement)) << +kind;
    EXPECT_EQ(element ? 0u : 0x77u, last_error().library_code);
  }
}

// Against a world: refusal records 0x02, silence leaves the record, and
// the architecture code follows the family.
class RoutesOnAWorldTest : public EmulatedWorldFixture {
 protected:
  // Host 0 an R100, hosts 1 (family 9) and 2 (family 6) on the R3xx driver.
  void SetUp() override {
    AddDriver("kqe", 240);
    AddDriver("kqa", 250);
    AddController(0, "kqe", 3);
    AddController(1, "kqa", 9);
    AddController(2, "kqa", 6);
    Install();
  }
};

TEST_F(RoutesOnAWorldTest, RoutesOnAWorld) {
  KQ_ObjectId c0 = KQ_ObjectId::Empty(), c1, c2, c5;
  c0.bytes[0] = 1;
  c0.bytes[1] = 0;
  c1 = c0;
  c1.bytes[1] = 1;
  c2 = c0;
  c2.bytes[1] = 2;
  c5 = c0;
  c5.bytes[1] = 5;

  record_library_error(0x3F);
  EXPECT_EQ(KQ_Route::kSilent,
            route_family(nullptr, c1.lo(), c1.hi(), KQ_FamilyClass::kB));
  EXPECT_EQ(0x3Fu, last_error().library_code);  // untouched
  EXPECT_EQ(KQ_Route::kRefused,
            route_family(nullptr, c0.lo(), c0.hi(), KQ_FamilyClass::kC));
  EXPECT_STREQ("(0x0B:0x0002): Feature not supported", last_error().text);
  EXPECT_EQ(KQ_Route::kR300,
            route_family(nullptr, c2.lo(), c2.hi(), KQ_FamilyClass::kE));

  int32_t code = 0;
  const struct {
    KQ_ObjectId id;
    int result;
    int32_t code;
  } arch[] = {{c0, 0, 3}, {c1, 0, 9}, {c2, 0, 6}, {c5, -1, 77}};
  for (const auto& a : arch) {
    code = 77;
    EXPECT_EQ(a.result, get_controller_arch_code(a.id.lo(), a.id.hi(), &code));
    EXPECT_EQ(a.code, code);
  }
  KQ_ShortIdList list;
  ASSERT_EQ(0, get_controller_list(&list));
  EXPECT_EQ(3, list.count);
}

TEST(ControllerListTest, VersionAndTrim) {
  EXPECT_STREQ("2.04.00.009", get_api_version());
  char text[] = " \tFW 1.0  \n";
  EXPECT_EQ(5, trim_whitespace(text));
  EXPECT_STREQ("FW 1.0", text);
  char blank[] = "   ";
  EXPECT_EQ(3, trim_whitespace(blank));
  EXPECT_STREQ("", blank);
  EXPECT_EQ(1, trim_whitespace(nullptr));
}

}  // namespace
