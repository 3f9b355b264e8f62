#include "library/backend/r300/r300_bbu.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "library/dispatch/backend_objects.h"
#include "library/dispatch/controller_test_world.h"

namespace {

const uint32_t kBbu = 0x8006;  // already carries bit 15 on the wire

// One BBU query as a number: its result and its value (texts as their
// first byte, so that "untouched" can be seen).
struct Query {
  const char* name;
  std::function<int(uint32_t, int64_t*)> call;
};

template <class T>
std::function<int(uint32_t, int64_t*)> Number(int (*fn)(const KQ_R300BackendState*, uint32_t,
                                                        uint32_t, T*)) {
  return [fn](uint32_t lo, int64_t* value) {
    T out = static_cast<T>(0x5A5A5A5A);
    int rc = fn(&KQ_R300Backend, lo, 0xFFFFFFFF, &out);
    *value = static_cast<int64_t>(out);
    return rc;
  };
}

std::function<int(uint32_t, int64_t*)> Text(int (*fn)(const KQ_R300BackendState*, uint32_t,
                                                      uint32_t, char*)) {
  return [fn](uint32_t lo, int64_t* value) {
    char out[64];
    std::memset(out, 'z', sizeof out);
    int rc = fn(&KQ_R300Backend, lo, 0xFFFFFFFF, out);
    *value = rc == 0 ? static_cast<int64_t>(std::string(out).size()) : -2;
    return rc;
  };
}

const Query kQueries[] = {
    {"online_state", Number(r300_get_bbu_online_state)},
    {"status_word", Number(r300_get_bbu_status_word)},
    {"present", Number(r300_get_bbu_present)},
    {"battery_present", Number(r300_get_bbu_battery_present)},
    {"ready", Number(r300_get_bbu_ready)},
    {"status", Number(r300_get_bbu_status)},
    {"serial_number", Text(r300_get_bbu_serial_number)},
    {"pcb_revision", Number(r300_get_bbu_pcb_revision)},
    {"voltage_status", Number(r300_get_bbu_voltage_status)},
    {"temperature_status", Number(r300_get_bbu_temperature_status)},
    {"status_bit11", Number(r300_get_bbu_status_bit11)},
    {"status_bit14", Number(r300_get_bbu_status_bit14)},
    {"install_date", Text(r300_get_bbu_install_date)},
    {"backup_capacity", Number(r300_get_bbu_backup_capacity)},
};

std::vector<uint8_t> Word(uint32_t w) {
  return {static_cast<uint8_t>(w), static_cast<uint8_t>(w >> 8), static_cast<uint8_t>(w >> 16),
          static_cast<uint8_t>(w >> 24)};
}

class BbuTest : public ControllerWorld {
 protected:
  void SetUp() override {
    ControllerWorld::SetUp();
    SetAll(kBbu, 64, {1});
    SetAll(kBbu, 2, Word(0xC0004A28));  // unit, battery, bits 14 and 11, temp 2, voltage 2, ready
    SetAll(kBbu, 65, {3});
    SetAll(kBbu, 3, {'S', 'N', '1', '2'});
    SetAll(kBbu, 6, {7});
    SetAll(kBbu, 8, {'2', '0', '2', '6'});
    SetAll(kBbu, 10, {48});
  }

