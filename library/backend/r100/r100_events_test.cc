#include "library/backend/r100/r100_events.h"

#include <gtest/gtest.h>

#include <vector>

#include "library/dispatch/backend_objects.h"
#include "library/dispatch/family_world_fixture.h"

namespace {

struct AenCase {
  uint16_t word;
  uint16_t code;
  uint8_t severity;
  const char* param;
  const char* text;
};

TEST(R100EventRecord, FromAenWord) {
  const AenCase cases[] = {
      {0x0302, 2, 1, "3", "(0x0F:0x0002): Unit degraded: Unit #3"},
      {0x0501, 1, 3, "", "(0x0F:0x0001): Soft reset occurred"},
      {0x0000, 0, 3, "", "(0x0F:0x0000): AEN queue empty"},
      {0x0C0A, 0x0A, 1, "12", "(0x0F:0x000A): Drive error: Port #12"},
      {0x0E0E, 0x0E, 0, "", ""},  // no row for code 0x0E
  };
  for (const AenCase& c : cases) {
    KQ_AenRecord record;
    r100_build_aen_record(c.word, &record);
    EXPECT_EQ(c.code, record.code) << std::hex << c.word;
    EXPECT_EQ(c.severity, record.severity) << std::hex << c.word;
    EXPECT_STREQ(c.param, record.paramText) << std::hex << c.word;
    EXPECT_EQ(std::string(c.param).size(), record.paramLength);
    EXPECT_STREQ(c.text, record.text) << std::hex << c.word;
    EXPECT_EQ(std::string(c.text).size(), record.textLength);
    EXPECT_EQ(0u, record.sequenceId);
    EXPECT_EQ(0u, record.timeStamp);
  }
}

}  // namespace

namespace {

// The R100 host's requests; the others see the family look-up.
class R100Download : public FamilyWorld {
 protected:
  std::vector<SeenRequest> Sent() const {
    std::vector<SeenRequest> sent;
    for (const SeenRequest& r : requests_)
      if (r.host == static_cast<int>(kR100)) sent.push_back(r);
    return sent;
  }
};

TEST_F(R100Download, WholeImageInOneCommand) {
  std::vector<uint8_t> image(20000, 0xAB);
  ASSERT_EQ(0, r100_download_firmware_image(&KQ_R100Backend, Lo(kR100), Hi(), image.data(),
                                            static_cast<uint32_t>(image.size())));
  const std::vector<SeenRequest> sent = Sent();
  ASSERT_EQ(1u, sent.size());
  const uint8_t* packet = sent[0].packet();
  EXPECT_EQ(0x56, packet[0]);
  EXPECT_EQ(4, packet[1]);
  EXPECT_EQ(8, packet[6]);
  EXPECT_EQ(20000u, sent[0].length());
  EXPECT_EQ(1, Emu(kR100).firmware_update.pieces);
}

TEST_F(R100Download, NextImageBufferAnswerCountsAsDone) {
  std::vector<uint8_t> image(64, 1);
  // The family's firmware answers every download with controller code 0x231.
  EXPECT_EQ(0, r100_download_firmware_image(&KQ_R100Backend, Lo(kR100), Hi(), image.data(), 64));
  EXPECT_EQ(1, Emu(kR100).firmware_update.pieces);
  EmuFirmwareFault checksum;
  checksum.opcode = 0x56;
  checksum.code = 0x234;
  world_.faults.firmware_errors.push_back(checksum);
  EXPECT_EQ(-1, r100_download_firmware_image(&KQ_R100Backend, Lo(kR100), Hi(), image.data(), 64));
  EXPECT_EQ(0x234u, ControllerCode());
}

TEST_F(R100Download, EmptyImageSendsNothing) {
  uint8_t byte = 0;
  EXPECT_EQ(-1, r100_download_firmware_image(&KQ_R100Backend, Lo(kR100), Hi(), &byte, 0));
  EXPECT_EQ(0x66u, LibraryCode());
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
