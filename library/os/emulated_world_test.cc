// The foundation on the emulator's worlds: discovery, transport faults and
// the lock, as kq_cli meets them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>

#include "library/api/controller_list.h"
#include "library/backend/r300/param_access.h"
#include "library/messages/last_error.h"
#include "library/os/device_manager.h"
#include "library/os/driver_transport.h"
#include "sim/emulated_world_fixture.h"
#include "sim/example_world.h"
#include "sim/world_json.h"

namespace {

using nlohmann::json;

// The example world with a patch on top, behind the seam, and a device
// manager built on it.
class EmulatedWorldTest : public EmulatedWorldFixture {
 protected:
  void Start(const json& patch) {
    json doc = WorldToJson(MakeExampleWorld());
    doc.merge_patch(patch);
    std::string err;
    ASSERT_TRUE(WorldFromJson(doc, &world_, &err)) << err;
    clear_last_error();
    Install();
  }
  static KQ_ObjectId Controller(int host) {
    KQ_ObjectId id = KQ_ObjectId::Empty();
    id.bytes[0] = 1;
    id.bytes[1] = static_cast<uint8_t>(host);
    return id;
  }
  int Arch(int host) {
    int32_t code = -7;
    KQ_ObjectId id = Controller(host);
    return get_controller_arch_code(id.lo(), id.hi(), &code) == 0 ? code : -1;
  }
  int PortCount(int host, uint32_t* ports) {
    KQ_ObjectId id = Controller(host);
    return get_param(nullptr, id.lo(), id.hi(), ports, sizeof *ports, 0x403,
                     3, 1);
  }
  json Controllers(const json& each) {
    json list = WorldToJson(MakeExampleWorld())["controllers"];
    for (auto& c : list) c.merge_patch(each);
    return list;
  }
};

// The example world: every controller found, families by architecture.
TEST_F(EmulatedWorldTest, ExampleWorldDiscovery) {
  Start(json::object());
  KQ_ShortIdList list;
  ASSERT_EQ(0, get_controller_list(&list));
  ASSERT_EQ(4, list.count);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(i, list.ids[i].bytes[1]);
  EXPECT_EQ(4, Arch(0));
  EXPECT_EQ(6, Arch(1));
  EXPECT_EQ(8, Arch(2));
  EXPECT_EQ(3, Arch(3));
  uint32_t ports = 0;
  ASSERT_EQ(0, PortCount(1, &ports));
  EXPECT_EQ(12u, ports);
}

// Architecture IDs 7, 3, 10 give 6, -1, -1; a host only in sysfs is found.
TEST_F(EmulatedWorldTest, ArchitectureIdsAndSysfsOnly) {
  json c = Controllers(json::object());
  c[0]["arch_id"] = 7;
  c[1]["arch_id"] = 3;
  c[2]["arch_id"] = 10;
  Start({{"controllers", c}, {"system", {{"procfs", false}}}});
  EXPECT_EQ(6, Arch(0));
  EXPECT_EQ(-1, Arch(1));
  EXPECT_EQ(-1, Arch(2));
  EXPECT_EQ(3, Arch(3));
}

// Without the "kqa" driver only the others' controllers are found, and the
// missing driver is added to the record as "No controller".
TEST_F(EmulatedWorldTest, MissingDriver) {
  Start({{"system",
          {{"char_devices",
            {{{"major", 250}, {"name", "kqe"}}, {{"major", 252}, {"name", "kqn"}}}}}}});
  EXPECT_NE(nullptr, std::strstr(last_error().text, "(0x0B:0x0001): No controller"));
  KQ_ShortIdList list;
  ASSERT_EQ(0, get_controller_list(&list));
  ASSERT_EQ(2, list.count);
  EXPECT_EQ(2, list.ids[0].bytes[1]);  // the "kqn" controller
  EXPECT_EQ(3, list.ids[1].bytes[1]);  // the R100
  EXPECT_EQ(-1, Arch(0));
  EXPECT_EQ(0x01u, last_error().library_code);
}

// An architecture read that fails leaves the controller without a family.
TEST_F(EmulatedWorldTest, UnreadableArchitecture) {
  Start({{"faults",
          {{"firmware_errors",
            {{{"host", 1}, {"opcode", 0x52}, {"table", 0x402}, {"param", 14},
              {"code", 0x10C}}}}}}});
  EXPECT_EQ(-1, Arch(1));
  EXPECT_EQ(4, Arch(0));
  EXPECT_EQ(8, Arch(2));
}

// A node that is a regular file or has the wrong minor is made again, and
// its controller is reached through it.
TEST_F(EmulatedWorldTest, WrongNodesAreMadeAgain) {
  Start({{"system",
          {{"nodes",
            {{"/dev/kqa1", {{"type", "file"}, {"mode", 0644}}},
             {"/dev/kqa0", {{"type", "char"}, {"major", 251}, {"minor", 5}}}}}}}});
  for (const char* path : {"/dev/kqa0", "/dev/kqa1"}) {
    SCOPED_TRACE(path);
    const EmuNode& node = world_.system.nodes.at(path);
    EXPECT_EQ("char", node.type);
    EXPECT_EQ(251, node.major);
    EXPECT_EQ(path[8] - '0', node.minor);
    EXPECT_EQ(0600, node.mode);
  }
  EXPECT_EQ(4, Arch(0));
  EXPECT_EQ(6, Arch(1));
}

// On an x86_64 kernel the list fails with 0x6A and nothing else works.
TEST_F(EmulatedWorldTest, SixtyFourBitKernel) {
  Start({{"system", {{"machine", "x86_64"}}}});
  KQ_ShortIdList list;
  EXPECT_EQ(-1, get_controller_list(&list));
  EXPECT_STREQ(
      "(0x0B:0x006A): Invalid API binary arch, mismatch build and runtime "
      "arch.",
      last_error().text);
  EXPECT_EQ(-1, Arch(0));
  EXPECT_EQ(0x01u, last_error().library_code);
}

// Injected faults of the R3xx transport.
TEST_F(EmulatedWorldTest, TransportFaults) {
  const struct {
    const char* name;
    json faults;
    int result;
    std::string text;
    unsigned long long slept_us = 0;
  } cases[] = {
      {"three busy answers", {{"ebusy", 3}}, 0, "", 3000},
      {"busy for good", {{"ebusy", -1}}, -1,
       // Family detection of the three R3xx controllers meets it too.
       std::string("(0x09:0x0010): ") + std::strerror(EBUSY), 4 * 999000},
      {"out of memory twice", {{"enomem", 2}}, 0, "", 2000},
      {"driver status",
       {{"driver_status", {{{"control", 0x108}, {"status", 0x1001}}}}}, -1,
       "(0x06:0x1001): Not locked"},
      {"firmware error",
       {{"firmware_errors",
         {{{"table", 0x403}, {"param", 3}, {"code", 0x10F},
           {"detail", "param 3"}, {"description", "size mismatch"}}}}},
       -1, "size mismatch param 3"},
  };
  for (const auto& c : cases) {
    Start({{"faults", c.faults}});
    uint32_t ports = 0;
    EXPECT_EQ(c.result, PortCount(0, &ports)) << c.name;
    EXPECT_EQ(c.text, last_error().text) << c.name;
    EXPECT_EQ(c.slept_us, os_->slept_us()) << c.name;
    if (c.result == 0) {
      EXPECT_EQ(8u, ports) << c.name;
    }
  }
}

// A lock that another process holds cannot be taken.
TEST_F(EmulatedWorldTest, LockHeldElsewhere) {
  json c = Controllers(json::object());
  c[0]["lock"] = {{"pid", -1}};
  Start({{"controllers", c}});
  KQ_ObjectId id = Controller(0);
  EXPECT_EQ(-1, driver_lock(nullptr, id.lo(), id.hi(), kDriverLockTimeout));
  EXPECT_STREQ("(0x06:0x1002): Already locked", last_error().text);
  id = Controller(1);
  EXPECT_EQ(0, driver_lock(nullptr, id.lo(), id.hi(), kDriverLockTimeout));
  EXPECT_EQ(0, driver_unlock(nullptr, id.lo(), id.hi()));
}

}  // namespace
