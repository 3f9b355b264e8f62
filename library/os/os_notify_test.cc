// Telling the SCSI layer of unit changes, over the emulator's /proc and
// /sys files, on both roads.
#include "library/os/os_notify.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/os/object_id.h"
#include "library/messages/last_error.h"
#include "library/os/device_manager.h"
#include "library/os/library_context.h"
#include "sim/emulated_world_fixture.h"
#include "sim/example_world.h"

namespace {

using Notes = std::vector<std::string>;

// Runs notify_os_unit_change on an example world whose SCSI device list starts empty. A test
// prepares world_, tells a change through Notify, then checks the recorded writes and the device
// list.
class OsNotifyTest : public EmulatedWorldFixture {
 protected:
  void SetUp() override {
    world_ = MakeExampleWorld();
    world_.system.scsi_devices.clear();
  }
  // Tells the change of a unit of the host; the notifications are reset first.
  int Notify(int host, int unit, uint32_t action) {
    // Installed on the first call, so a test can still edit world_ before the manager exists.
    if (!manager_) Install();
    world_.system.os_notifications.clear();
    clear_last_error();
    // Byte 0 tells a controller ID (1) from a unit ID (2), byte 1 is the host and byte 4 the unit.
    // For host 1, unit 2 the unit ID holds 2 and 1 in bytes 0 and 1, then 1 in byte 3 and 2 in
    // byte 4.
    KQ_ObjectId c = KQ_ObjectId::Empty();
    c.bytes[0] = 1;
    c.bytes[1] = static_cast<uint8_t>(host);
    KQ_ObjectId u = c;
    u.bytes[0] = 2;
    u.bytes[3] = 1;
    u.bytes[4] = static_cast<uint8_t>(unit);
    return notify_os_unit_change(library_context(), c.lo(), c.hi(), u.lo(),
                                 u.hi(), action);
  }
  // The host must exist and have units; an unknown number falls back to its first unit.
  EmuUnit& Unit(int host, int number) {
    for (auto& u : world_.Controller(host)->units)
      if (u.number == number) return u;
    return world_.Controller(host)->units.front();
  }
  bool Listed(int host, int target, int lun) const {
    for (const auto& d : world_.system.scsi_devices)
      if (d == EmuScsiDevice{host, target, lun}) return true;
    return false;
  }
  const Notes& Written() const { return world_.system.os_notifications; }
  static uint32_t Code() { return last_error().library_code; }
};

TEST_F(OsNotifyTest, AddThroughProcScsiEveryLun) {
  // The number of entries is what counts here: two LUNs give two writes, numbered 0 and 1.
  Unit(1, 2).luns = {100, 200};
  ASSERT_EQ(0, Notify(1, 2, kOsUnitAdded));
  // The numbers are host, channel, target and LUN; the unit number serves as the target.
  EXPECT_EQ((Notes{"/proc/scsi/scsi: scsi add-single-device 1 0 2 0",
                   "/proc/scsi/scsi: scsi add-single-device 1 0 2 1"}),
            Written());
  EXPECT_TRUE(Listed(1, 2, 0));
  EXPECT_TRUE(Listed(1, 2, 1));
}

TEST_F(OsNotifyTest, ProcScsiStopsAtAListedAddOrAnUnlistedRemove) {
  // Host 0, target 1, LUN 0 is already there, so the add succeeds without writing.
  world_.system.scsi_devices = {{0, 1, 0}};
  ASSERT_EQ(0, Notify(0, 1, kOsUnitAdded));
  EXPECT_TRUE(Written().empty());
  // Unit 0 is not listed, so its removal also counts as done.
  ASSERT_EQ(0, Notify(0, 0, kOsUnitRemoved));
  EXPECT_TRUE(Written().empty());
  ASSERT_EQ(0, Notify(0, 1, kOsUnitRemoved));
  EXPECT_EQ((Notes{"/proc/scsi/scsi: scsi remove-single-device 0 0 1 0"}),
            Written());
  EXPECT_TRUE(world_.system.scsi_devices.empty());
}

TEST_F(OsNotifyTest, SysfsRoadWhereProcScsiIsMissing) {
  world_.system.missing = {"/proc/scsi/scsi"};
  Unit(1, 2).luns = {100, 200};
  ASSERT_EQ(0, Notify(1, 2, kOsUnitAdded));
  // The host is in the path here, so only channel, target and LUN are written.
  EXPECT_EQ((Notes{"/sys/class/scsi_host/host1/scan: 0 2 0",
                   "/sys/class/scsi_host/host1/scan: 0 2 1"}),
            Written());
  // Relies on the add above having listed both devices; on this road an unlisted one cannot be
  // deleted.
  ASSERT_EQ(0, Notify(1, 2, kOsUnitRemoved));
  EXPECT_EQ((Notes{"/sys/bus/scsi/devices/1:0:2:0/delete: 1",
                   "/sys/bus/scsi/devices/1:0:2:1/delete: 1"}),
            Written());
  EXPECT_TRUE(world_.system.scsi_devices.empty());
}

// The R100 family has one LUN per unit; no LUN count is asked.
TEST_F(OsNotifyTest, R100UnitHasOneLun) {
  world_.system.missing = {"/proc/scsi/scsi"};
  ASSERT_EQ(0, Notify(3, 0, kOsUnitAdded));
  EXPECT_EQ((Notes{"/sys/class/scsi_host/host3/scan: 0 0 0"}), Written());
}

TEST_F(OsNotifyTest, Failures) {
  EXPECT_EQ(-1, Notify(0, 0, 2));
  EXPECT_EQ(0x15u, Code());

  // A device not listed cannot be deleted through sysfs.
  world_.system.missing = {"/proc/scsi/scsi"};
  // The /proc road gives 0 for this same removal.
  EXPECT_EQ(-1, Notify(0, 0, kOsUnitRemoved));
  EXPECT_EQ(0x45u, Code());

  world_.system.missing = {"/proc/scsi/scsi", "/sys/class/scsi_host"};
  EXPECT_EQ(-1, Notify(0, 0, kOsUnitAdded));
  EXPECT_EQ(0x15u, Code());
  EXPECT_TRUE(Written().empty());
}

TEST_F(OsNotifyTest, ScsiDeviceLookup) {
  world_.system.scsi_devices = {{2, 3, 1}};
  Install();
  int found = -1;
  // The return value says whether the list could be read; found says whether the device is in it.
  ASSERT_EQ(0, KQ_DeviceManager::findScsiDevice(2, 3, 1, &found));
  EXPECT_EQ(1, found);
  ASSERT_EQ(0, KQ_DeviceManager::findScsiDevice(2, 3, 0, &found));
  EXPECT_EQ(0, found);
  world_.system.missing = {"/proc/scsi/scsi"};
  EXPECT_EQ(-1, KQ_DeviceManager::findScsiDevice(2, 3, 1, &found));
  EXPECT_EQ(0x15u, Code());
}

TEST_F(OsNotifyTest, OsDeviceLookupIsNotOffered) {
  Install();
  uint32_t lo = 0, hi = 0;
  EXPECT_EQ(-1, get_os_device_unit(library_context(), "/dev/sda", &lo, &hi));
  EXPECT_EQ(0x02u, Code());
}

}  // namespace
