// The one number reader and writer of the R300 parameters on the example
// world: little-endian of the size asked, never wider than the value, and
// the caller's value changed only by a read that worked. Both kinds of
// caller are checked: the settings (size from the value's type) and the
// attributes (a 32-bit value of the parameter's own size).
#include "library/backend/r300/param_access.h"

#include <gtest/gtest.h>

#include "library/os/object_id.h"
#include "library/backend/r300/r300_attributes.h"
#include "library/backend/r300/r300_controller_settings.h"
#include "sim/emu_bytes.h"
#include "sim/emulated_world_fixture.h"
#include "sim/example_world.h"

namespace {

constexpr int kR300 = 0;
constexpr int kNoController = 9;  // no node: every read fails

class ParamNumberTest : public EmulatedWorldFixture {
 protected:
  void SetUp() override {
    world_ = MakeExampleWorld();
    Install();
  }
  static KQ_ObjectId Controller(int host) {
    KQ_ObjectId id = KQ_ObjectId::Empty();
    id.bytes[0] = kKindController;
    id.bytes[1] = static_cast<uint8_t>(host);
    return id;
  }
  void Store(unsigned table, unsigned param, const Bytes& value) {
    world_.Controller(kR300)->params[ParamKey(table, param)] = value;
  }
  const Bytes& Stored(unsigned table, unsigned param) {
    return world_.Controller(kR300)->params[ParamKey(table, param)];
  }
  template <class T>
  int Read(int host, uint32_t table, uint32_t param, uint32_t size, T* out) {
    const KQ_ObjectId c = Controller(host);
    return get_number(nullptr, c.lo(), c.hi(), table, param, size, out);
  }
  const KQ_ObjectId c_ = Controller(kR300);
};

// Each size gives the low-first number of its own bytes; a high top bit
// is not taken for a sign.
TEST_F(ParamNumberTest, SizesAndByteOrder) {
  Store(0x403, 24, {0xFE});
  Store(0x403, 15, {0x34, 0x92});
  Store(0x403, 26, {0x78, 0x56, 0x34, 0xF2});
  Store(0x403, 29, {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x88});

  uint8_t byte = 0;
  ASSERT_EQ(0, Read(kR300, 0x403, 24, 1, &byte));
  EXPECT_EQ(0xFE, byte);
  const struct {
    uint32_t param, size, want;
  } narrow[] = {{24, 1, 0xFEu}, {15, 2, 0x9234u}, {26, 4, 0xF2345678u}};
  for (const auto& c : narrow) {
    uint32_t value = 0xAAAAAAAAu;  // every byte the read does not fill is 0
    ASSERT_EQ(0, Read(kR300, 0x403, c.param, c.size, &value)) << c.param;
    EXPECT_EQ(c.want, value) << c.param;
  }
  uint64_t wide = 0;
  ASSERT_EQ(0, Read(kR300, 0x403, 29, 8, &wide));
  EXPECT_EQ(0x8807060504030201ull, wide);
}

// A size wider than the value asks only for the value's width, so a
// 4-byte parameter read into 16 bits is refused by the firmware rather
// than cut; the value stays as it was.
TEST_F(ParamNumberTest, NeverWiderThanTheValue) {
  Store(0x403, 26, {0x78, 0x56, 0x34, 0x12});
  uint16_t half = 77;
  EXPECT_EQ(-1, Read(kR300, 0x403, 26, 4, &half));
  EXPECT_EQ(77, half);
}

// A failed read, at the firmware or before it, leaves the value alone.
TEST_F(ParamNumberTest, FailedReadLeavesTheValue) {
  uint32_t value = 77;
  EXPECT_EQ(-1, Read(kR300, 0x403, 99, 4, &value));
  EXPECT_EQ(77u, value);
  EXPECT_EQ(-1, Read(kNoController, 0x403, 26, 4, &value));
  EXPECT_EQ(77u, value);
}

// The writer sends the low bytes of the size given, low first.
TEST_F(ParamNumberTest, WriterSendsLowBytesFirst) {
  ASSERT_EQ(0, set_number(nullptr, c_.lo(), c_.hi(), 0x403, 29, 8,
                          0x1122334455667788ull));
  EXPECT_EQ((Bytes{0x88, 0x77, 0x66, 0x55, 0x44, 0x33, 0x22, 0x11}),
            Stored(0x403, 29));
  uint64_t back = 0;
  ASSERT_EQ(0, Read(kR300, 0x403, 29, 8, &back));
  EXPECT_EQ(0x1122334455667788ull, back);
}

// The settings' reads take the size of the value they fill.
TEST_F(ParamNumberTest, SettingsReads) {
  Store(0x403, 24, {0x01});
  Store(0x403, 26, {0x10, 0x20, 0x30, 0x40});
  Store(0x403, 29, {0xFF, 0xFF, 0xFF, 0x7F, 0x01, 0, 0, 0});
  uint8_t policy = 0;
  ASSERT_EQ(0, r300_get_controller_multi_lun_policy(nullptr, c_.lo(), c_.hi(),
                                                    &policy));
  EXPECT_EQ(1, policy);
  uint32_t bus = 0;
  ASSERT_EQ(0, r300_get_controller_bus_info(nullptr, c_.lo(), c_.hi(), &bus));
  EXPECT_EQ(0x40302010u, bus);
  uint64_t lun = 0;
  ASSERT_EQ(0, r300_get_controller_lun_size(nullptr, c_.lo(), c_.hi(), &lun));
  EXPECT_EQ(0x17FFFFFFFull, lun);

  const KQ_ObjectId none = Controller(kNoController);
  policy = 7;
  bus = 7;
  lun = 7;
  EXPECT_EQ(-1, r300_get_controller_multi_lun_policy(nullptr, none.lo(),
                                                     none.hi(), &policy));
  EXPECT_EQ(-1, r300_get_controller_bus_info(nullptr, none.lo(), none.hi(),
                                             &bus));
  EXPECT_EQ(-1, r300_get_controller_lun_size(nullptr, none.lo(), none.hi(),
                                             &lun));
  EXPECT_EQ(7, policy);
  EXPECT_EQ(7u, bus);
  EXPECT_EQ(7u, lun);
}

// The attributes fill a 32-bit value from a parameter of 1, 2 or 4 bytes.
TEST_F(ParamNumberTest, AttributeReads) {
  Store(0x403, 39, {0x20, 0x01});
  world_.Controller(kR300)->identity.memory = 0x0E000000u;
  uint32_t ports = 0xFFFFFFFFu;
  ASSERT_EQ(0, r300_get_controller_port_count(nullptr, c_.lo(), c_.hi(),
                                              &ports));
  EXPECT_EQ(static_cast<uint32_t>(world_.Controller(kR300)->port_count),
            ports);
  uint32_t units = 0xFFFFFFFFu;
  ASSERT_EQ(0, r300_get_controller_max_units_supported(nullptr, c_.lo(),
                                                       c_.hi(), &units));
  EXPECT_EQ(0x120u, units);
  uint32_t memory = 0;
  ASSERT_EQ(0, r300_get_controller_memory_size(nullptr, c_.lo(), c_.hi(),
                                               &memory));
  EXPECT_EQ(0x0E000000u, memory);

  const KQ_ObjectId none = Controller(kNoController);
  ports = 7;
  memory = 7;
  EXPECT_EQ(-1, r300_get_controller_port_count(nullptr, none.lo(), none.hi(),
                                               &ports));
  EXPECT_EQ(-1, r300_get_controller_memory_size(nullptr, none.lo(), none.hi(),
                                                &memory));
  EXPECT_EQ(7u, ports);
  EXPECT_EQ(7u, memory);
}

}  // namespace
