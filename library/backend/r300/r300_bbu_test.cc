#include "library/backend/r300/r300_bbu.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "library/dispatch/backend_objects.h"
#include "library/dispatch/family_world_fixture.h"

namespace {

const uint32_t kBbu = 0x8006;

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

class BbuTest : public FamilyWorld {
 protected:
  void SetUp() override {
    FamilyWorld::SetUp();
    for (uint32_t host = kR300; host <= kArch9; ++host) {
      // Status word 0xC0004A28: unit, battery, bits 14 and 11, temperature 2,
      // voltage 2, ready.
      EmuBbu& b = Emu(host).bbu;
      b.present = true;
      b.voltage = 2;
      b.temperature = 2;
      b.flag11 = true;
      b.flag14 = true;
      b.status_code = 3;
      b.serial = "SN12";
      b.pcb_revision = 7;
      b.install_date = "2026";
      b.backup_hours = 48;
    }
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
  EmuBbu& b = Emu(kR300).bbu;
  b.enabled = false;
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
  b.enabled = true;
  b.battery_present = false;
  b.ready = false;
  b.voltage = b.temperature = 0;
  b.flag11 = b.flag14 = false;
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
  // No unit at all: only the word and the present flag answer. The
  // emulated firmware refuses every other read then, so the word is an odd
  // answer beside an enabled flag.
  AnswerParam(kR300, kBbu, 2, Word(0));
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
  FailParam(kR300, kBbu, 2, 0x10C);
  for (size_t i = 1; i < sizeof kQueries / sizeof kQueries[0]; ++i) {
    clear_last_error();
    int64_t value = 0;
    EXPECT_EQ(-1, kQueries[i].call(Lo(kR300), &value)) << kQueries[i].name;
    EXPECT_EQ(0x10Cu, ControllerCode()) << kQueries[i].name;
    EXPECT_EQ(0u, LibraryCode()) << kQueries[i].name;
  }
}

TEST_F(BbuTest, FieldValuesOutOfRange) {
  // Status word 0xC0000750: voltage 5, temperature 7.
  EmuBbu& b = Emu(kR300).bbu;
  b.voltage = 5;
  b.temperature = 7;
  b.ready = b.flag11 = b.flag14 = false;
  b.status_code = 10;
  uint32_t word = 0;
  ASSERT_EQ(0, r300_get_bbu_status_word(&KQ_R300Backend, Lo(kR300), Hi(), &word));
  ASSERT_EQ(0xC0000750u, word);
  int32_t v = 0;
  EXPECT_EQ(0, r300_get_bbu_voltage_status(&KQ_R300Backend, Lo(kR300), Hi(), &v));
  EXPECT_EQ(-1, v);
  EXPECT_EQ(0, r300_get_bbu_temperature_status(&KQ_R300Backend, Lo(kR300), Hi(), &v));
  EXPECT_EQ(-1, v);
  EXPECT_EQ(0, r300_get_bbu_status(&KQ_R300Backend, Lo(kR300), Hi(), &v));
  EXPECT_EQ(-1, v);
}

TEST_F(BbuTest, ChecksReadInOrderEveryTime) {
  requests_.clear();
  uint32_t hours = 0;
  ASSERT_EQ(0, r300_get_bbu_backup_capacity(&KQ_R300Backend, Lo(kR300), Hi(), &hours));
  ASSERT_EQ(0, r300_get_bbu_backup_capacity(&KQ_R300Backend, Lo(kR300), Hi(), &hours));
  const unsigned table = kBbu & 0x7FFF;
  std::vector<std::pair<unsigned, unsigned>> once = {{table, 64}, {table, 2}, {table, 10}};
  std::vector<std::pair<unsigned, unsigned>> twice = once;
  twice.insert(twice.end(), once.begin(), once.end());
  std::vector<std::pair<unsigned, unsigned>> reads;
  for (const SeenRequest& r : requests_) {
    if (r.control != 0x108 || r.packet()[0] != 0x52) continue;
    reads.push_back({emu_bytes::Get16(r.data(), 0) & 0x7FFFu, emu_bytes::Get16(r.data(), 2)});
  }
  EXPECT_EQ(twice, reads);
}

TEST_F(BbuTest, FailedValueReadLeavesTheOutput) {
  FailParam(kR300, kBbu, 10, 0x10C);
  uint32_t hours = 77;
  EXPECT_EQ(-1, r300_get_bbu_backup_capacity(&KQ_R300Backend, Lo(kR300), Hi(), &hours));
  EXPECT_EQ(77u, hours);
  FailParam(kR300, kBbu, 64, 0x10C);
  int32_t present = 5;
  EXPECT_EQ(-1, r300_get_bbu_present(&KQ_R300Backend, Lo(kR300), Hi(), &present));
  EXPECT_EQ(5, present);
}

}  // namespace
