// The read cache of one command line on the example world: repeated reads
// are answered from memory, and no answer outlives a change.
#include "library/os/read_cache.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>

#include "library/api/api_bbu.h"
#include "library/api/api_controller.h"
#include "library/api/api_enclosures.h"
#include "library/api/api_units.h"
#include "library/api/object_id_codec.h"
#include "library/backend/r300/param_access.h"
#include "library/messages/last_error.h"
#include "library/os/driver_transport.h"
#include "sim/emulated_world_fixture.h"
#include "sim/example_world.h"

namespace {

// Hosts of the example world.
constexpr int kR300 = 0;
constexpr int kR355 = 1;
constexpr int kR369 = 2;
constexpr int kR100 = 3;

class ReadCacheTest : public EmulatedWorldFixture {
 protected:
  void SetUp() override {
    world_ = MakeExampleWorld();
    Install();
    // Tests of this file run side by side in their own processes: one file each.
    trace_ = ::testing::TempDir() + "read_cache_trace_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
             std::to_string(getpid()) + ".txt";
    std::remove(trace_.c_str());
    std::string err;
    ASSERT_TRUE(os_->TraceTo(trace_, &err)) << err;
    read_cache().Start();
  }
  void TearDown() override {
    read_cache().Stop();
    EmulatedWorldFixture::TearDown();
    std::remove(trace_.c_str());
  }
  // Driver requests the emulator has seen so far.
  int Requests() {
    std::ifstream in(trace_);
    int lines = 0;
    for (std::string line; std::getline(in, line);) ++lines;
    return lines;
  }
  static KQ_ObjectId Controller(int host) {
    KQ_ObjectId id = KQ_ObjectId::Empty();
    make_controller_id(static_cast<uint32_t>(host), &id);
    return id;
  }
  static KQ_ObjectId Unit(int host, int unit) {
    KQ_ObjectId id = KQ_ObjectId::Empty();
    make_unit_id(static_cast<uint32_t>(host), 0xFF,
                 static_cast<uint32_t>(unit), 0xFF, 0xFF, &id);
    return id;
  }
  EmuController& Emu(int host) { return *world_.Controller(host); }
  // Fan `n` of the controller's first enclosure.
  static KQ_ObjectId Fan(int host, uint32_t n) {
    const KQ_ObjectId c = Controller(host);
    KQ_ShortIdList list;
    KQ_ObjectId fan = KQ_ObjectId::Empty();
    EXPECT_EQ(0, get_enclosure_list(c.lo(), c.hi(), &list));
    EXPECT_EQ(0, make_fan_id(list.ids[0].lo(), list.ids[0].hi(), n, &fan));
    return fan;
  }

