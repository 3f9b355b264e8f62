#include "library/os/device_manager.h"

#include <gtest/gtest.h>

#include <sys/sysmacros.h>

#include <string>

#include "library/messages/last_error.h"
#include "sim/emulated_world_fixture.h"

namespace {

class DeviceManagerTest : public EmulatedWorldFixture {
 protected:
  // R3xx controllers (major 250) on these hosts, listed in this order, each
  // reporting its architecture ID.
  void R3xxHosts(const std::vector<std::pair<int, int>>& host_arch) {
    AddDriver("kqa", 250);
    for (const auto& h : host_arch) AddController(h.first, "kqa", h.second);
  }
  int FamilyOf(int host) {
    KQ_ObjectId id = ControllerId(host);
    return lookup_controller_family(nullptr, id.lo(), id.hi());
  }
  size_t NodesMade(const std::string& prefix) const {
    size_t n = 0;
    for (const std::string& path : os_->mknods()) n += path.compare(0, prefix.size(), prefix) == 0;
    return n;
  }
  EmuNode CharNode(int major, int minor) {
    EmuNode n;
    n.major = major;
    n.minor = minor;
    return n;
  }
};

// Two hosts listed host5 then host3, the driver's nodes 0 and 1 bound: the
// first gets the higher node; the list is in host order.
TEST_F(DeviceManagerTest, NodesGivenHighestFirstAndListedByHost) {
  R3xxHosts({{5, 4}, {3, 8}});
  Install();
  KQ_DeviceManager& dm = *manager_;
  EXPECT_EQ(2u, dm.count());
  EXPECT_STREQ("/dev/kqa1", dm.nodePath(5));
  EXPECT_STREQ("/dev/kqa0", dm.nodePath(3));
  EXPECT_EQ(8, FamilyOf(3));
  EXPECT_EQ(4, FamilyOf(5));
  KQ_ShortIdList list;
  ASSERT_EQ(0, list_controller_ids(nullptr, &list));
  ASSERT_EQ(2, list.count);
  EXPECT_EQ(ControllerId(3).lo(), list.ids[0].lo());
  EXPECT_EQ(ControllerId(5).lo(), list.ids[1].lo());
  for (int i = 2; i < 16; ++i) EXPECT_EQ(0xFFFFFFFFu, list.ids[i].lo());
  // Sixteen nodes were made as character devices 0600 (250, i).
  ASSERT_EQ(16u, NodesMade("/dev/kqa"));
  const EmuNode& node = world_.system.nodes["/dev/kqa7"];
  EXPECT_EQ("char", node.type);
  EXPECT_EQ(0600, node.mode);
  EXPECT_EQ(250, node.major);
  EXPECT_EQ(7, node.minor);
  // The kqe and kqn drivers are missing: 0x01 twice, kept in the record.
  EXPECT_EQ(0x1u, last_error().flags);
}

// A node that is a regular file or has the wrong minor is made again; a
// correct one is left alone.
TEST_F(DeviceManagerTest, WrongNodesAreReplaced) {
  R3xxHosts({});
  for (int i = 0; i < 16; ++i) world_.system.nodes["/dev/kqa" + std::to_string(i)] = CharNode(250, i);
  world_.system.nodes["/dev/kqa3"].type = "file";
  world_.system.nodes["/dev/kqa4"] = CharNode(250, 5);
  Install();
  EXPECT_EQ((std::vector<std::string>{"/dev/kqa3", "/dev/kqa4"}), os_->unlinks());
  EXPECT_EQ((std::vector<std::string>{"/dev/kqa3", "/dev/kqa4"}), os_->mknods());
  EXPECT_EQ("char", world_.system.nodes["/dev/kqa3"].type);
  EXPECT_EQ(3, world_.system.nodes["/dev/kqa3"].minor);
  EXPECT_EQ(4, world_.system.nodes["/dev/kqa4"].minor);
}

// Architecture IDs map to families; 3, 10 and an unreadable one to -1.
TEST_F(DeviceManagerTest, FamilyDetection) {
  R3xxHosts({{0, 7}, {1, 3}, {2, 10}, {3, 9}, {4, 5}, {5, 4}});
  FailParam(5, 0x402, 14, 0x10C);  // host 5 cannot tell its architecture
  const int family[] = {6, -1, -1, 9, 4, -1};
  Install();
  for (int host = 0; host < 6; ++host) {
    EXPECT_EQ(family[host], FamilyOf(host)) << "host " << host;
  }
}

// With only sysfs, "Driver" in the stats file belongs to dv-R3xx alone.
TEST_F(DeviceManagerTest, SysfsHostsByStatsFile) {
  AddDriver("kqe", 240);
  AddDriver("kqa", 250);
  AddDriver("kqn", 251);
  world_.system.procfs = false;
  AddController(0, "kqa", 8).stats = "Driver 3.0";
  AddController(1, "kqe", 3).stats = "dv-xxxx Driver v";
  AddController(4, "kqn", 6).stats = "dv-nv 1.0";
  EmuForeignHost other;
  other.host = 2;
  other.stats = "other-driver";
  other.readable = false;
  world_.system.foreign_hosts.push_back(other);
  Install();
  KQ_DeviceManager& dm = *manager_;
  EXPECT_EQ(3u, dm.count());
  EXPECT_STREQ("/dev/kqa0", dm.nodePath(0));
  EXPECT_STREQ("/dev/kqe0", dm.nodePath(1));
  EXPECT_STREQ("", dm.nodePath(2));
  EXPECT_STREQ("/dev/kqn0", dm.nodePath(4));
  EXPECT_EQ(8, FamilyOf(0));
  EXPECT_EQ(3, FamilyOf(1));
  EXPECT_EQ(6, FamilyOf(4));
}

// No driver: the list is empty, and naming a controller fails with 0x01.
TEST_F(DeviceManagerTest, NoDriverLoaded) {
  Install();  // /proc/devices lists no driver
  KQ_DeviceManager& dm = *manager_;
  EXPECT_STREQ("(0x0B:0x0001): No controller", last_error().text);
  KQ_ShortIdList list;
  ASSERT_EQ(0, list_controller_ids(nullptr, &list));
  EXPECT_EQ(0, list.count);
  clear_last_error();
  EXPECT_EQ(-1, FamilyOf(0));
  EXPECT_STREQ("(0x0B:0x0001): No controller", last_error().text);
  EXPECT_FALSE(dm.familiesKnown());
}

// An x86_64 kernel (or a failing uname) leaves the manager unusable: 0x6A
// on every list, 0x01 on every family, and nothing touched.
TEST_F(DeviceManagerTest, WrongArchitectureIsUnusable) {
  R3xxHosts({{0, 4}});
  world_.system.machine = "x86_64";
  InstallPlatform();
  for (bool uname_fails : {false, true}) {
    world_.faults.uname_fails = uname_fails;
    Restart();
    KQ_DeviceManager& dm = *manager_;
    EXPECT_FALSE(dm.usable());
    EXPECT_TRUE(os_->mknods().empty());
    EXPECT_STREQ("", last_error().text);
    KQ_ShortIdList list;
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(-1, list_controller_ids(nullptr, &list));
      EXPECT_EQ(0x6Au, last_error().library_code);
    }
    EXPECT_EQ(-1, FamilyOf(0));
    EXPECT_EQ(0x01u, last_error().library_code);
  }
}

// Failures of one driver are added to the record; the others still count.
TEST_F(DeviceManagerTest, DriverFailuresAreAdded) {
  AddDriver("kqe", 240);
  // No /proc/scsi/dv-xxxx and no sysfs: an OS error for kqe; then kqa.
  world_.system.sysfs = false;
  R3xxHosts({{2, 4}, {17, 4}});
  Install();
  KQ_DeviceManager& dm = *manager_;
  EXPECT_EQ(1u, dm.count());  // host 17 has no slot
  EXPECT_EQ(0x3u, last_error().flags);
  EXPECT_EQ(std::string("(0x09:0x0002): ") + std::strerror(2) +
                "\n(0x0B:0x0001): No controller",
            last_error().text);
  // /proc/devices unreadable: an OS error per driver, then 0x01 alone.
  world_ = World();
  world_.system.missing = {"/proc/devices"};
  Restart();
  EXPECT_STREQ("(0x0B:0x0001): No controller", last_error().text);
  // A node that cannot be made ends that driver.
  world_ = World();
  R3xxHosts({{0, 4}});
  world_.faults.mknod_errno = EPERM;
  Restart();
  EXPECT_EQ(0u, manager_->count());
}

}  // namespace
