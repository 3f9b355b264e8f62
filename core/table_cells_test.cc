#include "core/table_cells.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

TEST(TableCellsTest, TextCells) {
  struct Case {
    const char* value;
    int32_t width;
    const char* expected;
  } cases[] = {
      {"DEGRADED", 5, "DEGR "},  {"DEGRADED", 8, "DEGRADED"},
      {"DEGRADED", 10, "DEGRADED  "}, {"DEGRADED", 0, " "},
      {"", 0, ""},               {"", 3, "   "},
      {"DEGRADED", -1, "DEGRADED"}, {"DEGRADED", 1, " "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.expected, TableCells::cellFromString(c.value, c.width))
        << c.value << " in " << c.width;
    EXPECT_EQ(c.expected, TableCells::cellFromText(c.value, c.width));
  }
  EXPECT_EQ("  ", TableCells::cellFromText(nullptr, 2));
}

TEST(TableCellsTest, NumberCellsAreNeverCut) {
  EXPECT_EQ("12345", TableCells::cellFromInt(12345, 4));
  EXPECT_EQ("-5  ", TableCells::cellFromInt(-5, 4));
  EXPECT_EQ("0", TableCells::cellFromInt(0, 0));
  EXPECT_EQ("4294967295 ", TableCells::cellFromUnsigned(4294967295u, 11));
  EXPECT_EQ("-9223372036854775808",
            TableCells::cellFromInt64(INT64_MIN, 3));
  EXPECT_EQ("7     ", TableCells::cellFromInt64(7, 6));
}

TEST(TableCellsTest, UnitTypeTexts) {
  struct Case {
    int32_t type;
    const char* text;
  } cases[] = {
      {0, "RAID 0"},       {1, "RAID 1"},        {2, "RAID 1"},
      {3, "UNKNOWN"},      {4, "UNKNOWN"},       {5, "RAID 5"},
      {6, "RAID 10"},      {7, "RAID 6"},        {8, "RAID 50"},
      {9, "UNKNOWN"},      {10, "UNKNOWN"},      {11, "Single Disk"},
      {12, "CBOD"},        {13, "SPARE"},        {14, "RAID SUBUNIT"},
      {15, "JBOD"},        {16, "UNKNOWN"},      {-1, "UNKNOWN"},
      {64, "UNKNOWN"},
  };
  for (const Case& c : cases) {
    char buffer[TableCells::kTypeTextSize];
    ASSERT_EQ(0, TableCells::unitTypeText(c.type, buffer));
    EXPECT_STREQ(c.text, buffer) << c.type;
  }
}

TEST(TableCellsTest, UnitModeTexts) {
  struct Case {
    int32_t status;
    const char* text;
  } cases[] = {
      {0xFF, "OK"},          {0x1FF, "OK"},          {0xFB, "VERIFYING"},
      {0xF7, "INITIALIZING"}, {0xEF, "DEGRADED"},    {0xDF, "REBUILDING"},
      {0xAF, "MIGRATING"},   {0x00, "INOPERABLE"},   {0xBF, "UNKNOWN MODE"},
      {0x11, "UNKNOWN MODE"},
  };
  for (const Case& c : cases) {
    char buffer[TableCells::kModeTextSize];
    ASSERT_EQ(0, TableCells::unitModeText(c.status, buffer));
    EXPECT_STREQ(c.text, buffer) << c.status;
  }
}

TEST(TableCellsTest, CapacityTexts) {
  struct Case {
    uint64_t sectors;
    const char* text;
  } cases[] = {
      {0, "0.00 MB"},
      {3072, "1.50 MB"},
      {1ULL << 21, "1.00 GB"},
      {488397168ULL, "232.89 GB"},
      {976773168ULL, "465.76 GB"},
      {1ULL << 31, "1.00 TB"},
      {3907029168ULL, "1.82 TB"},
      // Rounding carries into the whole number; the unit was chosen before.
      {(1ULL << 21) - 1, "1024.00 MB"},
      {(1ULL << 31) - 1, "1024.00 GB"},
      {1, "0.00 MB"},
      {11, "0.01 MB"},
  };
  for (const Case& c : cases) {
    char buffer[TableCells::kCapacityTextSize];
    ASSERT_EQ(0, TableCells::capacityText(c.sectors, buffer));
    EXPECT_STREQ(c.text, buffer) << c.sectors;
  }
}

TEST(TableCellsTest, NullBufferWritesNothing) {
  EXPECT_EQ(-1, TableCells::unitTypeText(0, nullptr));
  EXPECT_EQ(-1, TableCells::unitModeText(0xFF, nullptr));
  EXPECT_EQ(-1, TableCells::capacityText(3072, nullptr));
}
