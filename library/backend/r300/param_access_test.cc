#include "library/backend/r300/param_access.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "library/backend/r300/one_r300_world_fixture.h"
#include "library/messages/last_error.h"
#include "library/os/expected_size_table.h"

namespace {

class ParamAccessTest : public OneR300World {
 protected:
  // Unit 2 with three LUNs and its write cache on (flag byte 0x04).
  void AddUnit2() {
    EmuUnit u;
    u.number = 2;
    u.cache_flags = 0x04;
    u.luns = {1000, 1000, 1000};
    Emu().units.push_back(u);
  }
};

// A 16-byte model read into 64 bytes leaves the rest zero; a 1-byte port
// count read into a zeroed u32 gives its value.
TEST_F(ParamAccessTest, GetParamCopiesTheExpectedSize) {
  Emu().identity.model = std::string(16, 'M');
  char model[64];
  std::memset(model, 0x55, sizeof model);
  ASSERT_EQ(0, get_param(nullptr, id.lo(), id.hi(), model, sizeof model,
                         0x402, 8, expected_size(KQ_SizeTableUser::kR300,
                                                 0x402, 8)));
  EXPECT_EQ(std::string(16, 'M'), std::string(model, 16));
  for (int i = 16; i < 64; ++i) ASSERT_EQ(0, model[i]) << i;

  Emu().port_count = 12;
  uint32_t ports = 0xFFFFFFFF;
  ASSERT_EQ(0, get_param(nullptr, id.lo(), id.hi(), &ports, sizeof ports,
                         0x403, 3, 1));
  EXPECT_EQ(12u, ports);
  EXPECT_EQ(0x52, PacketByte(0));
  EXPECT_EQ(4, PacketByte(1));  // 2 + two SGL words on a 32-bit kernel
  EXPECT_EQ(1, PacketByte(6));
  EXPECT_EQ(0x108u, requests_.back().control);
}

// The request block of unit 2's flag byte: table 0x302 with bit 15, 13, 1, 0.
TEST_F(ParamAccessTest, RequestBlockHeader) {
  AddUnit2();
  uint8_t flags;
  ASSERT_EQ(0, get_param(nullptr, id.lo(), id.hi(), &flags, 1, 0x302, 13,
                         expected_size(KQ_SizeTableUser::kR300, 0x302, 13)));
  EXPECT_EQ((std::vector<uint8_t>{0x02, 0x83, 13, 0, 1, 0, 0, 0, 0}),
            Block());
  EXPECT_EQ(0x04, flags);
  world_.system.machine = "x86_64";
  UsePlatform(os_.get());  // another kernel: asked again
  get_param(nullptr, id.lo(), id.hi(), &flags, 1, 0x302, 13, 1);
  EXPECT_EQ(5, PacketByte(1));
}

// SET_PARAM sends the value behind the header and leaves the caller's
// buffer alone; a short caller buffer is never read past.
TEST_F(ParamAccessTest, SetParamSendsTheValue) {
  AddUnit2();
  char name[21] = "backup";
  ASSERT_EQ(0, set_param(nullptr, id.lo(), id.hi(), name, sizeof name,
                         0x302, 17, 21));
  EXPECT_EQ(0x53, PacketByte(0));
  EXPECT_EQ(0, std::memcmp(Block().data() + 8, "backup", 7));
  EXPECT_STREQ("backup", name);
  uint8_t one = 7;
  ASSERT_EQ(0, set_param(nullptr, id.lo(), id.hi(), &one, 1, 0x302, 17, 21));
  std::vector<uint8_t> sent = Block();
  EXPECT_EQ(7, sent[8]);
  for (int i = 9; i < 29; ++i) EXPECT_EQ(0, sent[i]) << i;
}

// A reply larger than the caller's buffer is cut to the buffer.
TEST_F(ParamAccessTest, ReadNeverRunsPastTheBuffer) {
  Emu().identity.serial = std::string(20, 'S');
  char small[8];
  ASSERT_EQ(0, get_param(nullptr, id.lo(), id.hi(), small, sizeof small,
                         0x402, 9, 20));
  EXPECT_EQ(std::string(8, 'S'), std::string(small, 8));
}

// A failed read leaves the buffer zeroed and the transport's record.
TEST_F(ParamAccessTest, FailedReadClearsTheBuffer) {
  uint32_t value = 0xFFFFFFFF;
  EXPECT_EQ(-1, get_param(nullptr, id.lo(), id.hi(), &value, sizeof value,
                          0x403, 99, 1));
  EXPECT_EQ(0u, value);
  EXPECT_EQ(0x10Cu, last_error().controller_code);
}

TEST_F(ParamAccessTest, UnitPresenceAndLunCount) {
  AddUnit2();
  EXPECT_EQ(1, unit_present(nullptr, id.lo(), id.hi(), 2));
  EXPECT_EQ(0, unit_present(nullptr, id.lo(), id.hi(), 1));
  const size_t before = requests_.size();
  EXPECT_EQ(0, unit_present(nullptr, id.lo(), id.hi(), 32));
  EXPECT_EQ(before, requests_.size());

  KQ_ObjectId unit = KQ_ObjectId::Empty();
  unit.bytes[0] = 2;
  unit.bytes[1] = 0;
  unit.bytes[4] = 2;
  uint8_t luns = 0;
  EXPECT_EQ(0, get_unit_lun_count_param(nullptr, unit.lo(), unit.hi(), &luns));
  EXPECT_EQ(3, luns);
  unit.bytes[4] = 5;
  EXPECT_EQ(-1, get_unit_lun_count_param(nullptr, unit.lo(), unit.hi(), &luns));
  EXPECT_STREQ("(0x0B:0x003F): No unit", last_error().text);
}

// Sizes by table and parameter, with the tables' bases.
TEST(ExpectedSizeTableTest, Sizes) {
  const struct {
    uint32_t table, param, size;
    int index;
  } cases[] = {
      {0x402, 8, 16, 8},     {0x402, 14, 4, 14},   {2, 3, 128, 25},
      {3, 3, 32, 29},        {8, 3, 1024, 33},     {0x200, 3, 40, 43},
      {0x27F, 33, 2, 73},    {0x31F, 17, 21, 97},  {0x300, 11, 0, 91},
      {0x403, 39, 2, 151},   {0x840C, 5, 1, 165},  {0x8416, 3, 4, 175},
      {0x8006, 2, 4, 186},   {9, 3, 512, 214},     {10, 5, 1, 223},
      {1, 2, 1, 226},        {0x85, 6, 8, 238},    {0x407, 6, 32832, 246},
      {0x8006, 64, 0, -1},   {0x100, 3, 0, -1},    {0x404, 1, 0, -1},
      {0x407, 20, 0, -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.index, expected_size_index(c.table, c.param))
        << std::hex << c.table << " " << c.param;
    for (auto user : {KQ_SizeTableUser::kR100, KQ_SizeTableUser::kR300,
                      KQ_SizeTableUser::kR355VA,
                      KQ_SizeTableUser::kDetection}) {
      EXPECT_EQ(c.size, expected_size(user, c.table, c.param))
          << std::hex << c.table << " " << c.param;
    }
  }
}

}  // namespace
