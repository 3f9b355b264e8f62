#include "sim/emulated_platform.h"

#include <fcntl.h>
#include <sys/sysmacros.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <functional>
#include <map>
#include <sstream>

#include "sim/example_world.h"
#include "sim/test_requests.h"
#include "sim/world_actions.h"
#include "sim/world_json.h"

namespace {

using test_requests::R3xxParam;
using test_requests::Value32;

// Stands for the state file: counts what it is asked, answers as told.
struct TestKeeper : WorldKeeper {
  int KeepPending() override {
    ++pending_asked;
    return pending_answer;
  }
  int Keep() override {
    ++keep_asked;
    return keep_answer;
  }
  int Take(std::string* message) override {
    ++takes;
    if (take_answer != 0) *message = "held elsewhere";
    return take_answer;
  }
  void Release() override { ++releases; }

  int pending_asked = 0, keep_asked = 0, takes = 0, releases = 0;
  int pending_answer = 0, keep_answer = 0, take_answer = 0;
};

class EmulatedPlatformTest : public ::testing::Test {
 protected:
  EmulatedPlatformTest() : world_(MakeExampleWorld()), os_(&world_, "/nonexistent/log") {}

  int Major(const std::string& device) {
    std::string text;
    EXPECT_EQ(0, os_.ReadFile("/proc/devices", &text));
    std::istringstream in(text);
    std::string number, name;
    while (in >> number >> name)
      if (name.compare(0, device.size(), device) == 0) return std::atoi(number.c_str());
    return 0;
  }

  // Makes a driver's nodes right and hands out nodes the way the library's
  // device manager does: the first host listed gets the highest that opens.
  std::map<int, std::string> Assign(const std::string& device, const std::string& driver) {
    int major = Major(device);
    for (int i = 0; i < 16; ++i) {
      std::string path = "/dev/" + device + std::to_string(i);
      struct stat st;
      if (os_.Stat(path.c_str(), &st) == 0) {
        if (S_ISCHR(st.st_mode) && st.st_rdev == makedev(major, i)) continue;
        EXPECT_EQ(0, os_.Unlink(path.c_str()));
      }
      EXPECT_EQ(0, os_.Mknod(path.c_str(), S_IFCHR | 0600, makedev(major, i)));
    }
    std::map<int, std::string> nodes;
    std::vector<std::string> names;
    if (os_.ListDir(("/proc/scsi/" + driver).c_str(), &names) != 0) return nodes;
    int counter = 15;
    for (const auto& name : names) {
      if (name[0] == '.') continue;
      int host = std::atoi(name.c_str());
      for (; counter >= 0 && nodes.count(host) == 0; --counter) {
        std::string path = "/dev/" + device + std::to_string(counter);
        int fd = os_.Open(path.c_str(), O_RDWR);
        if (fd < 0) continue;
        os_.Close(fd);
        nodes[host] = path;
      }
    }
    return nodes;
  }

  uint32_t ArchId(const std::string& node) {
    int fd = os_.Open(node.c_str(), O_RDWR);
    EXPECT_GE(fd, 0) << node;
    Bytes buf = R3xxParam(0x52, 0x402, 14, 4);
    EXPECT_EQ(0, os_.Ioctl(fd, 0x108, buf.data()));
    os_.Close(fd);
    return Value32(buf);
  }

