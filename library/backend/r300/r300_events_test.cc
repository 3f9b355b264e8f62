#include "library/backend/r300/r300_events.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// A driver event with the given code and parameter data bytes.
struct DriverEvent {
  uint8_t bytes[kDriverEventSize] = {};

  DriverEvent(uint16_t code, const std::string& data) {
    bytes[8] = static_cast<uint8_t>(code);
    bytes[9] = static_cast<uint8_t>(code >> 8);
    std::memcpy(bytes + 14, data.data(), data.size() < 98 ? data.size() : 98);
  }
};

struct TextCase {
  const char* name;
  uint16_t code;
  std::string data;
  const char* param;
  const char* text;
};

TEST(R300EventRecord, TextFromParameterAndDescription) {
  const TextCase cases[] = {
      {"own description", 0x0005, std::string("port 2\0Something happened\0", 26), "port 2",
       "Something happened: port 2"},
      {"table text behind the parameter", 0x0019, std::string("port 3\0\0", 8), "port 3",
       "(0x04:0x0019): Drive removed: port 3"},
      {"table text alone", 0x0009, std::string(), "", "(0x04:0x0009): Drive timeout detected"},
      {"unknown code, no parameter", 0xFFFF, std::string(), "", ""},
      {"unknown code with parameter", 0xFFFF, std::string("p9", 2), "p9", ": p9"},
  };
  for (const TextCase& c : cases) {
    DriverEvent ev(c.code, c.data);
    KQ_AenRecord record;
    r300_build_aen_record(ev.bytes, &record);
    EXPECT_STREQ(c.param, record.paramText) << c.name;
    EXPECT_EQ(std::strlen(c.param), record.paramLength) << c.name;
    EXPECT_STREQ(c.text, record.text) << c.name;
    EXPECT_EQ(std::strlen(c.text), record.textLength) << c.name;
  }
}

TEST(R300EventRecord, CopiesTheHeaderFields) {
  DriverEvent ev(0x0005, "");
  const uint8_t head[] = {0x78, 0x56, 0x34, 0x12, 0x01, 0x02, 0x03, 0x04};
  std::memcpy(ev.bytes, head, sizeof head);
  ev.bytes[10] = 2;
  ev.bytes[11] = 1;
  ev.bytes[12] = 7;
  KQ_AenRecord record;
  r300_build_aen_record(ev.bytes, &record);
  EXPECT_EQ(0x12345678u, record.sequenceId);
  EXPECT_EQ(0x04030201u, record.timeStamp);
  EXPECT_EQ(5, record.code);
  EXPECT_EQ(2, record.severity);
  EXPECT_EQ(1, record.retrieved);
  EXPECT_EQ(7, record.repeatCount);
}

TEST(R300EventRecord, UnterminatedParameterStaysInItsField) {
  // 98 bytes without a zero: the text is cut to 97 characters, and there
  // is no room left for a description, so the table text is used.
  DriverEvent ev(0x0009, std::string(98, 'x'));
  KQ_AenRecord record;
  r300_build_aen_record(ev.bytes, &record);
  EXPECT_EQ(std::string(97, 'x'), record.paramText);
  EXPECT_EQ(97, record.paramLength);
  EXPECT_EQ("(0x04:0x0009): Drive timeout detected: " + std::string(97, 'x'),
            std::string(record.text));
}

TEST(R300EventRecord, DescriptionEndsWithTheData) {
  // A description running to the end of the data without a terminator.
  std::string data = std::string(10, 'p') + '\0' + std::string(87, 'd');
  DriverEvent ev(0x0005, data);
  KQ_AenRecord record;
  r300_build_aen_record(ev.bytes, &record);
  EXPECT_EQ(std::string(87, 'd') + ": " + std::string(10, 'p'), std::string(record.text));
  EXPECT_EQ(99, record.textLength);
}

}  // namespace
