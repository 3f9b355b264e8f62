// For tests of unit creation and migration: the example world with the
// units of one controller taken away, so that all its drives are free. The
// library starts on it when a test first needs it, after the test has
// shaped the world.
#ifndef KQ_SIM_FREE_DRIVES_FIXTURE_H_
#define KQ_SIM_FREE_DRIVES_FIXTURE_H_

#include <cstdint>
#include <vector>

#include "library/messages/last_error.h"
#include "library/os/object_id.h"
#include "sim/emulated_world_fixture.h"
#include "sim/example_world.h"
#include "sim/port_id_list_test_support.h"

class FreeDrivesFixture : public EmulatedWorldFixture {
 protected:
  explicit FreeDrivesFixture(int host) : host_(host) {}

  void SetUp() override {
    world_ = MakeExampleWorld();
    Ctl().units.clear();
    for (EmuDrive& d : Ctl().drives) d.unit = 0xFF;
  }
  /// In place of the controller's drives, `count` new ones on ports 0 up;
  /// port p holds blocks + step * p blocks.
  void ReplaceDrives(int count, uint64_t blocks, uint64_t step) {
    Ctl().drives.clear();
    for (int p = 0; p < count; ++p) {
      EmuDrive d;
      d.port = p;
      d.capacity = blocks + step * static_cast<uint64_t>(p);
      Ctl().drives.push_back(d);
    }
  }
  /// No unit's device is known to the operating system.
  void ForgetScsiDevices() { world_.system.scsi_devices.clear(); }
  /// Starts the library on the world as the test has shaped it, once.
  void Start() {
    if (!manager_) Install();
  }

  EmuController& Ctl() { return *world_.Controller(host_); }
  /// The drive-ID list of ports of the controller.
  KQ_ObjectIdList Ports(const std::vector<int>& ports) const { return PortIdList(ports, host_); }
  static uint32_t Code() { return last_error().library_code; }
  static uint32_t FirmwareCode() { return last_error().controller_code; }

 private:
  const int host_;
};

#endif  // KQ_SIM_FREE_DRIVES_FIXTURE_H_
