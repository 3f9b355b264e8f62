#include <cstdint>
#include <string>

#include "controllers/controller.h"
#include "controllers/controller_corvin.h"
#include "controllers/controller_r100.h"
#include "controllers/controller_r400.h"
#include "core/kq_exception.h"
#include "gtest/gtest.h"

namespace {

TEST(ControllerTextsTest, UnitTypeTexts) {
  const struct {
    int type;
    const char* text;
  } cases[] = {
      {0, "RAID-0"},  {1, "RAID-1"},   {2, "RAID-1"},  {5, "RAID-5"},
      {6, "RAID-10"}, {7, "RAID-6"},   {8, "RAID-50"}, {11, "SINGLE"},
      {12, "DISK"},   {13, "SPARE"},   {14, "SUBUNIT"}, {15, "JBOD"},
      {64, "DEAD"},   {32, "UNKNOWN"}, {-1, "UNKNOWN"}, {3, "UNKNOWN"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Controller::unitTypeText(c.type), c.text) << c.type;
  }
}

TEST(ControllerTextsTest, UnitFlagsTakeTheFirstRuleThatHolds) {
  const struct {
    uint8_t flags;
    const char* text;
  } cases[] = {
      {0x00, "UNIT_NOT_PRESENT"}, {0x7F, "UNKNOWN"}, {0x83, "ONLINE"},
      {0x82, "COMPLETE"},         {0x84, "ALIVE"},   {0x04, "DIRVES_OK"},
      {0x08, "UNKNOWN"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Controller::unitFlagsText(c.flags), c.text) << int{c.flags};
  }
}

TEST(ControllerTextsTest, CapacityRoundsThroughThousandths) {
  const uint64_t gib = uint64_t{1} << 21;  // blocks in 1 GB
  const struct {
    uint64_t blocks;
    const char* text;
  } cases[] = {
      {0, "0.00 MB"},
      {uint64_t{1} << 11, "1.00 MB"},
      {gib, "1.00 GB"},
      {uint64_t{1} << 31, "1.00 TB"},
      {gib + gib * 515 / 1000 + 1, "1.52 GB"},
      {gib + gib * 514 / 1000 + 1, "1.51 GB"},
      {gib + gib * 995 / 1000 + 1, "2.00 GB"},
      {(uint64_t{1} << 21) - 1, "1024.00 MB"},
      {488397168, "232.89 GB"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Controller::capacityText(c.blocks), c.text) << c.blocks;
  }
}

TEST(ControllerTextsTest, UnitAndDriveStatusTexts) {
  EXPECT_EQ(Controller::unitStatusText(0x00), "INOPERABLE");
  EXPECT_EQ(Controller::unitStatusText(0xAF), "MIGRATING");
  EXPECT_EQ(Controller::unitStatusText(0xBF), "RECOVERY");
  EXPECT_EQ(Controller::unitStatusText(0xDF), "REBUILDING");
  EXPECT_EQ(Controller::unitStatusText(0xEF), "DEGRADED");
  EXPECT_EQ(Controller::unitStatusText(0xF7), "INITIALIZING");
  EXPECT_EQ(Controller::unitStatusText(0xFB), "VERIFYING");
  EXPECT_EQ(Controller::unitStatusText(0xFF), "OK");
  EXPECT_EQ(Controller::unitStatusText(0x11), "UNKNOWN");

  const struct {
    uint8_t status;
    const char* text;
  } drives[] = {
      {0, "NOT-PRESENT"},       {1, "OFFLINE-JBOD"},    {2, "DRIVE-REMOVED"},
      {0xD9, "UNCONV-DCB"},     {0xDB, "UNSUPP-DCB"},   {0xDD, "DCB-DATA-CHECK"},
      {0xDF, "ORPHAN"},         {0xEC, "READ-FAILURE"}, {0xEE, "READ-TIMEOUT"},
      {0xF1, "DEVICE-ERROR"},   {0xF5, "SMART-FAILURE"}, {0xF9, "ECC-ERROR"},
      {0xFE, "NOT-SUPPORTED"},  {0xFF, "OK"},           {0x80, "UNKNOWN"},
  };
  for (const auto& c : drives) {
    EXPECT_EQ(Controller::driveStatusText(c.status), c.text) << int{c.status};
  }
}

TEST(ControllerTextsTest, RaidKeywordDropsItsFirstCharacter) {
  const struct {
    const char* keyword;
    int type;
  } cases[] = {
      {"rraid0", 0},  {"rraid1", 2},   {"rraid10", 6},      {"rraid5", 5},
      {"rraid50", 8}, {"rjbod", 15},   {"rspare", 13},      {"rsingle", 11},
      {"xsingledisk", 11}, {"rraid6", 7},
  };
  for (const auto& c : cases) {
    std::string keyword = c.keyword;
    EXPECT_EQ(Controller::raidTypeFromKeyword(keyword), c.type) << c.keyword;
  }
  std::string bare = "raid5";
  EXPECT_THROW(Controller::raidTypeFromKeyword(bare), KQ_Exception);
  EXPECT_EQ(bare, "aid5");
}

TEST(ControllerTextsTest, LinkLimitTexts) {
  EXPECT_EQ(ControllerR400::linkLimitText(0), "Auto");
  EXPECT_EQ(ControllerR400::linkLimitText(1), "1.5 Gbps");
  EXPECT_EQ(ControllerR400::linkLimitText(2), "3.0 Gbps");
  EXPECT_EQ(ControllerR400::linkLimitText(3), "N/A");
}

TEST(ControllerTextsTest, AlarmDateAndSeverityCells) {
  EXPECT_EQ(ControllerCorvin::aenDateText(0), "[Thu Jan  1 00:00:00 1970]");
  EXPECT_EQ(ControllerCorvin::aenDateText(1234567890),
            "[Fri Feb 13 23:31:30 2009]");
  EXPECT_EQ(ControllerCorvin::aenSeverityText(1), "ERROR   ");
  EXPECT_EQ(ControllerCorvin::aenSeverityText(4), "DEBUG   ");
  EXPECT_EQ(ControllerCorvin::aenSeverityText(5), "UNKNOWN ");
  EXPECT_EQ(ControllerR100::aenSeverityText(2), "WARNING");
  EXPECT_EQ(ControllerR100::aenSeverityText(0), "UNKNOWN");
}

}  // namespace