  // Runs every query on family 4 and compares with (result, library code
  // or value) per query name.
  struct Expect {
    int rc;
    int64_t value_or_code;
  };
  void Check(const char* state, const std::vector<Expect>& expected) {
    for (size_t i = 0; i < expected.size(); ++i) {
      const Query& q = kQueries[i];
      clear_last_error();
      int64_t value = 0;
      int rc = q.call(Lo(kR300), &value);
      EXPECT_EQ(expected[i].rc, rc) << state << ": " << q.name;
      if (rc == 0)
        EXPECT_EQ(expected[i].value_or_code, value) << state << ": " << q.name;
      else
        EXPECT_EQ(static_cast<uint32_t>(expected[i].value_or_code),
                  LibraryCode() != 0 ? LibraryCode() : ControllerCode())
            << state << ": " << q.name;
    }
  }
};

TEST_F(BbuTest, AllPresent) {
  Check("all present", {{0, 1},
                        {0, 0xC0004A28},
                        {0, 1},
                        {0, 1},
                        {0, 8},
                        {0, 3},
                        {0, 4},
                        {0, 7},
                        {0, 2},
                        {0, 2},
                        {0, 1},
                        {0, 1},
                        {0, 4},
                        {0, 48}});
}

TEST_F(BbuTest, DecisionOrder) {
  // Disabled: everything but the enabled flag fails with 0x5A.
  SetAll(kBbu, 64, {0});
  Check("disabled", {{0, 0},
                     {-1, 0x5A},
                     {-1, 0x5A},
                     {-1, 0x5A},
                     {-1, 0x5A},
                     {-1, 0x5A},
                     {-1, 0x5A},
                     {-1, 0x5A},
                     {-1, 0x5A},
                     {-1, 0x5A},
                     {-1, 0x5A},
                     {-1, 0x5A},
                     {-1, 0x5A},
                     {-1, 0x5A}});
  // A unit without a battery: battery-dependent values fail with 0x4B.
  SetAll(kBbu, 64, {1});
  SetAll(kBbu, 2, Word(0x80000000));
  Check("no battery", {{0, 1},
                       {0, 0x80000000},
                       {0, 1},
                       {0, 0},
                       {0, 0},
                       {0, 3},
                       {0, 4},
                       {0, 7},
                       {-1, 0x4B},
                       {-1, 0x4B},
                       {-1, 0x4B},
                       {-1, 0x4B},
                       {-1, 0x4B},
                       {-1, 0x4B}});
  // No unit at all: only the word and the present flag answer.
  SetAll(kBbu, 2, Word(0));
  Check("no unit", {{0, 1},
                    {0, 0},
                    {0, 0},
                    {-1, 0x4A},
                    {-1, 0x4A},
                    {-1, 0x4A},
                    {-1, 0x4A},
                    {-1, 0x4A},
                    {-1, 0x4A},
                    {-1, 0x4A},
                    {-1, 0x4A},
                    {-1, 0x4A},
                    {-1, 0x4A},
                    {-1, 0x4A}});
}

TEST_F(BbuTest, FailedStatusWordReadIsAFailure) {
  // Not "no unit": the read's own error is what the caller gets.
  r3xx.failing[{kBbu, 2}] = 0x10C;
  for (size_t i = 1; i < sizeof kQueries / sizeof kQueries[0]; ++i) {
    clear_last_error();
    int64_t value = 0;
    EXPECT_EQ(-1, kQueries[i].call(Lo(kR300), &value)) << kQueries[i].name;
    EXPECT_EQ(0x10Cu, ControllerCode()) << kQueries[i].name;
    EXPECT_EQ(0u, LibraryCode()) << kQueries[i].name;
  }
}

TEST_F(BbuTest, FieldValuesOutOfRange) {
  SetAll(kBbu, 2, Word(0xC0000050 | (7u << 8)));  // voltage 5, temperature 7
  SetAll(kBbu, 65, {10});
  int32_t v = 0;
  EXPECT_EQ(0, r300_get_bbu_voltage_status(&KQ_R300Backend, Lo(kR300), Hi(), &v));
  EXPECT_EQ(-1, v);
  EXPECT_EQ(0, r300_get_bbu_temperature_status(&KQ_R300Backend, Lo(kR300), Hi(), &v));
  EXPECT_EQ(-1, v);
  EXPECT_EQ(0, r300_get_bbu_status(&KQ_R300Backend, Lo(kR300), Hi(), &v));
  EXPECT_EQ(-1, v);
}

TEST_F(BbuTest, ChecksReadInOrderEveryTime) {
  r3xx.reads.clear();
  uint32_t hours = 0;
  ASSERT_EQ(0, r300_get_bbu_backup_capacity(&KQ_R300Backend, Lo(kR300), Hi(), &hours));
  ASSERT_EQ(0, r300_get_bbu_backup_capacity(&KQ_R300Backend, Lo(kR300), Hi(), &hours));
  std::vector<FakeR3xxFront::Key> once = {{kBbu, 64}, {kBbu, 2}, {kBbu, 10}};
  std::vector<FakeR3xxFront::Key> twice = once;
  twice.insert(twice.end(), once.begin(), once.end());
  EXPECT_EQ(twice, r3xx.reads);
}

TEST_F(BbuTest, FailedValueReadLeavesTheOutput) {
  r3xx.failing[{kBbu, 10}] = 0x10C;
  uint32_t hours = 77;
  EXPECT_EQ(-1, r300_get_bbu_backup_capacity(&KQ_R300Backend, Lo(kR300), Hi(), &hours));
  EXPECT_EQ(77u, hours);
  r3xx.failing[{kBbu, 64}] = 0x10C;
  int32_t present = 5;
  EXPECT_EQ(-1, r300_get_bbu_present(&KQ_R300Backend, Lo(kR300), Hi(), &present));
  EXPECT_EQ(5, present);
}

}  // namespace