  World world_;
  EmulatedPlatform os_;
};

// Given the example world, /proc/devices should list the three drivers
// between the two section headers, as word pairs.
TEST_F(EmulatedPlatformTest, ProcDevicesListsTheDrivers) {
  std::string text;
  ASSERT_EQ(0, os_.ReadFile("/proc/devices", &text));
  EXPECT_EQ(0u, text.find("Character devices:\n"));
  EXPECT_NE(std::string::npos, text.find("251 kqa\n"));
  EXPECT_NE(std::string::npos, text.find("\nBlock devices:\n"));
  EXPECT_EQ(250, Major("kqe"));
  EXPECT_EQ(252, Major("kqn"));
}

// Given two hosts on one driver, the library's assignment order should give
// each host the node of its own controller.
TEST_F(EmulatedPlatformTest, BindingFollowsTheAssignmentOrder) {
  std::map<int, std::string> kqa = Assign("kqa", "dv-R3xx");
  ASSERT_EQ(2u, kqa.size());
  EXPECT_EQ("/dev/kqa1", kqa[0]);
  EXPECT_EQ("/dev/kqa0", kqa[1]);
  EXPECT_EQ(4u, ArchId(kqa[0]));
  EXPECT_EQ(6u, ArchId(kqa[1]));
  std::map<int, std::string> kqn = Assign("kqn", "dv-nv");
  EXPECT_EQ(8u, ArchId(kqn.at(2)));
  EXPECT_EQ("/dev/kqe0", Assign("kqe", "dv-xxxx").at(3));
  // Nodes the library made stay in the world.
  EXPECT_EQ(48u, world_.system.nodes.size());
}

// Given nodes that are wrong (a regular file, a wrong minor), stat should
// show it, and the repaired nodes should reach their controllers.
TEST_F(EmulatedPlatformTest, NodeRepair) {
  world_.system.nodes["/dev/kqa1"] = EmuNode{"file", 0, 0, 0644};
  world_.system.nodes["/dev/kqa0"] = EmuNode{"char", 251, 5, 0600};
  struct stat st;
  ASSERT_EQ(0, os_.Stat("/dev/kqa1", &st));
  EXPECT_TRUE(S_ISREG(st.st_mode));
  ASSERT_EQ(0, os_.Stat("/dev/kqa0", &st));
  EXPECT_EQ(5u, minor(st.st_rdev));
  // A wrong minor reaches no controller; a file opens but has no driver.
  EXPECT_EQ(-1, os_.Open("/dev/kqa0", O_RDWR));
  EXPECT_EQ(ENXIO, errno);
  int fd = os_.Open("/dev/kqa1", O_RDWR);
  ASSERT_GE(fd, 0);
  Bytes buf = R3xxParam(0x52, 0x402, 14, 4);
  EXPECT_EQ(-1, os_.Ioctl(fd, 0x108, buf.data()));
  EXPECT_EQ(ENOTTY, errno);
  os_.Close(fd);
  EXPECT_EQ(-1, os_.Mknod("/dev/kqa1", S_IFCHR | 0600, makedev(251, 1)));
  EXPECT_EQ(EEXIST, errno);
  std::map<int, std::string> kqa = Assign("kqa", "dv-R3xx");
  EXPECT_EQ(4u, ArchId(kqa.at(0)));
  ASSERT_EQ(0, os_.Stat("/dev/kqa1", &st));
  EXPECT_TRUE(S_ISCHR(st.st_mode));
  EXPECT_EQ(0600u, st.st_mode & 07777);
}

// The host a request on a node reaches, or minus the errno of the open or
// the request.
int Reached(EmulatedPlatform* os, const std::string& node) {
  const int fd = os->Open(node.c_str(), O_RDWR);
  if (fd < 0) return -errno;
  const bool r100 = node.compare(0, 8, "/dev/kqe") == 0;
  Bytes buf = r100 ? test_requests::R100Param(0x403, 3, 1) : R3xxParam(0x52, 0x403, 3, 1);
  std::vector<SeenRequest> seen;
  os->KeepRequests(&seen);
  const int result = os->Ioctl(fd, r100 ? 0x1F : 0x108, buf.data());
  const int why = errno;
  os->KeepRequests(nullptr);
  os->Close(fd);
  if (result != 0) return -why;
  return seen.size() == 1 ? seen[0].host : -1000;
}

// Given the nodes the library found, a world changed later should leave
// each node on the controller it was bound to, or answer it as a device
// that is gone; never another controller's.
TEST_F(EmulatedPlatformTest, NodesKeepTheirControllersWhenTheWorldChanges) {
  const char* const nodes[] = {"/dev/kqa2", "/dev/kqa1", "/dev/kqa0",
                               "/dev/kqn1", "/dev/kqn0", "/dev/kqe0"};
  const int gone = -ENXIO;
  auto controller = [](int host, const char* driver) {
    EmuController c;
    c.host = host;
    c.driver = driver;
    c.arch_id = 4;
    return c;
  };
  struct Row {
    const char* what;
    std::function<void(World&)> change;
    int reached[6];  // in the order of nodes
  } rows[] = {
      {"nothing changed", [](World&) {}, {gone, 0, 1, gone, 2, 3}},
      {"c1 moved to the other driver",
       [](World& w) { w.controllers[1].driver = "kqn"; }, {gone, 0, gone, gone, 2, 3}},
      {"a controller added before the others",
       [&](World& w) { w.controllers.insert(w.controllers.begin(), controller(5, "kqa")); },
       {gone, 0, 1, gone, 2, 3}},
      {"a controller added after the others",
       [&](World& w) { w.controllers.push_back(controller(6, "kqa")); },
       {gone, 0, 1, gone, 2, 3}},
      {"c0 taken away", [](World& w) { w.controllers.erase(w.controllers.begin()); },
       {gone, gone, 1, gone, 2, 3}},
      {"c0 under another host number", [](World& w) { w.controllers[0].host = 7; },
       {gone, gone, 1, gone, 2, 3}},
      {"c0 made anew with its host and driver",
       [&](World& w) { w.controllers[0] = controller(0, "kqa"); }, {gone, 0, 1, gone, 2, 3}},
      {"the example world again", [](World& w) { w = MakeExampleWorld(); },
       {gone, 0, 1, gone, 2, 3}},
      {"kqa listed under another major",
       [](World& w) {
         for (auto& d : w.system.char_devices)
           if (d.name == "kqa") d.major = 253;
       },
       {gone, gone, gone, gone, 2, 3}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    world_ = MakeExampleWorld();
    os_.ReloadDrivers();
    Assign("kqa", "dv-R3xx");
    Assign("kqn", "dv-nv");
    Assign("kqe", "dv-xxxx");
    const auto made = world_.system.nodes;
    r.change(world_);
    world_.system.nodes = made;  // /dev as the library left it
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(r.reached[i], Reached(&os_, nodes[i])) << nodes[i];
  }
}

// Given a node open while its controller moves to another driver, its next
// request fails as on a device that is gone; drivers loaded anew bind the
// world as it is then.
TEST_F(EmulatedPlatformTest, DriversLoadedAnewBindTheWorldOfThen) {
  const std::string c1 = Assign("kqa", "dv-R3xx").at(1);
  Assign("kqn", "dv-nv");
  const int fd = os_.Open(c1.c_str(), O_RDWR);
  ASSERT_GE(fd, 0);
  world_.controllers[1].driver = "kqn";
  Bytes buf = R3xxParam(0x52, 0x403, 3, 1);
  errno = 0;
  EXPECT_EQ(-1, os_.Ioctl(fd, 0x108, buf.data()));
  EXPECT_EQ(ENXIO, errno);
  os_.Close(fd);
  EXPECT_EQ(-ENXIO, Reached(&os_, "/dev/kqn1"));
  os_.ReloadDrivers();
  EXPECT_EQ(0, Reached(&os_, "/dev/kqa0"));
  EXPECT_EQ(-ENXIO, Reached(&os_, "/dev/kqa1"));
  EXPECT_EQ(1, Reached(&os_, "/dev/kqn1"));
  EXPECT_EQ(2, Reached(&os_, "/dev/kqn0"));
}

// Given a change the world cannot keep, every request that may change a
// controller fails with the keeper's errno; reads and the driver's own
// bookkeeping do not ask it.
TEST_F(EmulatedPlatformTest, ChangingRequestsAreKeptBeforeTheyReturn) {
  const std::string r3xx = Assign("kqa", "dv-R3xx").at(0);
  const std::string r100 = Assign("kqe", "dv-xxxx").at(3);
  TestKeeper keeper;
  keeper.keep_answer = ENOSPC;
  os_.KeepWorldWith(&keeper);
  Bytes r100_write = test_requests::R100Param(0x403, 3, 1);
  r100_write[512] = 0x53;
  struct Row {
    const char* what;
    const std::string& node;
    unsigned long control;
    Bytes buf;
    bool kept;
  } rows[] = {
      {"parameter read", r3xx, 0x108, R3xxParam(0x52, 0x403, 7, 1), false},
      {"parameter write", r3xx, 0x108, R3xxParam(0x53, 0x403, 7, 1, {1}), true},
      {"flush command", r3xx, 0x108, R3xxParam(0x0E, 0, 0, 0), true},
      {"event read", r3xx, 0x103, test_requests::R3xx(0x103, Bytes(112, 0)), false},
      {"driver lock", r3xx, 0x106, test_requests::R3xx(0x106, emu_bytes::Le(5000, 12)), false},
      {"R100 parameter read", r100, 0x1F, test_requests::R100Param(0x403, 3, 1), false},
      {"R100 parameter write", r100, 0x1F, r100_write, true},
  };
  for (Row& r : rows) {
    keeper.keep_asked = keeper.pending_asked = 0;
    const int fd = os_.Open(r.node.c_str(), O_RDWR);
    ASSERT_GE(fd, 0) << r.what;
    errno = 0;
    const int result = os_.Ioctl(fd, r.control, r.buf.data());
    const int why = errno;
    os_.Close(fd);
    EXPECT_EQ(r.kept ? 1 : 0, keeper.keep_asked) << r.what;
    EXPECT_EQ(keeper.keep_asked, keeper.pending_asked) << r.what;
    EXPECT_EQ(r.kept ? -1 : 0, result) << r.what;
    if (r.kept) {
      EXPECT_EQ(ENOSPC, why) << r.what;
    }
  }
}

// Given a group of changing requests, the keeper should be asked once, when
// the outermost group ends, and its errno should fail the end, not the
// requests.
TEST_F(EmulatedPlatformTest, GroupedRequestsAreKeptWhenTheGroupEnds) {
  const std::string r3xx = Assign("kqa", "dv-R3xx").at(0);
  TestKeeper keeper;
  os_.KeepWorldWith(&keeper);
  const int& asked = keeper.keep_asked;
  int& answer = keeper.keep_answer;
  auto write = [&] {
    const int fd = os_.Open(r3xx.c_str(), O_RDWR);
    Bytes buf = R3xxParam(0x53, 0x403, 7, 1, {1});
    const int result = os_.Ioctl(fd, 0x108, buf.data());
    os_.Close(fd);
    return result;
  };
  os_.BeginRequestGroup();
  os_.BeginRequestGroup();
  EXPECT_EQ(0, write());
  EXPECT_EQ(0, write());
  EXPECT_EQ(0, os_.EndRequestGroup());
  EXPECT_EQ(0, asked);
  EXPECT_EQ(1, keeper.pending_asked);  // before the group's first change only
  answer = ENOSPC;
  EXPECT_EQ(-1, os_.EndRequestGroup());
  EXPECT_EQ(ENOSPC, errno);
  EXPECT_EQ(1, asked);
  // A group of reads only asks nothing; an end without a begin is harmless.
  os_.BeginRequestGroup();
  EXPECT_EQ(0, os_.EndRequestGroup());
  EXPECT_EQ(0, os_.EndRequestGroup());
  EXPECT_EQ(1, asked);
}

// Given a save that fails before or after a parameter write or a write to
// /proc/scsi/scsi, the call fails with the save's errno, except that a
// request the driver layer would repeat on EBUSY or ENOMEM gets EIO; a
// failed save before the call means it does not run.
TEST_F(EmulatedPlatformTest, FailedSavesFailTheCallAndAreNoBusyDriver) {
  const std::string r3xx = Assign("kqa", "dv-R3xx").at(0);
  struct Row {
    int pending, keep;   // the keeper's answers
    int ioctl, write;    // the errnos the calls fail with
  } rows[] = {
      {0, EBUSY, EIO, EBUSY},  {0, ENOMEM, EIO, ENOMEM},  {0, ENOSPC, ENOSPC, ENOSPC},
      {EBUSY, 0, EIO, EBUSY},  {ENOSPC, 0, ENOSPC, ENOSPC},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.pending) + "/" + std::to_string(r.keep));
    TestKeeper keeper;
    keeper.pending_answer = r.pending;
    keeper.keep_answer = r.keep;
    os_.KeepWorldWith(&keeper);
    world_.system.scsi_devices.clear();

    int fd = os_.Open(r3xx.c_str(), O_RDWR);
    Bytes buf = R3xxParam(0x53, 0x403, 7, 1, {1});
    errno = 0;
    EXPECT_EQ(-1, os_.Ioctl(fd, 0x108, buf.data()));
    EXPECT_EQ(r.ioctl, errno);
    os_.Close(fd);

    fd = os_.Open("/proc/scsi/scsi", O_WRONLY);
    const std::string add = "scsi add-single-device 0 0 4 0";
    errno = 0;
    EXPECT_EQ(-1, os_.Write(fd, add.data(), add.size()));
    EXPECT_EQ(r.write, errno);
    os_.Close(fd);
    // Nothing runs after a failed save of what came before it.
    const bool ran = r.pending == 0;
    EXPECT_EQ(ran ? 2 : 0, keeper.keep_asked);
    EXPECT_EQ(ran, !world_.system.scsi_devices.empty());
  }
  os_.KeepWorldWith(nullptr);
}

