#include "library/os/device_manager.h"

#include <gtest/gtest.h>

#include <sys/sysmacros.h>

#include <string>

#include "library/messages/last_error.h"
#include "library/os/fake_platform.h"
#include "library/os/fake_r3xx_driver.h"

namespace {

class DeviceManagerTest : public ::testing::Test {
 protected:
  DeviceManagerTest() {
    fake.os.ioctl = [this](const std::string& path, unsigned long request,
                           void* arg) {
      return driver.Handle(path, request, arg);
    };
  }
  // An R3xx driver with major 250 serving the hosts of its folder.
  void R3xxHosts(const std::vector<std::string>& hosts) {
    fake.os.SetDevices("250 kqa\n");
    fake.os.dirs["/proc/scsi/dv-R3xx"] = hosts;
  }
  void Arch(const std::string& node, uint32_t arch) {
    driver.Set(node, 0x402, 14,
               {static_cast<uint8_t>(arch), 0, 0, 0});
  }
  static KQ_ObjectId Controller(int host) {
    KQ_ObjectId id = KQ_ObjectId::Empty();
    id.bytes[0] = 1;
    id.bytes[1] = static_cast<uint8_t>(host);
    return id;
  }
  int FamilyOf(int host) {
    KQ_ObjectId id = Controller(host);
    return lookup_controller_family(nullptr, id.lo(), id.hi());
  }

