// The controller's port tables when the firmware's port count has grown
// since the ports were built: rows only for the ports the controller holds.
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>

#include "controllers/controller.h"
#include "controllers/controller_mgr.h"
#include "sim/emulated_world_fixture.h"
#include "sim/example_world.h"

namespace {

class ControllerTablesTest : public EmulatedWorldFixture {
 protected:
  void SetUp() override {
    world_ = MakeExampleWorld();
    Install();
  }

  // Standard output of one call.
  template <typename Call>
  std::string output(Call call) {
    std::ostringstream captured;
    std::streambuf* saved = std::cout.rdbuf(captured.rdbuf());
    call();
    std::cout.rdbuf(saved);
    return captured.str();
  }
};

size_t rowsNamed(const std::string& table, const std::string& name) {
  size_t rows = 0;
  std::istringstream lines(table);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.compare(0, name.size() + 1, name + " ") == 0) ++rows;
  }
  return rows;
}

}  // namespace

TEST_F(ControllerTablesTest, PortCountThatGrewPrintsOnlyBuiltPorts) {
  ControllerMgr registry;
  Controller* c0 = registry.getController("c0");  // the R300 of 8 ports
  ASSERT_EQ(c0->ports().size(), 8u);
  world_.Controller(0)->port_count = 12;

  const std::string plain = output([&] { c0->showPortTable(); });
  EXPECT_EQ(rowsNamed(plain, "p7"), 1u);
  EXPECT_EQ(rowsNamed(plain, "p8"), 0u);
  EXPECT_EQ(rowsNamed(plain, "p11"), 0u);

  const std::string paged = output([&] { c0->showPortTablePagedBody(0); });
  EXPECT_EQ(rowsNamed(paged, "p7"), 1u);
  EXPECT_EQ(rowsNamed(paged, "p8"), 0u);
}