// Given a session, the world is let go at the end of a line and taken at
// the start of the next, or by a call that comes between lines; a line
// whose world cannot be taken fails with the keeper's message.
TEST_F(EmulatedPlatformTest, CommandLinesTakeAndReleaseTheWorld) {
  std::string message;
  EXPECT_EQ(0, os_.BeginCommandLine(&message));  // no keeper: nothing to hold
  os_.EndCommandLine();
  TestKeeper keeper;
  os_.KeepWorldWith(&keeper);
  EXPECT_EQ(0, os_.BeginCommandLine(&message));  // held since the start
  EXPECT_EQ(0, keeper.takes);
  os_.EndCommandLine();
  os_.EndCommandLine();
  EXPECT_EQ(1, keeper.releases);
  EXPECT_EQ(0, os_.BeginCommandLine(&message));
  EXPECT_EQ(0, os_.BeginCommandLine(&message));
  EXPECT_EQ(1, keeper.takes);
  os_.EndCommandLine();
  struct stat st;
  EXPECT_EQ(0, os_.Stat("/proc/scsi/scsi", &st));  // taken first
  EXPECT_EQ(2, keeper.takes);
  os_.EndCommandLine();

  keeper.take_answer = -1;
  EXPECT_EQ(-1, os_.BeginCommandLine(&message));
  EXPECT_EQ("held elsewhere", message);
  testing::internal::CaptureStderr();
  errno = 0;
  EXPECT_EQ(-1, os_.Stat("/proc/scsi/scsi", &st));
  EXPECT_EQ(ENOLCK, errno);
  EXPECT_EQ("held elsewhere\n", testing::internal::GetCapturedStderr());
  os_.EndCommandLine();
  EXPECT_EQ(3, keeper.releases);
  os_.KeepWorldWith(nullptr);
}

