// The controller's port tables when the firmware's port count has grown
// since the ports were built: rows only for the ports the controller holds.
#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "controllers/controller.h"
#include "controllers/controller_mgr.h"
#include "library/os/device_manager.h"
#include "library/os/platform.h"
#include "sim/emulated_platform.h"
#include "sim/example_world.h"

namespace {

class ControllerTablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world_ = MakeExampleWorld();
    os_.reset(new EmulatedPlatform(&world_, "/nonexistent/log"));
    set_platform_for_testing(os_.get());
    manager_.reset(new KQ_DeviceManager());
    set_device_manager_for_testing(manager_.get());
  }
  void TearDown() override {
    set_device_manager_for_testing(nullptr);
    set_platform_for_testing(nullptr);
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

  World world_;
  std::unique_ptr<EmulatedPlatform> os_;
  std::unique_ptr<KQ_DeviceManager> manager_;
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
