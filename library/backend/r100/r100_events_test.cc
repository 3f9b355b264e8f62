#include "library/backend/r100/r100_events.h"

#include <gtest/gtest.h>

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