// Given a platform that serves a whole run, its requests should leave
// nothing behind; only a test that keeps the requests gets the paths.
TEST_F(EmulatedPlatformTest, PathsAreKeptOnlyWithTheRequests) {
  const std::string node = Assign("kqa", "dv-R3xx").at(0);
  auto requests = [&](int count) {
    for (int i = 0; i < count; ++i) {
      const int fd = os_.Open(node.c_str(), O_RDWR);
      Bytes buf = R3xxParam(0x52, 0x403, 3, 1);
      ASSERT_EQ(0, os_.Ioctl(fd, 0x108, buf.data()));
      os_.Close(fd);
    }
  };
  requests(1000);
  EXPECT_TRUE(os_.opened().empty());
  EXPECT_TRUE(os_.mknods().empty());
  EXPECT_EQ(0u, os_.open_files());
  std::vector<SeenRequest> seen;
  os_.KeepRequests(&seen);
  requests(2);
  EXPECT_EQ(std::vector<std::string>(2, node), os_.opened());
  EXPECT_EQ(2u, seen.size());
  os_.KeepRequests(nullptr);
  requests(10);
  EXPECT_EQ(2u, os_.opened().size());
}

// Given no /proc/scsi, the sysfs hosts should show whose they are, skip
// foreign and unreadable ones, and tell missing files.
TEST_F(EmulatedPlatformTest, SysfsHosts) {
  world_.system.procfs = false;
  world_.system.foreign_hosts.push_back(EmuForeignHost{7, "other 1.0\n", true});
  world_.controllers[1].stats_readable = false;
  std::vector<std::string> names;
  EXPECT_EQ(-1, os_.ListDir("/proc/scsi/dv-R3xx", &names));
  ASSERT_EQ(0, os_.ListDir("/sys/class/scsi_host", &names));
  EXPECT_EQ((std::vector<std::string>{".", "..", "host0", "host1", "host2", "host3", "host7"}),
            names);
  std::string text;
  ASSERT_EQ(0, os_.ReadFile("/sys/class/scsi_host/host3/stats", &text));
  EXPECT_EQ("dv-xxxx Driver version: 1.02.00.037\n", text);
  struct stat st;
  EXPECT_EQ(0, os_.Stat("/sys/class/scsi_host/host1/stats", &st));
  EXPECT_EQ(-1, os_.ReadFile("/sys/class/scsi_host/host1/stats", &text));
  world_.system.missing.push_back("/sys/class/scsi_host/host0/stats");
  EXPECT_EQ(-1, os_.Stat("/sys/class/scsi_host/host0/stats", &st));
  EXPECT_EQ(ENOENT, errno);
}

