// The emulated SES pages checked against an SES decoder that knows the
// standard's layout (sg_ses of sg3-utils reads pages from a hex file).
#include "sim/emu_ses_pages.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

// Groups follow runs of equal type, so the last cooling element opens a header of its own instead
// of joining the first one. Tests index this list directly: elements[1] starts with its identify
// bit set, elements[2] with it clear.
EmuEnclosure Sample() {
  EmuEnclosure e;
  e.vendor = "KQENCL";
  e.product = "KQ-SAS-12BAY";
  e.revision = "0102";
  e.logical_id = "500050e0000e0200";
  e.help_text = "two fans";
  e.elements = {
      EmuElement{0x0E, {1, 0, 0, 0}, -1, 0},
      EmuElement{0x01, {1, 0, 0x02, 0}, 0, 0},  // identify on
      EmuElement{0x01, {5, 0, 0, 0}, -1, 0},
      EmuElement{0x03, {1, 0x80, 0x6E, 0x23}, -1, 0},
      EmuElement{0x02, {2, 0, 0, 0x40}, -1, 0},
      EmuElement{0x04, {1, 0, 52, 0}, -1, 0},
      EmuElement{0x03, {1, 0, 0x10, 0x21}, -1, 0},  // a second cooling header
  };
  return e;
}

// Sixteen bytes go on a line, and the closing newline starts the next page on a fresh line when
// two dumps are joined.
std::string Hex(const Bytes& page) {
  std::string text;
  char byte[4];
  for (size_t i = 0; i < page.size(); ++i) {
    std::snprintf(byte, sizeof byte, "%02x%c", page[i], i % 16 == 15 ? '\n' : ' ');
    text += byte;
  }
  return text + "\n";
}

// Runs sg_ses on the pages written to a hex file; empty without sg_ses.
std::string Decode(const std::string& hex, const std::string& options) {
  // mkstemp writes the chosen name over the X's, so the path must be a writable array.
  char path[] = "/tmp/kq_ses_pageXXXXXX";
  const int fd = mkstemp(path);
  if (fd < 0) return "";
  close(fd);
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before sg_ses opens it.
  std::ofstream(path) << hex;
  std::string output;
  const std::string command = "sg_ses --inhex=" + std::string(path) + " " + options + " 2>&1";
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char line[512];
    while (std::fgets(line, sizeof line, pipe)) output += line;
    pclose(pipe);
  }
  unlink(path);
  return output;
}

bool HaveDecoder() { return std::system("command -v sg_ses >/dev/null 2>&1") == 0; }

class SesPagesDecoded : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!HaveDecoder()) GTEST_SKIP() << "sg_ses (sg3-utils) is not installed";
  }
};

TEST_F(SesPagesDecoded, ConfigurationListsEachTypeHeaderInOrder) {
  Bytes page;
  ASSERT_TRUE(SesPage(Sample(), 0, 1, &page));
  const std::string out = Decode(Hex(page), "--status --page=1");
  EXPECT_NE(std::string::npos, out.find("KQENCL")) << out;
  EXPECT_NE(std::string::npos, out.find("KQ-SAS-12BAY")) << out;
  EXPECT_NE(std::string::npos, out.find("0102")) << out;
  EXPECT_NE(std::string::npos, out.find("5000")) << out;
  // A name not found gives npos, the largest size_t, so a missing Cooling or Power supply fails as
  // the left side of a comparison below. A missing Temperature sensor passes there, but the search
  // for the second cooling header then starts at npos and fails.
  const size_t slots = out.find("Device slot");
  const size_t cooling = out.find("Cooling");
  const size_t supply = out.find("Power supply");
  const size_t temperature = out.find("Temperature sensor");
  ASSERT_NE(std::string::npos, slots) << out;
  EXPECT_LT(slots, cooling);
  EXPECT_LT(cooling, supply);
  EXPECT_LT(supply, temperature);
  EXPECT_NE(std::string::npos, out.find("Cooling", temperature)) << "second cooling header\n"
                                                                 << out;
}

TEST_F(SesPagesDecoded, StatusDecodesEveryElementAtItsPlace) {
  const EmuEnclosure e = Sample();
  Bytes config, status;
  ASSERT_TRUE(SesPage(e, 0, 1, &config));
  ASSERT_TRUE(SesPage(e, 0, 2, &status));
  // A status page holds bare four-byte elements without their types, so the configuration page
  // goes first to tell the decoder what each one is.
  const std::string out = Decode(Hex(config) + Hex(status), "--status --page=2");
  // The fan of the first cooling group: 1100 rpm, identify on, speed code 3.
  EXPECT_NE(std::string::npos, out.find("1100 rpm")) << out;
  // SES counts fan speed in tens of rpm and temperature from -20 C: 0x10 is 16 * 10 = 160 rpm, and
  // 52 stands for 52 - 20 = 32 C.
  EXPECT_NE(std::string::npos, out.find("Actual speed=160 rpm")) << out;
  EXPECT_NE(std::string::npos, out.find("Temperature=32 C")) << out;
  EXPECT_NE(std::string::npos, out.find("Not installed")) << out;
  EXPECT_NE(std::string::npos, out.find("Critical")) << out;
}

