// For tests: the one way to put a test's platform and device manager behind
// the library's seam, and a whole emulated machine put there. Needs no test
// framework, so that the fuzz targets use it too.
#ifndef KQ_SIM_SEAM_SWAP_TEST_SUPPORT_H_
#define KQ_SIM_SEAM_SWAP_TEST_SUPPORT_H_

#include <memory>
#include <utility>

#include "library/os/device_manager.h"
#include "library/os/platform.h"
#include "sim/emulated_platform.h"
#include "sim/world.h"

/// While it lives the library runs on what it was given; when it ends,
/// however the test ended, on the process's own platform and manager again.
/// The caller owns what it hands over and keeps it alive as long.
class SeamSwap {
 public:
  SeamSwap() = default;
  SeamSwap(const SeamSwap&) = delete;
  SeamSwap& operator=(const SeamSwap&) = delete;
  ~SeamSwap() { Undo(); }

  /// The platform from now on; the library asks again what it asks of a
  /// platform only once.
  void UsePlatform(Platform* os) { set_platform_for_testing(os); }
  /// The device manager from now on.
  void UseManager(KQ_DeviceManager* manager) { set_device_manager_for_testing(manager); }
  /// The process's own platform and manager again.
  void Undo() {
    set_device_manager_for_testing(nullptr);
    set_platform_for_testing(nullptr);
  }
};

/// A world behind the seam for as long as the machine lives, with a device
/// manager that found its controllers.
class EmulatedMachine {
 public:
  explicit EmulatedMachine(World world) : world_(std::move(world)) {
    seam_.UsePlatform(&os_);
    manager_ = std::make_unique<KQ_DeviceManager>();
    seam_.UseManager(manager_.get());
  }
  World& world() { return world_; }

 private:
  World world_;
  EmulatedPlatform os_{&world_, "/nonexistent/log"};
  std::unique_ptr<KQ_DeviceManager> manager_;
  SeamSwap seam_;  // last, so that it is undone first
};

#endif  // KQ_SIM_SEAM_SWAP_TEST_SUPPORT_H_