// Given the OS notification files, adds and removes should change the
// set of devices that /proc/scsi/scsi lists.
TEST_F(EmulatedPlatformTest, NotificationFiles) {
  world_.system.scsi_devices.clear();
  ASSERT_EQ(0, os_.WriteFile("/proc/scsi/scsi", "scsi add-single-device 1 0 2 0", false));
  ASSERT_EQ(0, os_.WriteFile("/sys/class/scsi_host/host1/scan", "0 2 1", false));
  std::string text;
  ASSERT_EQ(0, os_.ReadFile("/proc/scsi/scsi", &text));
  int h, c, t, l;
  size_t at = text.find("Host: scsi");
  ASSERT_NE(std::string::npos, at);
  ASSERT_EQ(4, std::sscanf(text.c_str() + at, "Host: scsi%d Channel: %d Id: %d Lun: %d", &h, &c,
                           &t, &l));
  EXPECT_EQ(1, h);
  EXPECT_EQ(2, t);
  EXPECT_EQ(0, l);
  ASSERT_EQ(0, os_.WriteFile("/sys/bus/scsi/devices/1:0:2:1/delete", "1", false));
  ASSERT_EQ(0, os_.WriteFile("/proc/scsi/scsi", "scsi remove-single-device 1 0 2 0", false));
  EXPECT_TRUE(world_.system.scsi_devices.empty());
  EXPECT_EQ(-1, os_.WriteFile("/sys/bus/scsi/devices/1:0:2:1/delete", "1", false));
  world_.system.missing.push_back("/proc/scsi/scsi");
  EXPECT_EQ(-1, os_.WriteFile("/proc/scsi/scsi", "scsi add-single-device 1 0 2 0", false));
  EXPECT_EQ(ENOENT, errno);
}