  std::string trace_;
};

// The same read twice in a line reaches the firmware once; a read of
// another size, another controller or after Stop() goes out again.
TEST_F(ReadCacheTest, RepeatsAreAnsweredFromMemory) {
  const KQ_ObjectId c = Controller(kR300);
  uint32_t ports = 0;
  ASSERT_EQ(0, get_param(nullptr, c.lo(), c.hi(), &ports, sizeof ports,
                         kTableSettings, 3, 1));
  const int first = Requests();
  ASSERT_EQ(0, get_param(nullptr, c.lo(), c.hi(), &ports, sizeof ports,
                         kTableSettings, 3, 1));
  EXPECT_EQ(first, Requests());
  EXPECT_EQ(static_cast<uint32_t>(Emu(kR300).port_count), ports);

  // A text read twice: the same text, from the firmware once.
  char model[64];
  ASSERT_EQ(0, get_controller_model(c.lo(), c.hi(), model));
  const int after_model = Requests();
  char again[64];
  ASSERT_EQ(0, get_controller_model(c.lo(), c.hi(), again));
  EXPECT_STREQ(model, again);
  EXPECT_EQ(after_model, Requests());

  const KQ_ObjectId other = Controller(kR355);
  ASSERT_EQ(0, get_param(nullptr, other.lo(), other.hi(), &ports,
                         sizeof ports, kTableSettings, 3, 1));
  EXPECT_EQ(after_model + 1, Requests());

  read_cache().Stop();
  ASSERT_EQ(0, get_param(nullptr, c.lo(), c.hi(), &ports, sizeof ports,
                         kTableSettings, 3, 1));
  ASSERT_EQ(0, get_param(nullptr, c.lo(), c.hi(), &ports, sizeof ports,
                         kTableSettings, 3, 1));
  EXPECT_EQ(after_model + 3, Requests());
}

// Elements of one enclosure read in one line share its pages: the SES
// status page (and the SAF-TE buffers) reach the firmware once.
TEST_F(ReadCacheTest, EnclosurePagesAreReadOncePerLine) {
  for (int host : {kR369, kR355}) {
    SCOPED_TRACE(host);
    const KQ_ObjectId fan0 = Fan(host, 0), fan1 = Fan(host, 1);
    int32_t status = -1;
    ASSERT_EQ(0, get_fan_status(fan0.lo(), fan0.hi(), &status));
    const int first = Requests();
    ASSERT_EQ(0, get_fan_status(fan1.lo(), fan1.hi(), &status));
    ASSERT_EQ(0, get_fan_status(fan0.lo(), fan0.hi(), &status));
    EXPECT_EQ(first, Requests());
  }
}

// The identify check of an SES element sets it, reads it back and puts it
// back: the page it read first stands again afterwards, so the next
// element reads from memory, while a real change still forgets it.
TEST_F(ReadCacheTest, AnIdentifyCheckLeavesThePageKnown) {
  const KQ_ObjectId fan0 = Fan(kR369, 0), fan1 = Fan(kR369, 1);
  int32_t status = -1, supported = -1;
  ASSERT_EQ(0, get_fan_status(fan0.lo(), fan0.hi(), &status));
  ASSERT_EQ(0, get_identify_support(fan0.lo(), fan0.hi(), &supported));
  EXPECT_EQ(1, supported);
  const int checked = Requests();
  ASSERT_EQ(0, get_fan_status(fan1.lo(), fan1.hi(), &status));
  ASSERT_EQ(0, get_fan_status(fan0.lo(), fan0.hi(), &status));
  EXPECT_EQ(checked, Requests());
  // The page known before the set says off: it must not answer now.
  ASSERT_EQ(0, set_fan_identify(fan1.lo(), fan1.hi(), 1));
  uint8_t on = 0;
  ASSERT_EQ(0, get_fan_identify(fan1.lo(), fan1.hi(), &on));
  EXPECT_EQ(1, on);
}

// A failed read is not remembered: asked again, it fails again at the
// firmware, with the firmware's error.
TEST_F(ReadCacheTest, FailuresAreNotRemembered) {
  const KQ_ObjectId c = Controller(kR300);
  uint32_t value = 0;
  EXPECT_EQ(-1, get_param(nullptr, c.lo(), c.hi(), &value, sizeof value,
                          kTableSettings, 99, 1));
  const int first = Requests();
  clear_last_error();
  EXPECT_EQ(-1, get_param(nullptr, c.lo(), c.hi(), &value, sizeof value,
                          kTableSettings, 99, 1));
  EXPECT_EQ(first + 1, Requests());
  EXPECT_EQ(0x10Cu, last_error().controller_code);
}

// Each family of change, run between two reads of one line: the second
// read reaches the firmware and sees what the firmware holds now. The
// world is also changed behind the library's back before the change, so
// that a remembered answer could not pass for a fresh one.
struct ChangeCase {
  const char* name;
  int host;
  // Reads the datum the change is about.
  std::function<std::string()> read;
  // Changes the world directly, as the firmware would on its own (for a
  // change that writes no new value itself).
  std::function<void(EmuController&)> behind;
  // The library's change; 0 on success.
  std::function<int()> change;
  const char* before;
  const char* after;
};

class ReadCacheChangeTest : public ReadCacheTest {
 protected:
  void Run(const ChangeCase& k) {
    SCOPED_TRACE(k.name);
    EXPECT_EQ(k.before, k.read());
    if (k.behind) k.behind(Emu(k.host));
    // Nothing changed through the library yet: the line still sees the
    // answer it read, so the cache is really in the way.
    EXPECT_EQ(k.before, k.read());
    const int requests = Requests();
    ASSERT_EQ(0, k.change()) << last_error().os_errno;
    EXPECT_EQ(k.after, k.read());
    EXPECT_GT(Requests(), requests + 1);  // the change and the read
  }
};

// A numeric datum of the object as text, "failed" when it cannot be read.
template <typename T>
std::string Number(int (*get)(uint32_t, uint32_t, T*), const KQ_ObjectId& id) {
  T value{};
  if (get(id.lo(), id.hi(), &value) != 0) return "failed";
  return std::to_string(+value);
}

std::string SerialOf(int host) {
  KQ_ObjectId id = KQ_ObjectId::Empty();
  make_controller_id(static_cast<uint32_t>(host), &id);
  char text[64] = {};
  if (get_controller_serial_number(id.lo(), id.hi(), text) != 0) {
    return "failed";
  }
  return text;
}

TEST_F(ReadCacheChangeTest, EveryChangeEmptiesTheControllersCache) {
  const KQ_ObjectId r300 = Controller(kR300);
  const KQ_ObjectId r355 = Controller(kR355);
  const KQ_ObjectId r100 = Controller(kR100);
  const KQ_ObjectId unit = Unit(kR300, 0);
  const ChangeCase cases[] = {
      {"a controller setting (SET_PARAM)", kR355,
       [r355] { return Number(get_controller_task_param11, r355); }, nullptr,
       [r355] { return set_controller_task_param11(r355.lo(), r355.hi(), 9); },
       "0", "9"},
      {"an R100 setting", kR100, [] { return SerialOf(kR100); }, nullptr,
       [r100] {
         return set_controller_serial_number(r100.lo(), r100.hi(), "NEW1");
       },
       "KQC4200103", "NEW1"},
      {"a unit change", kR300, [unit] { return Number(get_unit_queuing, unit); },
       nullptr, [unit] { return disable_unit_queuing(unit.lo(), unit.hi()); },
       "1", "0"},
      {"a BBU command packet", kR300,
       [r300] { return Number(get_bbu_ready, r300); },
       [](EmuController& c) { c.bbu.ready = false; },
       [r300] { return start_bbu_battery_test(r300.lo(), r300.hi()); }, "8",
       "0"},
      {"a BBU setting", kR300,
       [r300] { return Number(get_bbu_online_state, r300); }, nullptr,
       [r300] { return disable_bbu(r300.lo(), r300.hi()); }, "1", "0"},
      {"an SES control write (SEND DIAGNOSTIC)", kR369,
       [this] { return Number(get_fan_speed_step, Fan(kR369, 0)); }, nullptr,
       [this] {
         const KQ_ObjectId fan = Fan(kR369, 0);
         return set_fan_speed_step(fan.lo(), fan.hi(), 5);
       },
       "3", "5"},
      {"a SAF-TE write (WRITE BUFFER)", kR355,
       [this] { return Number(get_fan_status, Fan(kR355, 1)); },
       [](EmuController& c) { c.enclosures[0].elements[10].status[0] = 2; },  // fan 1 fails
       [this] {
         const KQ_ObjectId fan = Fan(kR355, 1);
         return set_fan_speed_step(fan.lo(), fan.hi(), 7);
       },
       "0", "1"},
      {"the driver lock", kR300, [] { return SerialOf(kR300); },
       [](EmuController& c) { c.identity.serial = "BEHIND"; },
       [r300] {
         const int locked = driver_lock(nullptr, r300.lo(), r300.hi(),
                                        kDriverLockTimeout);
         driver_unlock(nullptr, r300.lo(), r300.hi());
         return locked;
       },
       "KQC4200100", "BEHIND"},
  };
  for (const ChangeCase& k : cases) Run(k);
}

// A change on one controller leaves the other controllers' answers alone.
TEST_F(ReadCacheTest, AChangeForgetsOnlyItsController) {
  EXPECT_EQ("KQC4200100", SerialOf(kR300));
  Emu(kR300).identity.serial = "BEHIND";
  const KQ_ObjectId r355 = Controller(kR355);
  ASSERT_EQ(0, set_controller_task_param11(r355.lo(), r355.hi(), 3));
  const int requests = Requests();
  EXPECT_EQ("KQC4200100", SerialOf(kR300));
  EXPECT_EQ(requests, Requests());
}

}  // namespace
