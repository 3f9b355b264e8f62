// A unit's DuraSafe setting: the three mode setters and the mode setter
// that picks one, the parameters one by one, and their refusals.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "library/api/api_unit_durasafe.h"
#include "library/api/api_unit_maintenance.h"
#include "library/api/api_unit_settings.h"
#include "library/dispatch/family_world_fixture.h"

namespace {

class Durasafe : public FamilyWorld {
 protected:
  void SetUp() override {
    FamilyWorld::SetUp();
    for (uint32_t host = kR100; host <= kArch9; ++host) {
      EmuUnit u;
      u.number = 3;
      Emu(host).units.push_back(u);
    }
  }
  // Unit 3 of a host.
  static uint32_t UnitLo(uint32_t host) { return 0xFF010002u | (host << 8); }
  static uint32_t UnitHi() { return 0xFFFFFF03u; }
  std::array<int, 3> Stored(uint32_t host) {
    const EmuUnit& u = *Emu(host).Unit(3);
    return {u.durasafe[0], u.durasafe[1], u.durasafe[2]};
  }
  // The unit-table writes sent: (parameter, value bytes).
  std::vector<std::pair<unsigned, Bytes>> Writes() const {
    std::vector<std::pair<unsigned, Bytes>> out;
    for (const SeenRequest& r : requests_) {
      for (unsigned p = 21; p <= 23; ++p) {
        if (!r.IsParam(0x53, 0x303, p)) continue;
        const size_t size = emu_bytes::Get16(r.data(), 4);
        out.push_back({p, Bytes(r.data() + 8, r.data() + 8 + size)});
      }
    }
    return out;
  }
};

TEST_F(Durasafe, ModesAreWrittenAsTheirThreeParameters) {
  const struct {
    const char* name;
    int (*set)(uint32_t, uint32_t);
    uint8_t mode;
    std::array<int, 3> stored;
  } modes[] = {{"protect", set_unit_durasafe_protect, 0, {1, 256, 1}},
               {"balance", set_unit_durasafe_balance, 1, {0, 256, 256}},
               {"perform", set_unit_durasafe_perform, 2, {0, 1, 0}}};
  for (const auto& m : modes) {
    for (uint32_t host : {kR355, kR400}) {
      Emu(host).Unit(3)->durasafe[0] = 9;
      requests_.clear();
      ASSERT_EQ(0, m.set(UnitLo(host), UnitHi())) << m.name;
      EXPECT_EQ(m.stored, Stored(host)) << m.name;
      const auto writes = Writes();
      ASSERT_EQ(3u, writes.size()) << m.name;
      EXPECT_EQ((Bytes{static_cast<uint8_t>(m.stored[0])}), writes[0].second) << m.name;
      EXPECT_EQ((Bytes{static_cast<uint8_t>(m.stored[1]), static_cast<uint8_t>(m.stored[1] >> 8)}),
                writes[1].second)
          << m.name;
      uint8_t mode = 77;
      ASSERT_EQ(0, get_unit_durasafe_mode(UnitLo(host), UnitHi(), &mode)) << m.name;
      EXPECT_EQ(m.mode, mode) << m.name;
      // The mode setter reaches the same three writes.
      Emu(host).Unit(3)->durasafe[0] = 9;
      ASSERT_EQ(0, set_unit_durasafe_mode(UnitLo(host), UnitHi(), m.mode)) << m.name;
      EXPECT_EQ(m.stored, Stored(host)) << m.name;
    }
  }
  requests_.clear();
  EXPECT_EQ(0, set_unit_durasafe_mode(UnitLo(kR400), UnitHi(), 3));
  EXPECT_TRUE(requests_.empty());
}

TEST_F(Durasafe, ParametersOneByOne) {
  const uint32_t lo = UnitLo(kR400), hi = UnitHi();
  ASSERT_EQ(0, enable_unit_durasafe_param21(lo, hi));
  ASSERT_EQ(0, set_unit_durasafe_param22_state2(lo, hi));
  ASSERT_EQ(0, disable_unit_durasafe_param23(lo, hi));
  EXPECT_EQ((std::array<int, 3>{1, 256, 0}), Stored(kR400));
  ASSERT_EQ(0, disable_unit_durasafe_param21(lo, hi));
  ASSERT_EQ(0, enable_unit_durasafe_param22(lo, hi));
  ASSERT_EQ(0, set_unit_durasafe_param23_state2(lo, hi));
  EXPECT_EQ((std::array<int, 3>{0, 1, 256}), Stored(kR400));
  ASSERT_EQ(0, disable_unit_durasafe_param22(lo, hi));
  ASSERT_EQ(0, enable_unit_durasafe_param23(lo, hi));
  EXPECT_EQ((std::array<int, 3>{0, 0, 1}), Stored(kR400));
  // Stored words read as their bit 0 below 256 and as 2 from 256 on.
  const struct {
    int stored;
    uint8_t state;
  } words[] = {{0, 0}, {1, 1}, {3, 1}, {255, 1}, {256, 2}, {257, 2}, {0xFFFF, 2}};
  for (const auto& w : words) {
    Emu(kR400).Unit(3)->durasafe[0] = w.stored & 0xFF;
    Emu(kR400).Unit(3)->durasafe[1] = w.stored;
    Emu(kR400).Unit(3)->durasafe[2] = w.stored;
    uint8_t p21 = 9, p22 = 9, p23 = 9;
    ASSERT_EQ(0, get_unit_durasafe_param21(lo, hi, &p21));
    ASSERT_EQ(0, get_unit_durasafe_param22(lo, hi, &p22));
    ASSERT_EQ(0, get_unit_durasafe_param23(lo, hi, &p23));
    EXPECT_EQ(w.stored & 0xFF, p21) << w.stored;
    EXPECT_EQ(w.state, p22) << w.stored;
    EXPECT_EQ(w.state, p23) << w.stored;
  }
  uint8_t mode = 0;
  ASSERT_EQ(0, get_unit_durasafe_mode(lo, hi, &mode));
  EXPECT_EQ(255, mode);
}

TEST_F(Durasafe, Refusals) {
  const struct {
    const char* name;
    uint32_t lo;
    uint32_t code;  // 0: record untouched
  } cases[] = {
      {"family 3", UnitLo(kR100), 0x02},  {"family 4", UnitLo(kR300), 0x02},
      {"family 9", UnitLo(kArch9), 0},    {"no controller", UnitLo(kMissing), 0},
      {"controller ID", Lo(kR400), 0x09},
  };
  for (const auto& c : cases) {
    record_library_error(0x55);
    requests_.clear();
    EXPECT_EQ(-1, set_unit_durasafe_protect(c.lo, UnitHi())) << c.name;
    EXPECT_EQ(c.code != 0 ? c.code : 0x55u, LibraryCode()) << c.name;
    uint8_t out = 0;
    EXPECT_EQ(-1, get_unit_durasafe_param22(c.lo, UnitHi(), &out)) << c.name;
    EXPECT_EQ(-1, set_unit_durasafe_mode(c.lo, UnitHi(), 1)) << c.name;
    EXPECT_TRUE(Writes().empty()) << c.name;
  }
  // A failed first write leaves the other two unsent.
  FailParam(kR400, 0x303, 21, 0x10C);
  requests_.clear();
  EXPECT_EQ(-1, set_unit_durasafe_perform(UnitLo(kR400), UnitHi()));
  EXPECT_EQ(0x10Cu, ControllerCode());
  EXPECT_EQ(1u, Writes().size());
}

}  // namespace