// Given paths the emulator does not know, every call answers ENOENT and
// nothing real is touched.
TEST_F(EmulatedPlatformTest, UnknownPathsDoNotExist) {
  struct stat st;
  std::vector<std::string> names;
  EXPECT_EQ(-1, os_.Stat("/proc/cpuinfo", &st));
  EXPECT_EQ(ENOENT, errno);
  // The user's own files (a firmware image) are read, never written.
  EXPECT_EQ(0, os_.Stat("/etc/passwd", &st));
  int fd = os_.Open("/etc/passwd", O_RDONLY);
  ASSERT_GE(fd, 0);
  struct stat open_st;
  EXPECT_EQ(0, os_.Fstat(fd, &open_st));
  EXPECT_EQ(st.st_size, open_st.st_size);
  char first = 0;
  EXPECT_EQ(1, os_.Read(fd, &first, 1));
  EXPECT_EQ(0, os_.Close(fd));
  EXPECT_EQ(-1, os_.Open("/tmp/kq_sim_new_file", O_WRONLY | O_CREAT, 0644));
  EXPECT_EQ(EACCES, errno);
  EXPECT_EQ(-1, os_.Mknod("/tmp/kq_node", S_IFCHR | 0600, makedev(251, 0)));
  EXPECT_EQ(ENOENT, errno);
  EXPECT_EQ(-1, os_.Unlink("/var/log/messages"));
  EXPECT_EQ(ENOENT, errno);
  EXPECT_EQ(-1, os_.ListDir("/proc/scsi/dv-other", &names));
  EXPECT_EQ(ENOENT, errno);
  EXPECT_EQ(-1, os_.Stat("/tmp/kq_sim_new_file", &st));
}

