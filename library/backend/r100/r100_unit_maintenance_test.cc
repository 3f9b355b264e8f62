// The R100 ATA pass-through on the example world's R100 controller: the
// task-file registers on the wire and back, with and without data.
#include "library/backend/r100/r100_unit_maintenance.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "library/api/object_id_codec.h"
#include "library/dispatch/backend_objects.h"
#include "library/messages/last_error.h"
#include "sim/emulated_world_fixture.h"
#include "sim/example_world.h"

namespace {

constexpr int kHost = 3;  // the example's R100 controller

class R100Ata : public EmulatedWorldFixture {
 protected:
  void SetUp() override {
    world_ = MakeExampleWorld();
    Install();
    make_drive_id(kHost, 2, &drive_);
    requests_.clear();
  }
  int Send(uint16_t features, uint16_t count, uint8_t command, void* buffer) {
    features_ = features;
    count_ = count;
    number_ = 0x11;
    low_ = 0x4F;
    high_ = 0xC2;
    head_ = 0xA0;
    command_ = command;
    return r100_send_ata_command(&KQ_R100Backend, drive_.lo(), drive_.hi(), 0x0D, 13, &features_,
                                 &count_, &number_, &low_, &high_, &head_, &command_, buffer);
  }
  KQ_ObjectId drive_ = KQ_ObjectId::Empty();
  uint16_t features_ = 0, count_ = 0, number_ = 0, low_ = 0, high_ = 0;
  uint8_t head_ = 0, command_ = 0;
};

TEST_F(R100Ata, WithoutDataTheRegistersComeBack) {
  // SMART RETURN STATUS: the status comes back in the command register.
  ASSERT_EQ(0, Send(0xDA, 0, 0xB0, nullptr));
  ASSERT_EQ(1u, requests_.size());
  const uint8_t* p = requests_[0].packet();
  EXPECT_EQ(0x1Fu, requests_[0].control);
  EXPECT_EQ(0x11, p[0]);
  EXPECT_EQ(5, p[1]);
  EXPECT_EQ(0xFF, p[2]);
  EXPECT_EQ(2, p[3]);
  EXPECT_EQ(1, p[5]);  // protocol AND 3
  EXPECT_EQ(8, emu_bytes::Get16(p, 6));
  const uint16_t words[] = {0xDA, 0, 0x11, 0x4F, 0xC2};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(words[i], emu_bytes::Get16(p, 8 + 2 * i)) << i;
  EXPECT_EQ(0xA0, p[18]);
  EXPECT_EQ(0xB0, p[19]);
  EXPECT_EQ(0x50, command_);
  EXPECT_EQ(0x4F, low_);
  EXPECT_EQ(0xA0, head_);
}

TEST_F(R100Ata, WithDataOneSectorPerCount) {
  uint8_t sector[512] = {};
  ASSERT_EQ(0, Send(0, 1, 0xEC, sector));
  const SeenRequest& r = requests_[0];
  EXPECT_EQ(0xB1, r.packet()[0]);
  EXPECT_EQ(7, r.packet()[1]);
  EXPECT_EQ(13, emu_bytes::Get16(r.packet(), 6));
  EXPECT_EQ(512u, r.length());
  // The model, two characters to a word with the first in the high byte.
  EXPECT_EQ('K', sector[27 * 2 + 1]);
  EXPECT_EQ('Q', sector[27 * 2]);
}

TEST_F(R100Ata, RefusedCommandStillCopiesTheRegisters) {
  world_.Controller(kHost)->drives[2].present = false;
  EXPECT_EQ(-1, Send(0, 0, 0xE5, nullptr));
  EXPECT_NE(0u, last_error().controller_code);
  EXPECT_EQ(0xE5, command_);
  EXPECT_EQ(0x11, number_);
  EXPECT_EQ(0xC2, high_);
}

}  // namespace
