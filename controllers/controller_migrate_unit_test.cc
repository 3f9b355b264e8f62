// The unit map entry of a migrated unit: the source object again after
// the migration, whether it started or was refused on any road.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "controllers/command_world_fixture.h"
#include "controllers/controller.h"
#include "controllers/controller_mgr.h"
#include "core/kq_exception.h"
#include "units/logical_disk.h"

namespace {

class ControllerMigrateUnitTest : public CommandWorldFixture {
 protected:
  // The migration's outcome: "" when it started, else "refused".
  std::string migrate(Controller* c, const std::string& unit, const std::string& type,
                      const std::string& words) {
    std::istringstream rest(words);
    try {
      c->migrateUnit(unit, type, rest);
    } catch (KQ_Exception&) {
      return "refused";
    }
    return "";
  }
};

}  // namespace

TEST_F(ControllerMigrateUnitTest, SourceIsBackUnderItsNameWhateverTheOutcome) {
  struct Case {
    const char* type;
    const char* words;
    const char* outcome;
  } const cases[] = {
      {"raid7", "", "refused"},        // type word not offered
      {"raid10", "disk=0", "refused"}, // a source drive added again
      {"raid1", "", "refused"},        // no path from RAID 5
      {"raid5", "", "refused"},        // the library: nothing would change
      {"raid0", "", ""},               // started
  };
  for (const Case& c : cases) {
    ControllerMgr registry;
    Controller* c0 = registry.getController("c0");
    LogicalDisk* source = c0->getUnit("u0");
    EXPECT_EQ(c.outcome, migrate(c0, "u0", c.type, c.words)) << c.type << " " << c.words;
    EXPECT_EQ(source, c0->getUnit("u0")) << c.type << " " << c.words;
    EXPECT_EQ(5, source->getType());
    EXPECT_EQ(3u, c0->units().size());
  }
  EXPECT_EQ(32, world_.Controller(0)->Unit(0)->type);
}

TEST_F(ControllerMigrateUnitTest, SplitLeavesTheSourceUnderItsName) {
  ControllerMgr registry;
  Controller* c0 = registry.getController("c0");
  LogicalDisk* source = c0->getUnit("u1");
  EXPECT_EQ("", migrate(c0, "u1", "single", ""));
  EXPECT_EQ(source, c0->getUnit("u1"));
  EXPECT_EQ(11, world_.Controller(0)->Unit(1)->type);
  ASSERT_NE(nullptr, world_.Controller(0)->Unit(2));
  EXPECT_EQ(11, world_.Controller(0)->Unit(2)->type);
}

TEST_F(ControllerMigrateUnitTest, OldestFamilyRefusesBeforeAnyObject) {
  ControllerMgr registry;
  Controller* c3 = registry.getController("c3");
  LogicalDisk* source = c3->getUnit("u0");
  EXPECT_EQ("refused", migrate(c3, "u0", "raid0", ""));
  EXPECT_EQ(source, c3->getUnit("u0"));
}