// Given a world's machine and host name, uname and gethostname tell them.
TEST_F(EmulatedPlatformTest, MachineAndHostName) {
  world_.system.machine = "x86_64";
  struct utsname u;
  ASSERT_EQ(0, os_.Uname(&u));
  EXPECT_STREQ("x86_64", u.machine);
  char name[64];
  ASSERT_EQ(0, os_.GetHostName(name, sizeof name));
  EXPECT_STREQ("kqhost", name);
  EXPECT_EQ(-1, os_.GetHostName(name, 3));
}

// Given the host name fault, gethostname should fail with its errno until
// the knob is set back to 0, and uname should still answer.
TEST_F(EmulatedPlatformTest, FailingHostName) {
  std::string err;
  ASSERT_TRUE(SetFault(&world_, "hostname-errno", "1", &err)) << err;
  struct utsname u;
  char name[64];
  EXPECT_EQ(-1, os_.GetHostName(name, sizeof name));
  EXPECT_EQ(EPERM, errno);
  EXPECT_EQ(0, os_.Uname(&u));
  ASSERT_TRUE(SetFault(&world_, "hostname-errno", "0", &err)) << err;
  EXPECT_EQ(0, os_.GetHostName(name, sizeof name));
  for (const char* bad : {"", "-1", "x", "4096"}) {
    EXPECT_FALSE(SetFault(&world_, "hostname-errno", bad, &err)) << bad;
    EXPECT_EQ("fault hostname-errno wants an errno number (0: off)", err);
  }
}

// Given the built-in world, a JSON round trip should give the same world.
TEST(WorldJsonTest, RoundTrip) {
  World w = MakeExampleWorld();
  std::string err;
  // The fault knobs that tests set go through the file as well.
  ASSERT_TRUE(SetFault(&w, "hostname-errno", "14", &err)) << err;
  ASSERT_TRUE(SetFault(&w, "param-answer", R"({"host":1,"table":6,"param":2,"data":"00ff"})",
                       &err))
      << err;
  nlohmann::json once = WorldToJson(w);
  EXPECT_EQ(14, once["faults"]["hostname_errno"]);
  EXPECT_EQ("00ff", once["faults"]["param_answers"][0]["data"]);
  World back;
  ASSERT_TRUE(WorldFromJson(once, &back, &err)) << err;
  EXPECT_EQ(once, WorldToJson(back));
  nlohmann::json bad = once;
  bad["controllers"][0]["host"] = "zero";
  EXPECT_FALSE(WorldFromJson(bad, &back, &err));
}

}  // namespace
