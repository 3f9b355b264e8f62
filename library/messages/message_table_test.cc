#include "library/messages/message_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "library/messages/builtin_messages.h"
#include "sim/emulated_world_fixture.h"

namespace {

int RowCount(int source) {
  const KQ_MessageRow* row = builtin_rows(source);
  int n = 0;
  while (row[n].code != -1) ++n;
  return n;
}

// Every built-in table has the number of rows it is known to have, and
// ends with the empty end row.
TEST(MessageTableTest, BuiltInTablesHaveAllTheirRows) {
  const struct {
    int source;
    int rows;
  } cases[] = {{1, 22}, {3, 266}, {4, 147}, {6, 4},  {11, 132},
               {13, 36}, {14, 77}, {15, 31}, {17, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(c.rows, RowCount(c.source)) << "source " << c.source;
    const KQ_MessageRow* row = builtin_rows(c.source);
    EXPECT_STREQ("", row[RowCount(c.source)].text);
  }
  EXPECT_EQ(nullptr, builtin_rows(5));
}

// Given (source, code), lookup gives the formatted text or nothing.
TEST(MessageTableTest, LookupFormatsEachSource) {
  const struct {
    int source;
    uint32_t code;
    const char* text;
  } cases[] = {
      {11, 0x02, "(0x0B:0x0002): Feature not supported"},
      {11, 0x6A,
       "(0x0B:0x006A): Invalid API binary arch, mismatch build and runtime "
       "arch."},
      {11, 0x83, "(0x0B:0x0083): AEN source not known or not supported"},
      {11, 0x04, ""},
      {11, 0x99, ""},
      {15, 0x00, "3(0x0F:0x0000): AEN queue empty"},
      {15, 0x02, "1(0x0F:0x0002): Unit degraded: Unit #"},
      {2, 1, "(0x02:0x0001): ERROR"},
      {2, 4, "(0x02:0x0004): DEBUG"},
      {2, 5, ""},
      {6, 0x1002, "(0x06:0x1002): Already locked"},
      {6, 0x1234, ""},
      {14, 0x15C1, "(0x0E:0x15C1): Parameter table does not exist"},
      {14, 0x11C1, "(0x0E:0x11C1): LBA out of range"},
      {3, 0x100, "(0x03:0x0100): SGL entry contains zero data"},
      {3, 0x10C, "(0x03:0x010C): Parameter index does not exist"},
      {3, 0x3110,
       "(0x03:0x3110): Error manufacturing diagnostic test-Invalid Request "
       "failed"},
      {4, 0x8000, "(0x04:0x8000): Enclosure fan normal"},
      {4, 0x19, "(0x04:0x0019): Drive removed"},
      {1, 0x17, "(0x01:0x0017): dv-xxxx"},
      {13, 0x14,
       "(0x0D:0x0014): (0x0D:0x0014): No controller detected.\nMake sure "
       "respective device drivers are loaded."},
      {9, 2, nullptr},
      {17, 1, ""},
      {0, 2, ""},
      {20, 2, ""},
      {5, 1, ""},
  };
  KQ_MessageTable table;
  for (const auto& c : cases) {
    std::string expected =
        c.text != nullptr ? c.text
                          : std::string("(0x09:0x0002): ") + std::strerror(2);
    EXPECT_EQ(expected, table.lookup(c.source, c.code, nullptr, 0))
        << "source " << c.source << " code " << c.code;
  }
}

// Texts with a percent sign are data, not a format.
TEST(MessageTableTest, TextsAreNeverAFormat) {
  KQ_MessageTable table;
  bool found = false;
  for (const KQ_MessageRow* row = builtin_rows(3); row->code != -1; ++row) {
    if (std::strchr(row->text, '%') != nullptr) found = true;
  }
  EXPECT_FALSE(found);
  // Source 19 has no rows; a lookup is empty, not a crash.
  EXPECT_STREQ("", table.lookup(19, 0, nullptr, 0));
}

// A result stays valid through nine further non-empty lookups (empty ones
// do not move the ring); the eleventh reuses the first one's storage.
TEST(MessageTableTest, RingOfTenResults) {
  KQ_MessageTable table;
  const char* first = table.lookup(11, 1, nullptr, 0);
  std::string first_text = first;
  for (int i = 0; i < 9; ++i) {
    EXPECT_STREQ("", table.lookup(11, 0x04, nullptr, 0));
    table.lookup(11, 2, nullptr, 0);
  }
  EXPECT_EQ(first_text, first);
  EXPECT_EQ(first, table.lookup(11, 3, nullptr, 0));
  EXPECT_STREQ("(0x0B:0x0003): Controller not supported", first);
}

// Translated files are real files the emulated machine reads.
class TranslatedFileTest : public EmulatedWorldFixture {
 protected:
  void SetUp() override { InstallPlatform(); }
  KQ_MessageTable table;
};

// Given a German file with a section for source 0x0B, its entries replace
// the built-in texts and others fall back to them.
TEST_F(TranslatedFileTest, TranslationAndFallback) {
  const std::string msgs = WriteFile("kq_msg_de",
      "#0x03:1\n"
      "0x0100:\"SGL ohne Daten\"\n"
      "#0x0B:2\n"
      "0x0001:\"Kein \"Controller\" da\"\n"
      "0x0002:\"Funktion nicht unterst\xc3\xbctzt\"\n");
  const char* dir = msgs.c_str();
  EXPECT_STREQ("(0x0B:0x0002): Funktion nicht unterst\xc3\xbctzt",
               table.lookup(11, 2, dir, 1));
  EXPECT_STREQ("(0x0B:0x0001): Kein \"Controller\" da",
               table.lookup(11, 1, dir, 1));
  EXPECT_STREQ("(0x0B:0x0003): Controller not supported",
               table.lookup(11, 3, dir, 1));
  EXPECT_STREQ("(0x03:0x0100): SGL ohne Daten",
               table.lookup(3, 0x100, dir, 1));
  // French has no file; index 8 is no language.
  EXPECT_STREQ("(0x0B:0x0002): Feature not supported",
               table.lookup(11, 2, dir, 5));
  EXPECT_STREQ("(0x0B:0x0002): Feature not supported",
               table.lookup(11, 2, dir, 8));
  // Source 1 has no translated file at all.
  EXPECT_STREQ("(0x01:0x0003): Controller", table.lookup(1, 3, dir, 1));
}

// Malformed files are read without harm and give the built-in text.
TEST_F(TranslatedFileTest, MalformedFilesFallBack) {
  const struct {
    const char* name;
    std::string content;
  } cases[] = {
      {"no closing quote", "#0x0B:1\n0x0002:\"Kaputt\n"},
      {"bad section line", "#zz:1\n0x0002:\"x\"\n"},
      {"no section line", "0x0002:\"x\"\n"},
      {"section runs past the end", "#0x03:50\n0x0100:\"x\"\n"},
      {"entry line without quote", "#0x0B:1\n0x0002:x\"\n"},
      {"over-long line", "#0x0B:1\n0x0002:\"" + std::string(5000, 'a')},
      {"empty file", ""},
  };
  for (const auto& c : cases) {
    const std::string m = WriteFile("kq_msg_de", c.content);
    EXPECT_STREQ("(0x0B:0x0002): Feature not supported",
                 table.lookup(11, 2, m.c_str(), 1))
        << c.name;
  }
  // An over-long entry is cut where a line of 1023 characters ends.
  const std::string m = WriteFile("kq_msg_de",
      "#0x0B:1\n0x0002:\"" + std::string(2000, 'b') + "\"\n");
  EXPECT_STREQ("(0x0B:0x0002): Feature not supported",
               table.lookup(11, 2, m.c_str(), 1));
}

TEST(MessageTableTest, LanguageCodes) {
  EXPECT_STREQ("en", language_code(0));
  EXPECT_STREQ("tzh", language_code(3));
  EXPECT_STREQ("it", language_code(7));
  EXPECT_EQ(nullptr, language_code(8));
}

}  // namespace