TEST_F(SesPagesDecoded, SupportedPagesAndHelpText) {
  Bytes supported, help;
  ASSERT_TRUE(SesPage(Sample(), 0, 0, &supported));
  ASSERT_TRUE(SesPage(Sample(), 0, 3, &help));
  const std::string pages = Decode(Hex(supported), "--status --page=0");
  EXPECT_NE(std::string::npos, pages.find("Help Text")) << pages;
  EXPECT_NE(std::string::npos, pages.find("Configuration")) << pages;
  const std::string text = Decode(Hex(help), "--status --page=3");
  EXPECT_NE(std::string::npos, text.find("two fans")) << text;
}

TEST(SesPages, WithoutHelpTextPageThreeIsAbsentAndNotListed) {
  EmuEnclosure e = Sample();
  e.help_text.clear();
  Bytes page;
  EXPECT_FALSE(SesPage(e, 0, 3, &page));
  ASSERT_TRUE(SesPage(e, 0, 0, &page));
  // The header ends in the length 3, and the codes 0, 1 and 2 follow. The extra parentheses keep
  // the macro from splitting the braces at their commas.
  EXPECT_EQ((Bytes{0, 0, 0, 3, 0, 1, 2}), page);
}

TEST(SesPages, ControlPageChangesOnlySelectedElements) {
  EmuEnclosure e = Sample();
  Bytes page;
  // The status page doubles as the control page because both share one layout: 8 header bytes,
  // then 4 per element. Page element 4 thus starts at byte 24, where 0x80 is SELECT.
  ASSERT_TRUE(SesPage(e, 0, 2, &page));
  // Page elements: overall, enclosure, overall, slot0, slot1 (empty).
  page[8 + 4 * 4] |= 0x80;
  page[8 + 4 * 4 + 2] |= 0x02;
  page[8 + 4 * 3 + 2] = 0;  // not selected: stays as it was
  ASSERT_TRUE(ApplySesControl(&e, 0, page.data(), page.size()));
  // The overall entries exist only in the page, so page element 4 is elements[2] and page element
  // 3 is elements[1].
  EXPECT_EQ(0x02, e.elements[2].status[2]);
  EXPECT_EQ(0x02, e.elements[1].status[2]);
}

// A fan or power supply asked for what it does now keeps every status
// byte; a request for something else runs it at the speed asked or stops it.
TEST(SesPages, PowerRequestChangesOnlyWhatItAsksFor) {
  struct Case {
    const char* name;
    int type;
    int status3;   // before
    int control3;  // RQST ON (0x20) and the speed asked
    // A fan at 0x03 asked with 0x23 stays 0x03, as it already runs at speed 3; asked with 0x00 it
    // becomes 0x10, the off bit without a speed code.
    int after3;
  } const cases[] = {
      {"fan asked on, running", 0x03, 0x23, 0x23, 0x23},
      {"fan running unasked, asked to go on", 0x03, 0x03, 0x23, 0x03},
      {"fan asked on but stopped, asked again", 0x03, 0x30, 0x20, 0x30},
      {"fan off, asked off", 0x03, 0x10, 0x00, 0x10},
      {"fan to another speed", 0x03, 0x23, 0x25, 0x25},
      {"fan running unasked, asked off", 0x03, 0x03, 0x00, 0x10},
      {"fan off, asked on", 0x03, 0x10, 0x22, 0x22},
      {"supply on unasked, asked on", 0x02, 0x00, 0x20, 0x00},
      {"supply asked on, asked off", 0x02, 0x20, 0x00, 0x10},
      {"supply off, asked on", 0x02, 0x10, 0x20, 0x20},
  };
  for (const Case& c : cases) {
    EmuEnclosure e;
    e.elements = {EmuElement{c.type, {1, 0, 0x6E, c.status3}, -1, 0}};
    Bytes page;
    ASSERT_TRUE(SesPage(e, 0, 2, &page));
    // Page elements: overall, then the one element.
    page[12] = 0x80;
    // These bytes are zero while the status holds 0x6E, so copying the control bytes over the
    // status would fail the last check.
    page[13] = page[14] = 0;
    page[15] = static_cast<uint8_t>(c.control3);
    ASSERT_TRUE(ApplySesControl(&e, 0, page.data(), page.size()));
    EXPECT_EQ(c.after3, e.elements[0].status[3]) << c.name;
    EXPECT_EQ(0x6E, e.elements[0].status[2]) << c.name;
  }
}

}  // namespace
