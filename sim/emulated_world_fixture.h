// For tests: a world behind the platform seam with a device manager built
// on it, both taken down again after each test.
#ifndef KQ_SIM_EMULATED_WORLD_FIXTURE_H_
#define KQ_SIM_EMULATED_WORLD_FIXTURE_H_

#include <gtest/gtest.h>

#include <memory>

#include "library/os/device_manager.h"
#include "library/os/platform.h"
#include "sim/emulated_platform.h"
#include "sim/world.h"

/// Base of the tests that run the library on an emulated world.
class EmulatedWorldFixture : public ::testing::Test {
 protected:
  /// Puts world_ behind the seam, then builds a fresh device manager on it.
  void Install() {
    os_ = std::make_unique<EmulatedPlatform>(&world_, "/nonexistent/log");
    set_platform_for_testing(os_.get());
    manager_ = std::make_unique<KQ_DeviceManager>();
    set_device_manager_for_testing(manager_.get());
  }
  void TearDown() override {
    set_device_manager_for_testing(nullptr);
    set_platform_for_testing(nullptr);
  }

  World world_;
  std::unique_ptr<EmulatedPlatform> os_;
  std::unique_ptr<KQ_DeviceManager> manager_;
};

#endif  // KQ_SIM_EMULATED_WORLD_FIXTURE_H_