  FakeOsFixture fake;
  FakeR3xxDriver driver;
};

// Two hosts listed host3 then host5 with nodes 0 and 1 openable: the first
// gets the higher node; the list is in host order.
TEST_F(DeviceManagerTest, NodesGivenHighestFirstAndListedByHost) {
  R3xxHosts({".", "..", "5", "3"});
  fake.os.Bind("kqa", 0);
  fake.os.Bind("kqa", 1);
  Arch("/dev/kqa1", 4);
  Arch("/dev/kqa0", 8);
  KQ_DeviceManager& dm = fake.Start();
  EXPECT_EQ(2u, dm.count());
  EXPECT_STREQ("/dev/kqa1", dm.nodePath(5));
  EXPECT_STREQ("/dev/kqa0", dm.nodePath(3));
  EXPECT_EQ(8, FamilyOf(3));
  EXPECT_EQ(4, FamilyOf(5));
  KQ_ShortIdList list;
  ASSERT_EQ(0, list_controller_ids(nullptr, &list));
  ASSERT_EQ(2, list.count);
  EXPECT_EQ(Controller(3).lo(), list.ids[0].lo());
  EXPECT_EQ(Controller(5).lo(), list.ids[1].lo());
  for (int i = 2; i < 16; ++i) EXPECT_EQ(0xFFFFFFFFu, list.ids[i].lo());
  // Sixteen nodes were made as character devices 0600 (250, i).
  ASSERT_EQ(16u, fake.os.mknods.size());
  const FakePlatform::Node& node = fake.os.nodes["/dev/kqa7"];
  EXPECT_EQ(static_cast<mode_t>(S_IFCHR | 0600), node.mode);
  EXPECT_EQ(makedev(250, 7), node.dev);
  // The kqe and kqn drivers are missing: 0x01 twice, kept in the record.
  EXPECT_EQ(0x1u, last_error().flags);
}

// A node that is a regular file or has the wrong minor is made again; a
// correct one is left alone.
TEST_F(DeviceManagerTest, WrongNodesAreReplaced) {
  R3xxHosts({});
  for (int i = 0; i < 16; ++i) {
    fake.os.nodes["/dev/kqa" + std::to_string(i)] = {S_IFCHR | 0600,
                                                     makedev(250, i)};
  }
  fake.os.nodes.erase("/dev/kqa3");
  fake.os.files["/dev/kqa3"] = "";
  fake.os.nodes["/dev/kqa4"] = {S_IFCHR | 0600, makedev(250, 5)};
  fake.Start();
  EXPECT_EQ((std::vector<std::string>{"/dev/kqa3", "/dev/kqa4"}),
            fake.os.unlinks);
  EXPECT_EQ((std::vector<std::string>{"/dev/kqa3", "/dev/kqa4"}),
            fake.os.mknods);
  EXPECT_EQ(makedev(250, 3), fake.os.nodes["/dev/kqa3"].dev);
  EXPECT_EQ(makedev(250, 4), fake.os.nodes["/dev/kqa4"].dev);
}

// Architecture IDs map to families; 3, 10 and an unreadable one to -1.
TEST_F(DeviceManagerTest, FamilyDetection) {
  R3xxHosts({"0", "1", "2", "3", "4", "5"});
  const uint32_t arch[] = {7, 3, 10, 9, 5};
  const int family[] = {6, -1, -1, 9, 4, -1};
  for (int i = 0; i < 6; ++i) fake.os.Bind("kqa", 10 + i);
  for (int i = 0; i < 5; ++i) Arch("/dev/kqa" + std::to_string(15 - i), arch[i]);
  fake.Start();
  for (int host = 0; host < 6; ++host) {
    EXPECT_EQ(family[host], FamilyOf(host)) << "host " << host;
  }
}

// With only sysfs, "Driver" in the stats file belongs to dv-R3xx alone.
TEST_F(DeviceManagerTest, SysfsHostsByStatsFile) {
  fake.os.SetDevices("240 kqe\n250 kqa\n251 kqn\n");
  fake.os.dirs["/sys/class/scsi_host"] = {"host0", "host1", "host2", "host4"};
  fake.os.files["/sys/class/scsi_host/host0/stats"] = "Driver 3.0";
  fake.os.files["/sys/class/scsi_host/host1/stats"] = "dv-xxxx Driver v";
  fake.os.files["/sys/class/scsi_host/host2/stats"] = "other-driver";
  fake.os.files["/sys/class/scsi_host/host4/stats"] = "dv-nv 1.0";
  fake.os.unreadable.insert("/sys/class/scsi_host/host2/stats");
  for (const char* dev : {"kqe", "kqa", "kqn"}) fake.os.Bind(dev, 15);
  Arch("/dev/kqa15", 8);
  Arch("/dev/kqn15", 6);
  KQ_DeviceManager& dm = fake.Start();
  EXPECT_EQ(3u, dm.count());
  EXPECT_STREQ("/dev/kqa15", dm.nodePath(0));
  EXPECT_STREQ("/dev/kqe15", dm.nodePath(1));
  EXPECT_STREQ("", dm.nodePath(2));
  EXPECT_STREQ("/dev/kqn15", dm.nodePath(4));
  EXPECT_EQ(8, FamilyOf(0));
  EXPECT_EQ(3, FamilyOf(1));
  EXPECT_EQ(6, FamilyOf(4));
}

// No driver: the list is empty, and naming a controller fails with 0x01.
TEST_F(DeviceManagerTest, NoDriverLoaded) {
  fake.os.SetDevices("");
  KQ_DeviceManager& dm = fake.Start();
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
  for (bool uname_fails : {false, true}) {
    fake.os.machine = "x86_64";
    fake.os.uname_fails = uname_fails;
    R3xxHosts({"0"});
    fake.os.Bind("kqa", 15);
    KQ_DeviceManager& dm = fake.Start();
    EXPECT_FALSE(dm.usable());
    EXPECT_TRUE(fake.os.mknods.empty());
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
  fake.os.SetDevices("240 kqe\n250 kqa\n");
  // No /proc/scsi/dv-xxxx and no sysfs: an OS error for kqe; then kqa.
  fake.os.dirs["/proc/scsi/dv-R3xx"] = {"2", "17"};
  fake.os.Bind("kqa", 15);
  fake.os.Bind("kqa", 14);
  Arch("/dev/kqa15", 4);
  KQ_DeviceManager& dm = fake.Start();
  EXPECT_EQ(1u, dm.count());  // host 17 has no slot
  EXPECT_EQ(0x3u, last_error().flags);
  EXPECT_EQ(std::string("(0x09:0x0002): ") + std::strerror(2) +
                "\n(0x0B:0x0001): No controller",
            last_error().text);
  // /proc/devices unreadable: an OS error per driver, then 0x01 alone.
  FakeOsFixture other;
  other.Start();
  EXPECT_STREQ("(0x0B:0x0001): No controller", last_error().text);
  // A node that cannot be made ends that driver.
  FakeOsFixture third;
  third.os.SetDevices("250 kqa\n");
  third.os.fail_mknod_errno = EPERM;
  third.Start();
  EXPECT_EQ(0u, third.manager->count());
}

}  // namespace
