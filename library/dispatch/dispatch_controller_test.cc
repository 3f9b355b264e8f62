// The controller operations through their public entries on a world of
// one controller per family.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "library/api/api_bbu.h"
#include "library/api/api_controller.h"
#include "library/api/api_events.h"
#include "library/api/api_limits.h"
#include "library/dispatch/controller_test_world.h"

namespace {

const uint32_t kInfo = 0x402, kSettings = 0x403, kTasks = 0x840C, kSlot0 = 0x8410;

std::vector<uint8_t> Bytes(const std::string& s) {
  return std::vector<uint8_t>(s.begin(), s.end());
}

// One read through a public entry, its result turned into text.
struct Read {
  const char* name;
  uint32_t table;  // R300 parameter it reads (for injected failures)
  uint32_t param;
  std::function<int(uint32_t lo, std::string* value)> call;
};

template <class T>
std::function<int(uint32_t, std::string*)> Num(int (*fn)(uint32_t, uint32_t, T*)) {
  return [fn](uint32_t lo, std::string* value) {
    T out = T(99);
    int rc = fn(lo, 0xFFFFFFFF, &out);
    *value = std::to_string(static_cast<long long>(out));
    return rc;
  };
}

std::function<int(uint32_t, std::string*)> Txt(int (*fn)(uint32_t, uint32_t, char*)) {
  return [fn](uint32_t lo, std::string* value) {
    char out[64];
    std::memset(out, '#', sizeof out);
    out[63] = '\0';
    int rc = fn(lo, 0xFFFFFFFF, out);
    *value = out;
    return rc;
  };
}

class ControllerOps : public ControllerWorld {
 protected:
  void SetUp() override {
    ControllerWorld::SetUp();
    // The same controller on both families, as each keeps it.
    const std::pair<uint32_t, std::string> texts[] = {
        {8, " KQ-9000-4LP\t"}, {9, "SER0001  "}, {5, "Rev 3"},     {6, "A1"}, {7, "P2"},
        {3, "FE9X 4.06"},      {4, "BE9X 4.08"}, {2, "\nBL9X 4.0"}};
    for (const auto& t : texts) {
      SetAll(kInfo, t.first, Bytes(t.second));
      r100.Set(kInfo, t.first, Bytes(t.second));
    }
    SetAll(kInfo, 10, {0, 0, 0, 8});  // 128 MB
    r100.Set(kInfo, 10, {0, 0, 0, 8});
    SetAll(kSettings, 3, {8});
    r100.Set(kSettings, 3, {4});
    SetAll(2, 2, {5, 0});
    r100.Set(2, 2, {3, 0});
    SetAll(3, 2, {2, 0});
    r100.Set(3, 2, {1, 0});
    SetAll(kTasks, 5, {220});
    SetAll(kTasks, 6, {120});
    r100.Set(0x405, 3, {16});
    r100.Set(0x405, 4, {25});
    SetAll(kTasks, 9, {3, 0});
    SetAll(kTasks, 8, {0x34, 0x12});
    SetAll(kTasks, 11, {1, 2, 3, 4});
    SetAll(kSettings, 7, {2});
    SetAll(kSettings, 8, {6});
    SetAll(kSettings, 28, {0xFF});
    SetAll(kSettings, 42, {9});
    SetAll(kSettings, 39, {32, 0});
    SetAll(kSettings, 40, {16, 0});
    SetAll(kSettings, 41, {24, 0});
    for (uint32_t slot = 0; slot < 7; ++slot) {
      SetAll(kSlot0 + slot, 2, {static_cast<uint8_t>(slot), 0});
      SetAll(kSlot0 + slot, 3, {static_cast<uint8_t>(10 + slot), 0, 60, 0});
      SetAll(kSlot0 + slot, 4, {static_cast<uint8_t>(20 + slot), 0, 120, 0});
    }
  }
};

TEST_F(ControllerOps, AttributesPerFamily) {
  const Read reads[] = {
      {"model", kInfo, 8, Txt(get_controller_model)},
      {"serial", kInfo, 9, Txt(get_controller_serial_number)},
      {"pcb", kInfo, 5, Txt(get_controller_pcb_version)},
      {"achip", kInfo, 6, Txt(get_controller_achip_version)},
      {"pchip", kInfo, 7, Txt(get_controller_pchip_version)},
      {"firmware", kInfo, 3, Txt(get_controller_firmware_version)},
      {"bios", kInfo, 4, Txt(get_controller_bios_version)},
      {"boot loader", kInfo, 2, Txt(get_controller_boot_loader_version)},
      {"memory", kInfo, 10, Num(get_controller_memory_size)},
      {"ports", kSettings, 3, Num(get_controller_port_count)},
      {"drives", 2, 2, Num(get_controller_drive_count)},
      {"units", 3, 2, Num(get_controller_unit_count)},
      {"rebuild rate", kTasks, 5, Num(get_controller_rebuild_rate)},
      {"verify rate", kTasks, 6, Num(get_controller_verify_rate)},
      {"max units", kSettings, 39, Num(get_controller_max_units_supported)},
  };
  // family 3, family 4 (and 6), family 8
  const char* expected[][3] = {
      {"KQ-9000-4LP", "KQ-9000-4LP", "KQ-9000-4LP"},
      {"SER0001", "SER0001", "SER0001"},
      {"Rev 3", "Rev 3", "Rev 3"},
      {"A1", "A1", "A1"},
      {"P2", "P2", "P2"},
      {"FE9X 4.06", "FE9X 4.06", "FE9X 4.06"},
      {"BE9X 4.08", "BE9X 4.08", "BE9X 4.08"},
      {"BL9X 4.0", "BL9X 4.0", "BL9X 4.0"},
      {"134217728", "134217728", "134217728"},
      {"4", "8", "8"},
      {"3", "5", "5"},
      {"1", "2", "2"},
      {"3", "1", "1"},
      {"3", "3", "3"},
      {"4", "8", "32"},
  };
  const uint32_t hosts[] = {kR100, kR300, kR400};
  for (size_t i = 0; i < sizeof reads / sizeof reads[0]; ++i) {
    for (int h = 0; h < 3; ++h) {
      std::string value;
      EXPECT_EQ(0, reads[i].call(Lo(hosts[h]), &value)) << reads[i].name << " host " << hosts[h];
      EXPECT_EQ(expected[i][h], value) << reads[i].name << " host " << hosts[h];
    }
    std::string value;
    EXPECT_EQ(0, reads[i].call(Lo(kR355), &value)) << reads[i].name;
    EXPECT_EQ(expected[i][1], value) << reads[i].name << " family 6";
  }
}

TEST_F(ControllerOps, SchedulesAndSettings) {
  for (uint32_t host : {kR300, kR355, kR400}) {
    KQ_ScheduleTable table;
    std::memset(&table, 0xEE, sizeof table);
    ASSERT_EQ(0, get_controller_schedule_table(Lo(host), Hi(), &table));
    for (int slot = 0; slot < 7; ++slot) {
      EXPECT_EQ(slot, table.slots[slot].selftestStart);
      EXPECT_EQ(10 + slot, table.slots[slot].rebuildStart);
      EXPECT_EQ(60, table.slots[slot].rebuildDuration);
      EXPECT_EQ(20 + slot, table.slots[slot].verifyStart);
      EXPECT_EQ(120, table.slots[slot].verifyDuration);
    }
    uint16_t start = 0, duration = 0;
    ASSERT_EQ(0, get_controller_verify_task(Lo(host), Hi(), 0x10003, &start, &duration));
    EXPECT_EQ(23, start);  // slot narrowed to 16 bits
    EXPECT_EQ(120, duration);
    uint16_t flags = 0;
    ASSERT_EQ(0, get_controller_selftest_flags(Lo(host), Hi(), &flags));
    EXPECT_EQ(3, flags);
    uint32_t n = 0;
    ASSERT_EQ(0, get_controller_spinups_allowed(Lo(host), Hi(), &n));
    EXPECT_EQ(2u, n);
    ASSERT_EQ(0, get_controller_stagger_time(Lo(host), Hi(), &n));
    EXPECT_EQ(6u, n);
    uint8_t policy = 0;
    ASSERT_EQ(0, get_controller_auto_rebuild_policy(Lo(host), Hi(), &policy));
    EXPECT_EQ(0xFF, policy);
  }
}

TEST_F(ControllerOps, ScheduleTableIsAllOrNothing) {
  r3xx.failing[{kSlot0 + 4, 4}] = 0x10C;
  KQ_ScheduleTable table;
  std::memset(&table, 0xEE, sizeof table);
  EXPECT_EQ(-1, get_controller_schedule_table(Lo(kR300), Hi(), &table));
  for (size_t i = 0; i < sizeof table; ++i)
    ASSERT_EQ(0xEE, reinterpret_cast<uint8_t*>(&table)[i]) << i;
}

TEST_F(ControllerOps, RateBytes) {
  const std::pair<uint8_t, int32_t> cases[] = {{220, 1}, {170, 2}, {120, 3}, {70, 4},  {20, 5},
                                               {21, 4},  {219, 1}, {0, 5},   {255, 0}, {221, 0}};
  for (const auto& c : cases) {
    SetAll(kTasks, 5, {c.first});
    int32_t rate = 7;
    ASSERT_EQ(0, get_controller_rebuild_rate(Lo(kR300), Hi(), &rate));
    EXPECT_EQ(c.second, rate) << int(c.first);
  }
  // The R100 keeps one pair for both tasks; an unknown second byte is -1.
  r100.Set(0x405, 4, {20});
  int32_t rate = 7;
  ASSERT_EQ(0, get_controller_verify_rate(Lo(kR100), Hi(), &rate));
  EXPECT_EQ(-1, rate);
}

TEST_F(ControllerOps, FailedReadsLeaveTheOutput) {
  // One read at a time fails in the firmware on family 4.
  const Read reads[] = {
      {"model", kInfo, 8, Txt(get_controller_model)},
      {"firmware", kInfo, 3, Txt(get_controller_firmware_version)},
      {"memory", kInfo, 10, Num(get_controller_memory_size)},
      {"ports", kSettings, 3, Num(get_controller_port_count)},
      {"drives", 2, 2, Num(get_controller_drive_count)},
      {"rebuild rate", kTasks, 5, Num(get_controller_rebuild_rate)},
      {"verify rate", kTasks, 6, Num(get_controller_verify_rate)},
      {"spinups", kSettings, 7, Num(get_controller_spinups_allowed)},
      {"stagger", kSettings, 8, Num(get_controller_stagger_time)},
      {"self-test flags", kTasks, 9, Num(get_controller_selftest_flags)},
      {"task param 11", kTasks, 11, Num(get_controller_task_param11)},
      {"setting 42", kSettings, 42, Num(get_controller_setting42)},
      {"max units (R400)", kSettings, 39, Num(get_controller_max_units_supported)},
  };
  for (const Read& r : reads) {
    r3xx.failing.clear();
    r3xx.failing[{r.table, r.param}] = 0x10C;
    uint32_t host = r.param == 39 || r.param == 11 || r.param == 42 ? kR400 : kR300;
    std::string value;
    clear_last_error();
    EXPECT_EQ(-1, r.call(Lo(host), &value)) << r.name;
    EXPECT_EQ(0x10Cu, ControllerCode()) << r.name;
    EXPECT_TRUE(value == "99" || value == std::string(63, '#')) << r.name << ": " << value;
  }
}

TEST_F(ControllerOps, R100FailedReadIsReported) {
  r100.failing[{0x403, 3}] = {0xC1, 0x16};
  uint32_t ports = 5;
  EXPECT_EQ(-1, get_controller_port_count(Lo(kR100), Hi(), &ports));
  EXPECT_EQ(0x16C1u, ControllerCode());
  EXPECT_EQ(std::string("(0x0E:0x16C1): Parameter index does not exist"), last_error().text);
}

TEST_F(ControllerOps, SerialNumberWriteIsBounded) {
  // A short text is sent zero padded, a long one cut at 20 characters.
  ASSERT_EQ(0, set_controller_serial_number(Lo(kR300), Hi(), "NEW1"));
  std::vector<uint8_t> expected = Bytes("NEW1");
  expected.resize(20, 0);
  EXPECT_EQ(expected, r3xx.driver.Get(Node(kR300), kInfo, 9));
  ASSERT_EQ(0, set_controller_serial_number(Lo(kR100), Hi(), "ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
  EXPECT_EQ(Bytes("ABCDEFGHIJKLMNOPQRST"), (r100.params[{kInfo, 9}]));
}

// Which families an operation reaches, refuses (0x02) or drops silently.
enum Answer { kGo, kNo, kQuiet };

struct Row {
  const char* name;
  std::function<int(uint32_t lo)> call;
  Answer answers[6];  // families 3, 4, 6, 8, 9, missing
};

TEST_F(ControllerOps, RefusalMatrix) {
  char text[64];
  uint32_t u32 = 0;
  int32_t i32 = 0;
  uint16_t u16 = 0;
  uint8_t u8 = 0;
  uint8_t flags[8] = {};
  KQ_AenRecord record;
  KQ_ScheduleTable table;
  const Answer A[6] = {kGo, kGo, kGo, kGo, kGo, kQuiet};
  const Answer B[6] = {kGo, kGo, kGo, kGo, kQuiet, kQuiet};
  const Answer C[6] = {kNo, kGo, kGo, kGo, kGo, kQuiet};
  const Answer D[6] = {kNo, kGo, kGo, kGo, kQuiet, kQuiet};
  const Answer E[6] = {kNo, kNo, kGo, kGo, kQuiet, kQuiet};
  const Answer F[6] = {kNo, kNo, kNo, kGo, kQuiet, kQuiet};
  const Answer split[6] = {kGo, kGo, kGo, kGo, kQuiet, kQuiet};
  struct Op {
    const char* name;
    std::function<int(uint32_t)> call;
    const Answer* answers;
  };
  const Op ops[] = {
      {"model", [&](uint32_t lo) { return get_controller_model(lo, Hi(), text); }, A},
      {"pcb", [&](uint32_t lo) { return get_controller_pcb_version(lo, Hi(), text); }, A},
      {"achip", [&](uint32_t lo) { return get_controller_achip_version(lo, Hi(), text); }, B},
      {"bios", [&](uint32_t lo) { return get_controller_bios_version(lo, Hi(), text); }, B},
      {"memory", [&](uint32_t lo) { return get_controller_memory_size(lo, Hi(), &u32); }, A},
      {"ports", [&](uint32_t lo) { return get_controller_port_count(lo, Hi(), &u32); }, B},
      {"verify rate", [&](uint32_t lo) { return get_controller_verify_rate(lo, Hi(), &i32); }, B},
      {"self-test flags",
       [&](uint32_t lo) { return get_controller_selftest_flags(lo, Hi(), &u16); }, D},
      {"schedule table",
       [&](uint32_t lo) { return get_controller_schedule_table(lo, Hi(), &table); }, D},
      {"task param 11", [&](uint32_t lo) { return set_controller_task_param11(lo, Hi(), 5); }, E},
      {"setting 42", [&](uint32_t lo) { return get_controller_setting42(lo, Hi(), &u32); }, E},
      {"first event", [&](uint32_t lo) { return get_first_event(lo, Hi(), &record); }, A},
      {"last event", [&](uint32_t lo) { return get_last_event(lo, Hi(), &record); }, C},
      {"previous event", [&](uint32_t lo) { return get_previous_event(lo, Hi(), 3, &record); }, C},
      {"bbu online", [&](uint32_t lo) { return get_bbu_online_state(lo, Hi(), &u32); }, C},
      {"feature flags", [&](uint32_t lo) { return get_controller_feature_flags(lo, Hi(), flags); },
       D},
      {"sata limit", [&](uint32_t lo) { return get_controller_sata_link_limit(lo, Hi(), &u8); }, F},
      {"max units", [&](uint32_t lo) { return get_controller_max_units_supported(lo, Hi(), &u32); },
       split},
      {"serial", [&](uint32_t lo) { return get_controller_serial_number(lo, Hi(), text); }, A},
      {"pchip", [&](uint32_t lo) { return get_controller_pchip_version(lo, Hi(), text); }, A},
      {"firmware", [&](uint32_t lo) { return get_controller_firmware_version(lo, Hi(), text); },
       A},
      {"boot loader",
       [&](uint32_t lo) { return get_controller_boot_loader_version(lo, Hi(), text); }, A},
      {"drive count", [&](uint32_t lo) { return get_controller_drive_count(lo, Hi(), &u32); }, B},
      {"unit count", [&](uint32_t lo) { return get_controller_unit_count(lo, Hi(), &u32); }, B},
      {"rebuild rate", [&](uint32_t lo) { return get_controller_rebuild_rate(lo, Hi(), &i32); },
       B},
      {"task param 8", [&](uint32_t lo) { return get_controller_task_param8(lo, Hi(), &u16); }, D},
      {"rebuild task",
       [&](uint32_t lo) { return get_controller_rebuild_task(lo, Hi(), 1, &u16, &u16); }, D},
      {"verify task",
       [&](uint32_t lo) { return get_controller_verify_task(lo, Hi(), 1, &u16, &u16); }, D},
      {"self-test task",
       [&](uint32_t lo) { return get_controller_selftest_task(lo, Hi(), 1, &u16); }, D},
      {"spinups", [&](uint32_t lo) { return get_controller_spinups_allowed(lo, Hi(), &u32); }, D},
      {"stagger", [&](uint32_t lo) { return get_controller_stagger_time(lo, Hi(), &u32); }, D},
      {"auto rebuild",
       [&](uint32_t lo) { return get_controller_auto_rebuild_policy(lo, Hi(), &u8); }, D},
      {"next event", [&](uint32_t lo) { return get_next_event(lo, Hi(), 3, &record); }, A},
      {"bbu status word", [&](uint32_t lo) { return get_bbu_status_word(lo, Hi(), &u32); }, C},
      {"bbu present", [&](uint32_t lo) { return get_bbu_present(lo, Hi(), &i32); }, C},
      {"bbu battery", [&](uint32_t lo) { return get_bbu_battery_present(lo, Hi(), &i32); }, C},
      {"bbu ready", [&](uint32_t lo) { return get_bbu_ready(lo, Hi(), &i32); }, C},
      {"bbu voltage", [&](uint32_t lo) { return get_bbu_voltage_status(lo, Hi(), &i32); }, C},
      {"bbu temperature",
       [&](uint32_t lo) { return get_bbu_temperature_status(lo, Hi(), &i32); }, C},
      {"bbu bit 11", [&](uint32_t lo) { return get_bbu_status_bit11(lo, Hi(), &i32); }, C},
      {"bbu bit 14", [&](uint32_t lo) { return get_bbu_status_bit14(lo, Hi(), &i32); }, C},
      {"bbu serial", [&](uint32_t lo) { return get_bbu_serial_number(lo, Hi(), text); }, C},
      {"bbu firmware", [&](uint32_t lo) { return get_bbu_firmware_version(lo, Hi(), text); }, C},
      {"bbu boot loader",
       [&](uint32_t lo) { return get_bbu_boot_loader_version(lo, Hi(), text); }, C},
      {"bbu pcb", [&](uint32_t lo) { return get_bbu_pcb_revision(lo, Hi(), &u32); }, C},
      {"bbu parameter 7", [&](uint32_t lo) { return get_bbu_parameter7_text(lo, Hi(), text); }, C},
      {"bbu install date", [&](uint32_t lo) { return get_bbu_install_date(lo, Hi(), text); }, C},
      {"bbu last test",
       [&](uint32_t lo) { return get_bbu_last_capacity_test_date(lo, Hi(), text); }, C},
      {"bbu hours", [&](uint32_t lo) { return get_bbu_backup_capacity(lo, Hi(), &u32); }, C},
      {"bbu parameter 11", [&](uint32_t lo) { return get_bbu_parameter11(lo, Hi(), &u32); }, C},
      {"bbu status", [&](uint32_t lo) { return get_bbu_status(lo, Hi(), &i32); }, C},
  };
  SetAll(0x8006, 64, {1});
  SetAll(0x8006, 2, {0, 0, 0, 0xC0});  // unit and battery present
  for (uint32_t param : {3u, 4u, 5u, 6u, 7u, 8u, 9u, 10u, 11u, 65u}) SetAll(0x8006, param, {1});
  SetAll(kInfo, 21, std::vector<uint8_t>(8, 0));
  SetAll(kSettings, 37, {1});
  const uint32_t hosts[6] = {kR100, kR300, kR355, kR400, kArch9, kMissing};
  for (const Op& op : ops) {
    for (int f = 0; f < 6; ++f) {
      record_library_error(0x55);  // a stale error, to see whether it stays
      int rc = op.call(Lo(hosts[f]));
      switch (op.answers[f]) {
        case kGo:
          EXPECT_EQ(0, rc) << op.name << " host " << hosts[f] << ": " << last_error().text;
          break;
        case kNo:
          EXPECT_EQ(-1, rc) << op.name << " host " << hosts[f];
          EXPECT_EQ(0x02u, LibraryCode()) << op.name << " host " << hosts[f];
          break;
        case kQuiet:
          EXPECT_EQ(-1, rc) << op.name << " host " << hosts[f];
          EXPECT_EQ(0x55u, LibraryCode()) << op.name << " host " << hosts[f];
          break;
      }
    }
  }
}

TEST_F(ControllerOps, PhyOperationsCheckTheKindFirst) {
  // A port ID on the R100 still gets 0x78, without the family being asked.
  uint8_t speed = 0;
  uint32_t port_lo = 0x00FF0003u | (kR100 << 8);
  EXPECT_EQ(-1, get_phy_link_speed(port_lo, Hi(), &speed));
  EXPECT_EQ(0x78u, LibraryCode());
  uint32_t phy_lo = 0xFF02000Eu | (kR400 << 8);  // phy 2
  r3xx.driver.Set(Node(kR400), 0x82, 3, {2});
  ASSERT_EQ(0, get_phy_link_speed(phy_lo, Hi(), &speed));
  EXPECT_EQ(2, speed);
}

TEST_F(ControllerOps, DriveTemperatureKeepsItsSign) {
  uint32_t drive_lo = 0xFF050003u | (kR355 << 8);  // port 5
  r3xx.driver.Set(Node(kR355), 0x205, 22, {0xF6, 0xFF});
  int32_t degrees = 0;
  ASSERT_EQ(0, get_drive_temperature(drive_lo, Hi(), &degrees));
  EXPECT_EQ(-10, degrees);
}

TEST_F(ControllerOps, DriverVersion) {
  // R100: the proc file's second line, else the stats file, else 0x0C.
  FakePlatform& os = fixture_.os;
  char text[128];
  os.files["/sys/class/scsi_host/host0/stats"] = "dv-xxxx Driver version: 1.02.00.004\n";
  ASSERT_EQ(0, get_driver_version(Lo(kR100), Hi(), text));
  EXPECT_STREQ("1.02.00.004", text);
  os.files["/proc/scsi/dv-xxxx/0"] = "any first line\nDriver version: 1.02.00.007\n";
  ASSERT_EQ(0, get_driver_version(Lo(kR100), Hi(), text));
  EXPECT_STREQ("1.02.00.007", text);
  os.files["/proc/scsi/dv-xxxx/0"] = "first line\nVersion 3\n";
  EXPECT_EQ(-1, get_driver_version(Lo(kR100), Hi(), text));
  EXPECT_EQ(0x0Cu, LibraryCode());
  os.files.erase("/proc/scsi/dv-xxxx/0");
  os.files.erase("/sys/class/scsi_host/host0/stats");
  EXPECT_EQ(-1, get_driver_version(Lo(kR100), Hi(), text));
  EXPECT_EQ(0x0Cu, LibraryCode());

  // R300: the record's first 32 bytes, cut when they hold no terminator.
  r3xx.compat[Node(kR300)] = Bytes("2.26.02.012");
  r3xx.compat[Node(kR300)].resize(128, 0);
  ASSERT_EQ(0, get_driver_version(Lo(kR300), Hi(), text));
  EXPECT_STREQ("2.26.02.012", text);
  r3xx.compat[Node(kR400)] = std::vector<uint8_t>(128, 'v');
  ASSERT_EQ(0, get_driver_version(Lo(kR400), Hi(), text));
  EXPECT_EQ(std::string(31, 'v'), text);
}

TEST_F(ControllerOps, ActiveDrivesSkipUnitsThatCannotBeListed) {
  // No units: 0. A unit whose configuration cannot be read adds nothing.
  SetAll(3, 3, std::vector<uint8_t>(32, 0));
  uint32_t count = 9;
  ASSERT_EQ(0, get_controller_active_drive_count(Lo(kR300), Hi(), &count));
  EXPECT_EQ(0u, count);
  std::vector<uint8_t> present(32, 0);
  present[0] = 1;
  SetAll(3, 3, present);
  count = 9;
  ASSERT_EQ(0, get_controller_active_drive_count(Lo(kR300), Hi(), &count));
  EXPECT_EQ(0u, count);
  EXPECT_EQ(-1, get_controller_active_drive_count(Lo(kR100), Hi(), &count));
  EXPECT_EQ(0x02u, LibraryCode());
  EXPECT_EQ(-1, get_controller_active_drive_count(Lo(kArch9), Hi(), &count));
}

TEST_F(ControllerOps, ConnectionsAreSummedOverTheDrives) {
  // Drives on ports 0 and 2 with 2 and 1 connections; port 1 is empty.
  std::vector<uint8_t> map(128, 0);
  map[0] = 0x81;
  map[2] = 0x81;
  r3xx.driver.Set(Node(kR355), 2, 3, map);
  r3xx.driver.Set(Node(kR355), 0x200, 26, {2});
  r3xx.driver.Set(Node(kR355), 0x202, 26, {1});
  uint32_t count = 9;
  ASSERT_EQ(0, get_controller_connection_count(Lo(kR355), Hi(), &count));
  EXPECT_EQ(3u, count);
  EXPECT_EQ(-1, get_controller_connection_count(Lo(kR100), Hi(), &count));
  EXPECT_EQ(0x02u, LibraryCode());
}

}  // namespace
