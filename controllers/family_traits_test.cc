// The family table as the registry uses it: which codes become controller
// objects, and that each object reads the row of its own code.
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>

#include "controllers/controller.h"
#include "controllers/controller_mgr.h"
#include "core/kq_exception.h"
#include "sim/emulated_world_fixture.h"
#include "sim/example_world.h"

namespace {

class FamilyTraitsTest : public EmulatedWorldFixture {
 protected:
  void SetUp() override {
    world_ = MakeExampleWorld();
    Install();
  }
};

}  // namespace

TEST_F(FamilyTraitsTest, EachFamilyClassReadsTheRowOfItsCode) {
  ControllerMgr registry;
  ASSERT_EQ(registry.controllers().size(), 4u);
  for (int host = 0; host < 4; ++host) {
    const int code = world_.Controller(host)->arch_id;
    const Controller* c = registry.getController("c" + std::to_string(host));
    EXPECT_EQ(c->getArchitecture(), code) << "c" << host;
    EXPECT_EQ(c->family().code, code) << "c" << host;
  }
}

TEST_F(FamilyTraitsTest, ACodeBeyondTheFamiliesIsRefused) {
  // The library reports code 9 as it is; it reads like the newest family's
  // in the word lists, but no class is built for it. c1 is the R355VA,
  // whose enclosures only the registry holds.
  world_.Controller(1)->arch_id = 9;
  Restart();
  std::ostringstream errors;
  std::streambuf* saved = std::cerr.rdbuf(errors.rdbuf());
  ControllerMgr registry;
  std::cerr.rdbuf(saved);
  EXPECT_NE(errors.str().find("(CLI:004)"), std::string::npos) << errors.str();
  EXPECT_EQ(registry.controllers().size(), 3u);
  EXPECT_THROW(registry.getController("c1"), KQ_Exception);
  EXPECT_THROW(registry.getEnclosure("e0"), KQ_Exception);
}
