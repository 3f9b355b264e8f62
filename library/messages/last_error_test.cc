/*
 * Checks the last-error record through its public calls: which line each source gives, how
 * repeated sets pile up, where texts are cut, and how the text is rebuilt in another language.
 * Most tests set an error and compare the live record's text with an exact string. The record is
 * global, so the fixture clears it before each test, and tests that need a fresh start midway
 * clear it again.
 */
#include "library/messages/last_error.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "sim/emulated_world_fixture.h"

namespace {

std::string Text() { return last_error().text; }

// The localized texts come from real files the emulated machine reads.
class LastErrorTest : public EmulatedWorldFixture {
 protected:
  // The clear keeps lines and flags left by an earlier test out of this one.
  void SetUp() override {
    InstallPlatform();
    clear_last_error();
  }
};

// Each source gives its own line after a clear.
TEST_F(LastErrorTest, OneLinePerSource) {
  // Flags are written as raw numbers: 0x20008 is the R300 family bit plus the controller bit,
  // 0x10004 the R100 family bit plus the driver bit. Library code 4 has a row with an empty text
  // and must read like a missing one. With two texts the firmware's description replaces the
  // table's, so that line has no prefix.
  const struct {
    const char* name;
    uint32_t flags, library, os, driver, controller;
    const char *first, *second;
    std::string text;
  } cases[] = {
      {"library", 0x1, 2, 0, 0, 0, nullptr, nullptr,
       "(0x0B:0x0002): Feature not supported"},
      {"library, empty row", 0x1, 4, 0, 0, 0, nullptr, nullptr,
       "(0x0B:0x0004): API message not found"},
      {"os", 0x2, 0, 2, 0, 0, nullptr, nullptr,
       std::string("(0x09:0x0002): ") + std::strerror(2)},
      {"r3xx driver", 0x20004, 0, 0, 0x1002, 0, nullptr, nullptr,
       "(0x06:0x1002): Already locked"},
      {"r3xx driver unknown", 0x20004, 0, 0, 0x1234, 0, nullptr, nullptr,
       "(0x06:0x1234): R3xx driver message not found"},
      {"r100 driver", 0x10004, 0, 0, 5, 0, nullptr, nullptr,
       "(0x11:0x0005): R100 driver message not found"},
      {"r100 firmware", 0x10008, 0, 0, 0, 0x11C1, nullptr, nullptr,
       "(0x0E:0x11C1): LBA out of range"},
      {"r100 firmware unknown", 0x10008, 0, 0, 0, 0x7777, nullptr, nullptr,
       "(0x0E:0x7777): R100 controller message not found"},
      {"r300 firmware, two texts", 0x20008, 0, 0, 0, 0x100, "the detail",
       "the description", "the description the detail"},
      {"r300 firmware, one text", 0x20008, 0, 0, 0, 0x10C, "p14", nullptr,
       "(0x03:0x010C): Parameter index does not exist p14"},
      {"r300 firmware, unknown code", 0x20008, 0, 0, 0, 0x7777, "x", nullptr,
       "(0x03:0x7777): R3xx controller message not found x"},
  };
  for (const auto& c : cases) {
    clear_last_error();
    set_last_error(c.flags, c.library, c.os, c.driver, c.controller, c.first,
                   c.second);
    EXPECT_EQ(c.text, Text()) << c.name;
    // Equality holds only because of the clear above; without it the flags of earlier cases would
    // stay OR-ed in.
    EXPECT_EQ(c.flags, last_error().flags) << c.name;
    EXPECT_EQ(Text().size(), last_error().text_length) << c.name;
  }
}

// Only the given sources are stored; the first text is kept aside.
TEST_F(LastErrorTest, CodesAndExtraText) {
  // Codes 7, 8 and 9 are passed without their flags, so they must not reach the record.
  set_last_error(0x20008, 7, 8, 9, 0x100, "the detail", "the description");
  EXPECT_EQ(0u, last_error().library_code);
  EXPECT_EQ(0u, last_error().os_errno);
  EXPECT_EQ(0x100u, last_error().controller_code);
  EXPECT_STREQ("the detail", last_error().extra_text);
  KQ_LastError copy;
  EXPECT_EQ(0, get_last_error(&copy));
  // Comparing raw bytes works because the record has no padding: 20 + 128 + 4 + 1024 = 1176.
  EXPECT_EQ(0, std::memcmp(&copy, &last_error(), sizeof copy));
}

// Sets without a clear add lines, one newline apart, and OR the flags.
TEST_F(LastErrorTest, SetsAccumulate) {
  // No clear between the two sets, so the flags become 0x1 | 0x2 = 0x3 and the second line follows
  // a newline.
  set_last_error(0x1, 1, 0, 0, 0, nullptr, nullptr);
  set_last_error(0x2, 0, 2, 0, 0, nullptr, nullptr);
  EXPECT_EQ(0x3u, last_error().flags);
  EXPECT_EQ("(0x0B:0x0001): No controller\n(0x09:0x0002): " +
                std::string(std::strerror(2)),
            Text());
  clear_last_error();
  EXPECT_EQ("", Text());
  EXPECT_EQ(0u, last_error().flags);
}

// Many lines never run past the text; a long text keeps its first lines.
TEST_F(LastErrorTest, LongTextStaysBounded) {
  // Forty lines overfill the text once each has 25 characters: 40 * 25 plus 39 newlines is 1039,
  // above the limit of 1023.
  for (int i = 0; i < 40; ++i) {
    set_last_error(0x1, 0x5B, 0, 0, 0, nullptr, nullptr);
  }
  EXPECT_EQ(1023u, std::strlen(last_error().text));
  // The first 15 characters are the prefix of the first line, which later lines must not
  // overwrite.
  EXPECT_EQ(0, Text().compare(0, 15, "(0x0B:0x005B): "));
  std::string big(500, 'x');
  clear_last_error();
  // The joined line of 1001 characters still fits the text, while the copy in extra_text is cut to
  // 127.
  set_last_error(0x20008, 0, 0, 0, 0x100, big.c_str(), big.c_str());
  EXPECT_EQ(127u, std::strlen(last_error().extra_text));
}

TEST_F(LastErrorTest, Shorthands) {
  EXPECT_EQ(-1, record_library_error(0x3F));
  EXPECT_EQ("(0x0B:0x003F): No unit", Text());
  EXPECT_EQ(-1, record_os_error(16));
  // Exactly 0x2 shows that the second shorthand cleared the library flag set by the first.
  EXPECT_EQ(0x2u, last_error().flags);
  EXPECT_EQ(16u, last_error().os_errno);
}

// The localized copy rebuilds the text from the codes in that language.
TEST_F(LastErrorTest, LocalizedRebuild) {
  // The suffix "fr" belongs to language index 5, used below; the returned path is passed as the
  // directory.
  const std::string l = WriteFile("kq_msg_fr",
      "#0x0B:1\n0x0002:\"Non pris en charge\"\n"
      "#0x03:1\n0x0100:\"Liste vide\"\n");
  set_last_error(0x1, 2, 0, 0, 0, nullptr, nullptr);
  // "description" must vanish in the rebuild, since only the code and the first text are stored;
  // "detail" survives through extra_text.
  set_last_error(0x20008, 0, 0, 0, 0x100, "detail", "description");
  KQ_LastError copy;
  get_last_error_localized(&copy, 5, l.c_str());
  EXPECT_STREQ(
      "(0x0B:0x0002): Non pris en charge\n(0x03:0x0100): Liste vide detail",
      copy.text);
  // Index 0 and an invalid index copy the record as it is.
  clear_last_error();
  // Set afresh because the rebuild above left French text in the live record.
  set_last_error(0x1, 2, 0, 0, 0, nullptr, nullptr);
  get_last_error_localized(&copy, 0, l.c_str());
  EXPECT_STREQ("(0x0B:0x0002): Feature not supported", copy.text);
  // Index 9 lies past the last language, 7, so the text is left alone.
  get_last_error_localized(&copy, 9, l.c_str());
  EXPECT_STREQ("(0x0B:0x0002): Feature not supported", copy.text);
}

}  // namespace
