// The unit creation and migration log lines over the emulator, and the
// types, stripes and drive lists.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "library/api/api_unit_create.h"
#include "shell/operation_log.h"
#include "shell/shell.h"
#include "sim/free_drives_fixture.h"

namespace {

KQ_ObjectIdList Ports(const std::vector<int>& ports, int host) { return PortIdList(ports, host); }

TEST(OperationLogUnitTextsTest, Texts) {
  const struct {
    uint32_t type;
    const char* text;
  } types[] = {{0, "RAID 0"}, {1, "RAID 1"}, {2, "RAID 1"}, {5, "RAID 5"}, {6, "RAID 10"},
               {7, "UNKNOWN"}, {8, "RAID 50"}, {11, "SINGLE DISK"}, {12, "DISK"},
               {14, "DISK"}, {13, "SPARE"}, {15, "JBOD"}, {0xFFFFFFFFu, "UNKNOWN"}};
  for (const auto& t : types) EXPECT_EQ(t.text, OperationLog::unitTypeText(t.type)) << t.type;
  EXPECT_EQ("64", OperationLog::stripeText(5, 7));
  EXPECT_EQ("1", OperationLog::stripeText(0, 1));
  EXPECT_EQ("N/a", OperationLog::stripeText(8, 0));
  EXPECT_EQ("N/a", OperationLog::stripeText(7, 7));  // RAID 6 shows none
  EXPECT_EQ("N/a", OperationLog::stripeText(2, 7));
  EXPECT_EQ("", OperationLog::driveListText(Ports({}, 1)));
  EXPECT_EQ("2 1 0 10", OperationLog::driveListText(Ports({2, 1, 0, 10}, 1)));
}

// Controller 1 of the example world without units; the log lies in a
// folder of the test's.
class OperationLogMigrateTest : public FreeDrivesFixture {
 protected:
  OperationLogMigrateTest() : FreeDrivesFixture(1) {}
  void SetUp() override {
    FreeDrivesFixture::SetUp();
    ASSERT_NE("", Folder());
    log_path_ = Folder() + "/log/kq_mgmt.log";
    Install();
  }
  // The logged lines without their dates.
  std::vector<std::string> Lines() {
    std::ifstream in(log_path_);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line.substr(24));
    return lines;
  }
};

TEST_F(OperationLogMigrateTest, MigrationLines) {
  KQ_ObjectIdList drives = Ports({0, 1, 2});
  KQ_ObjectId unit = KQ_ObjectId::Empty();
  ASSERT_EQ(0, create_unit(&drives, 5, 7, 0, &unit));
  OperationLog log("CLI", Shell::logFilePath(), true);
  KQ_ObjectIdList to = Ports({2, 1, 0, 3});
  EXPECT_EQ(0, log.startMigrateUnit(unit.lo(), unit.hi(), &to, 5, 7, 1, 0));
  // RAID 50 on 12 drives with a group names the drives per sub-unit.
  KQ_ObjectIdList twelve = Ports({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
  EXPECT_EQ(-1, log.startMigrateUnit(unit.lo(), unit.hi(), &twelve, 8, 9, 0, 4));
  OperationLog quiet("CLI", Shell::logFilePath(), false);
  EXPECT_EQ(-1, quiet.startMigrateUnit(unit.lo(), unit.hi(), &drives, 5, 7, 1, 0));

  EXPECT_EQ((std::vector<std::string>{
                " CLI [Start Migrate Unit(controller=1, unit=0, drives=2 1 0 3, type=RAID 5, "
                "stripe=64, make os aware=yes): Success]",
                " CLI [Start Migrate Unit(controller=1 unit=0, drives=0 1 2 3 4 5 6 7 8 9 10 11, "
                "type=RAID 50, stripe=256, drives/subunit=4, make os aware=no): Failed]"}),
            Lines());
}

// The create lines of a success and a failure, and of the grouped form,
// which names its drives per sub-unit and writes its outcome in capitals.
TEST_F(OperationLogMigrateTest, CreationLines) {
  OperationLog log("CLI", Shell::logFilePath(), true);
  KQ_ObjectIdList three = Ports({0, 1, 2});
  KQ_ObjectIdList six = Ports({0, 1, 2, 3, 4, 5});
  KQ_ObjectId unit = KQ_ObjectId::Empty();
  EXPECT_EQ(0, log.createUnit(&three, 5, 7, 0, &unit));
  EXPECT_EQ(-1, log.createUnit(&three, 5, 7, 1, &unit));  // its drives are in use now
  EXPECT_EQ(-1, log.createUnitWithSubunits(&six, 8, 7, 0, &unit, 3));

  EXPECT_EQ((std::vector<std::string>{
                " CLI [Create Unit(controller=1 drives=0 1 2, type=RAID 5, stripe=64, "
                "make os aware=no, unit created=0): Success]",
                " CLI [Create Unit(controller=1 drives=0 1 2, type=RAID 5, stripe=64, "
                "make os aware=yes): Failed]",
                " CLI [Create Unit(controller=1 drives=0 1 2 3 4 5, type=RAID 50, stripe=64, "
                "drives/subunit=3, make os aware=no): FAILED]"}),
            Lines());
}

}  // namespace
