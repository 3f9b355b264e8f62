#include "library/api/object_id_codec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/messages/last_error.h"
#include "sim/emulated_world_fixture.h"

namespace {

std::vector<int> IdBytes(const KQ_ObjectId& id) {
  return std::vector<int>(id.bytes, id.bytes + 8);
}

// Builders: the bytes of a good ID, or the library error of a bad one.
TEST(ObjectIdTest, Builders) {
  KQ_ObjectId id;
  ASSERT_EQ(0, make_unit_id(0, 0xFF, 3, 0xFF, 0xFF, &id));
  EXPECT_EQ((std::vector<int>{2, 0, 0xFF, 1, 3, 0xFF, 0xFF, 0xFF}), IdBytes(id));
  ASSERT_EQ(0, make_unit_id(0, 0xFF, 3, 0, 1, &id));
  EXPECT_EQ((std::vector<int>{2, 0, 0xFF, 3, 3, 0, 1, 0xFF}), IdBytes(id));
  ASSERT_EQ(0, make_unit_id(2, 4, 3, 0, 1, &id));
  EXPECT_EQ((std::vector<int>{2, 2, 0xFF, 4, 3, 0, 1, 4}), IdBytes(id));
  // A level is only used when the ones before it are.
  ASSERT_EQ(0, make_unit_id(0, 1, 3, 0xFF, 1, &id));
  EXPECT_EQ((std::vector<int>{2, 0, 0xFF, 1, 3, 0xFF, 0xFF, 0xFF}), IdBytes(id));
  ASSERT_EQ(0, make_unit_id(0, 0xFF, 0xFF, 0xFF, 0xFF, &id));
  ASSERT_EQ(0, make_drive_id(1, 0x7F, &id));
  EXPECT_EQ((std::vector<int>{3, 1, 0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}),
            IdBytes(id));
  ASSERT_EQ(0, make_phy_id(1, 7, &id));
  EXPECT_EQ(14, id.bytes[0]);
  ASSERT_EQ(0, make_controller_id(16, &id));
  EXPECT_EQ((std::vector<int>{1, 16, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}),
            IdBytes(id));

  const struct {
    const char* name;
    int result;
  } failures[] = {
      {"unit 32", make_unit_id(0, 0xFF, 32, 0xFF, 0xFF, &id)},
      {"unit controller 16", make_unit_id(16, 0xFF, 1, 0xFF, 0xFF, &id)},
      {"drive port 0x80", make_drive_id(0, 0x80, &id)},
      {"port 0x80", make_port_id(0, 0x80, &id)},
      {"phy controller 16", make_phy_id(16, 0, &id)},
      {"controller 17", make_controller_id(17, &id)},
      {"enclosure 16", make_enclosure_id(0, 16, &id)},
  };
  for (const auto& f : failures) {
    EXPECT_EQ(-1, f.result) << f.name;
  }
  // The record holds the last failure only; check each on its own.
  const struct {
    int (*call)(KQ_ObjectId*);
    uint32_t code;
  } one_by_one[] = {
      {[](KQ_ObjectId* o) { return make_unit_id(0, 0xFF, 32, 0xFF, 0xFF, o); },
       0x09},
      {[](KQ_ObjectId* o) { return make_drive_id(0, 0x80, o); }, 0x0A},
      {[](KQ_ObjectId* o) { return make_port_id(0, 0x80, o); }, 0x0B},
      {[](KQ_ObjectId* o) { return make_controller_id(17, o); }, 0x08},
  };
  for (const auto& c : one_by_one) {
    KQ_ObjectId untouched = KQ_ObjectId::Empty();
    untouched.bytes[0] = 0x42;
    EXPECT_EQ(-1, c.call(&untouched));
    EXPECT_EQ(0x42, untouched.bytes[0]);
    EXPECT_EQ(c.code, last_error().library_code);
    EXPECT_EQ(0x1u, last_error().flags);
  }
}

// Element builders check the enclosure first, then the index.
TEST(ObjectIdTest, ElementBuilders) {
  KQ_ObjectId enclosure = KQ_ObjectId::Empty();
  enclosure.bytes[0] = 4;
  enclosure.bytes[1] = 1;
  enclosure.bytes[4] = 66;
  enclosure.bytes[7] = 0;
  KQ_ObjectId id;
  ASSERT_EQ(0, make_fan_id(enclosure.lo(), enclosure.hi(), 3, &id));
  EXPECT_EQ((std::vector<int>{5, 1, 3, 0xFF, 66, 0xFF, 0xFF, 0}), IdBytes(id));
  ASSERT_EQ(0, make_slot_id(enclosure.lo(), enclosure.hi(), 127, &id));
  EXPECT_EQ(9, id.bytes[0]);
  ASSERT_EQ(0, make_temp_sensor_id(enclosure.lo(), enclosure.hi(), 31, &id));

  const struct {
    int (*make)(uint32_t, uint32_t, uint32_t, KQ_ObjectId*);
    uint32_t bad_index;
    uint32_t code;
  } cases[] = {
      {make_fan_id, 16, 0x5D},         {make_door_id, 16, 0x5E},
      {make_alarm_id, 16, 0x5F},       {make_slot_id, 128, 0x60},
      {make_temp_sensor_id, 32, 0x6E}, {make_power_supply_id, 16, 0x75},
  };
  KQ_ObjectId no_enclosure = enclosure;
  no_enclosure.bytes[4] = 0xFF;
  for (const auto& c : cases) {
    EXPECT_EQ(-1, c.make(enclosure.lo(), enclosure.hi(), c.bad_index, &id));
    EXPECT_EQ(c.code, last_error().library_code);
    EXPECT_EQ(0, c.make(enclosure.lo(), enclosure.hi(), 0xFF, &id));
    EXPECT_EQ(-1, c.make(no_enclosure.lo(), no_enclosure.hi(), 0, &id));
    EXPECT_EQ(0x5Cu, last_error().library_code);
  }
  ASSERT_EQ(0, get_element_enclosure_id(id.lo(), id.hi(), &id));
  EXPECT_EQ(4, id.bytes[0]);
}

// Decoders check the kind byte; unpackers give 0xFF for no enclosure.
TEST(ObjectIdTest, Decoders) {
  KQ_ObjectId unit;
  make_unit_id(2, 0xFF, 3, 0, 1, &unit);
  uint8_t c = 0, l3 = 0, u = 0, l1 = 0, l2 = 0, port = 0;
  ASSERT_EQ(0, decode_unit_id(unit.lo(), unit.hi(), &c, &l3, &u, &l1, &l2));
  EXPECT_EQ((std::vector<int>{2, 0xFF, 3, 0, 1}),
            (std::vector<int>{c, l3, u, l1, l2}));
  EXPECT_EQ(-1, decode_port_id(unit.lo(), unit.hi(), &c, &port));
  EXPECT_EQ(0x0Bu, last_error().library_code);
  EXPECT_EQ(-1, decode_drive_id(unit.lo(), unit.hi(), &c, &port));
  EXPECT_EQ(0x0Au, last_error().library_code);
  EXPECT_EQ(-1, decode_controller_id(unit.lo(), unit.hi(), &c));
  EXPECT_EQ(0x08u, last_error().library_code);
  KQ_ObjectId drive;
  make_drive_id(4, 9, &drive);
  ASSERT_EQ(0, decode_drive_id(drive.lo(), drive.hi(), &c, &port));
  EXPECT_EQ(4, c);
  EXPECT_EQ(9, port);
  EXPECT_EQ(-1, decode_phy_id(drive.lo(), drive.hi(), &c, &port));
  EXPECT_EQ(0x0Bu, last_error().library_code);

  KQ_ObjectId fan = KQ_ObjectId::Empty();
  fan.bytes[0] = 5;
  fan.bytes[1] = 1;
  fan.bytes[2] = 6;
  fan.bytes[4] = 66;
  uint8_t e = 0, i = 0;
  ASSERT_EQ(0, unpack_fan_id(fan.lo(), fan.hi(), &c, &e, &i));
  EXPECT_EQ((std::vector<int>{1, 2, 6}), (std::vector<int>{c, e, i}));
  EXPECT_EQ(-1, unpack_alarm_id(fan.lo(), fan.hi(), &c, &e, &i));
  EXPECT_EQ(0x5Fu, last_error().library_code);
  fan.bytes[4] = 0xFF;
  ASSERT_EQ(0, unpack_fan_id(fan.lo(), fan.hi(), &c, &e, &i));
  EXPECT_EQ((std::vector<int>{0xFF, 0xFF, 0xFF}), (std::vector<int>{c, e, i}));
  EXPECT_EQ(-1, unpack_enclosure_id(fan.lo(), fan.hi(), &c, &e));
  EXPECT_EQ(0x5Cu, last_error().library_code);
}

// ID lists: 0xFF past the count.
TEST(ObjectIdTest, IdLists) {
  KQ_ObjectIdList list;
  list.count = 99;
  reset_id_list(&list);
  EXPECT_EQ(0, list.count);
  KQ_ObjectId id;
  for (int p = 0; p < 3; ++p) {
    make_port_id(0, p, &id);
    EXPECT_TRUE(append_id(&list, id));
  }
  EXPECT_EQ(3, list.count);
  for (int n = 3; n < 128; ++n) {
    ASSERT_EQ(IdBytes(KQ_ObjectId::Empty()), IdBytes(list.ids[n])) << n;
  }
  KQ_ShortIdList small;
  reset_id_list(&small);
  for (int n = 0; n < 16; ++n) EXPECT_TRUE(append_id(&small, id));
  EXPECT_FALSE(append_id(&small, id));
  EXPECT_EQ(16, small.count);
}

// Host 0 (architecture 8) reports SES as its enclosure protocol; host 1
// is an R300.
class EnclosureIdTest : public EmulatedWorldFixture {
 protected:
  void SetUp() override {
    AddDriver("kqa", 250);
    AddController(0, "kqa", 8).enclosure_protocol = 1;
    AddController(1, "kqa", 4);
    Install();
  }
};

// make_enclosure_id stores 64 + the number and the controller's protocol.
TEST_F(EnclosureIdTest, EnclosureIdReadsTheProtocol) {
  KQ_ObjectId id;
  ASSERT_EQ(0, make_enclosure_id(0, 2, &id));
  EXPECT_EQ((std::vector<int>{4, 0, 0xFF, 0xFF, 66, 0xFF, 0xFF, 1}),
            IdBytes(id));
  // An R300 controller has no enclosures: byte 7 stays 0xFF.
  ASSERT_EQ(0, make_enclosure_id(1, 2, &id));
  EXPECT_EQ(0xFF, id.bytes[7]);
  ASSERT_EQ(0, make_enclosure_id(0, 0xFF, &id));
  EXPECT_EQ((std::vector<int>{4, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}),
            IdBytes(id));
}

}  // namespace
