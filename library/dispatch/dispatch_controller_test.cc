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
#include "library/dispatch/dispatch_controller.h"
#include "library/dispatch/family_world_fixture.h"
#include "library/os/library_context.h"

namespace {

const uint32_t kInfo = 0x402, kSettings = 0x403, kTasks = 0x840C, kSlot0 = 0x8410;

std::vector<uint8_t> BytesOf(const std::string& s) {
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

class ControllerOps : public FamilyWorld {
 protected:
  void SetUp() override {
    FamilyWorld::SetUp();
    // The same controller on both families: R3xx with 8 ports, 5 drives and
    // 2 units, the R100 with 4 ports, 3 drives and 1 unit.
    for (uint32_t host = kR100; host <= kArch9; ++host) {
      EmuController& c = Emu(host);
      c.identity.model = " KQ-9000-4LP\t";
      c.identity.serial = "SER0001  ";
      c.identity.pcb = "Rev 3";
      c.identity.achip = "A1";
      c.identity.pchip = "P2";
      c.identity.firmware = "FE9X 4.06";
      c.identity.bios = "BE9X 4.08";
      c.identity.boot_loader = "\nBL9X 4.0";
      c.identity.memory = 0x08000000;  // 128 MB
      const bool r100 = host == kR100;
      c.port_count = r100 ? 4 : 8;
      for (int port = 0; port < (r100 ? 3 : 5); ++port) {
        EmuDrive d;
        d.port = port;
        c.drives.push_back(d);
      }
      for (int unit = 0; unit < (r100 ? 1 : 2); ++unit) {
        EmuUnit u;
        u.number = unit;
        c.units.push_back(u);
      }
    }
    SetAll(kTasks, 5, {220});
    SetAll(kTasks, 6, {120});
    SetParam(kR100, 0x405, 3, {16});
    SetParam(kR100, 0x405, 4, {25});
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
  // `size` bytes at `at` of the last request sent with this opcode.
  std::vector<uint8_t> SentValue(uint8_t opcode, size_t at, size_t size) const {
    for (auto r = requests_.rbegin(); r != requests_.rend(); ++r) {
      const size_t head = r->control == 0x1F ? 512 : 640;
      if (r->sent.size() >= at + size && r->sent[head] == opcode)
        return std::vector<uint8_t>(r->sent.begin() + static_cast<long>(at),
                                    r->sent.begin() + static_cast<long>(at + size));
    }
    return {};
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
  FailParam(kR300, kSlot0 + 4, 4, 0x10C);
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
  SetParam(kR100, 0x405, 4, {20});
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
    world_.faults.firmware_errors.clear();
    FailEverywhere(r.table, r.param, 0x10C);
    uint32_t host = r.param == 39 || r.param == 11 || r.param == 42 ? kR400 : kR300;
    std::string value;
    clear_last_error();
    EXPECT_EQ(-1, r.call(Lo(host), &value)) << r.name;
    EXPECT_EQ(0x10Cu, ControllerCode()) << r.name;
    EXPECT_TRUE(value == "99" || value == std::string(63, '#')) << r.name << ": " << value;
  }
}

TEST_F(ControllerOps, R100FailedReadIsReported) {
  FailParam(kR100, 0x403, 3, 0x16C1);
  uint32_t ports = 5;
  EXPECT_EQ(-1, get_controller_port_count(Lo(kR100), Hi(), &ports));
  EXPECT_EQ(0x16C1u, ControllerCode());
  EXPECT_EQ(std::string("(0x0E:0x16C1): Parameter index does not exist"), last_error().text);
}

TEST_F(ControllerOps, SerialNumberWriteIsBounded) {
  // A short text is sent zero padded, a long one cut at 20 characters.
  ASSERT_EQ(0, set_controller_serial_number(Lo(kR300), Hi(), "NEW1"));
  std::vector<uint8_t> expected = BytesOf("NEW1");
  expected.resize(20, 0);
  EXPECT_EQ(expected, SentValue(0x53, 1536 + 8, 20));
  EXPECT_EQ("NEW1", Emu(kR300).identity.serial);
  ASSERT_EQ(0, set_controller_serial_number(Lo(kR100), Hi(), "ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
  EXPECT_EQ(BytesOf("ABCDEFGHIJKLMNOPQRST"), SentValue(0x53, 1024 + 4, 20));
  EXPECT_EQ("ABCDEFGHIJKLMNOPQRST", Emu(kR100).identity.serial);
}

// Which families an operation reaches, refuses (0x02) or drops silently.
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
  const FamilyOp ops[] = {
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
  for (uint32_t host = kR300; host <= kArch9; ++host) {
    Emu(host).bbu.present = true;  // with its battery
    Emu(host).identity.features = "0000000000000000";
  }
  SetAll(kSettings, 37, {1});
  ExpectAnswers(ops);
}

TEST_F(ControllerOps, PhyOperationsCheckTheKindFirst) {
  // A port ID on the R100 still gets 0x78, without the family being asked.
  uint8_t speed = 0;
  uint32_t port_lo = 0x00FF0003u | (kR100 << 8);
  EXPECT_EQ(-1, get_phy_link_speed(port_lo, Hi(), &speed));
  EXPECT_EQ(0x78u, LibraryCode());
  uint32_t phy_lo = 0xFF02000Eu | (kR400 << 8);  // phy 2
  EmuPhy phy;
  phy.number = 2;
  phy.speed = 2;
  Emu(kR400).phys.push_back(phy);
  ASSERT_EQ(0, get_phy_link_speed(phy_lo, Hi(), &speed));
  EXPECT_EQ(2, speed);
}

TEST_F(ControllerOps, DriveTemperatureKeepsItsSign) {
  uint32_t drive_lo = 0xFF050003u | (kR355 << 8);  // port 5
  EmuDrive d;
  d.port = 5;
  d.temperature = -10;
  Emu(kR355).drives.push_back(d);
  int32_t degrees = 0;
  ASSERT_EQ(0, get_drive_temperature(drive_lo, Hi(), &degrees));
  EXPECT_EQ(-10, degrees);
}

TEST_F(ControllerOps, DriverVersion) {
  // R100: the proc file's second line, else the stats file, else 0x0C.
  EmuController& r100 = Emu(kR100);
  char text[128];
  r100.stats = "dv-xxxx Driver version: 1.02.00.004\n";
  world_.system.missing = {"/proc/scsi/dv-xxxx/0"};
  ASSERT_EQ(0, get_driver_version(Lo(kR100), Hi(), text));
  EXPECT_STREQ("1.02.00.004", text);
  // The proc file's lines: the model's, then "Driver version: <version>".
  world_.system.missing.clear();
  r100.driver_version = "1.02.00.007";
  ASSERT_EQ(0, get_driver_version(Lo(kR100), Hi(), text));
  EXPECT_STREQ("1.02.00.007", text);
  r100.driver_version = "";  // a second line without a version
  EXPECT_EQ(-1, get_driver_version(Lo(kR100), Hi(), text));
  EXPECT_EQ(0x0Cu, LibraryCode());
  world_.system.missing = {"/proc/scsi/dv-xxxx/0", "/sys/class/scsi_host/host0/stats"};
  EXPECT_EQ(-1, get_driver_version(Lo(kR100), Hi(), text));
  EXPECT_EQ(0x0Cu, LibraryCode());

  // R300: the record's first 32 bytes, cut when they hold no terminator.
  Emu(kR300).driver_version = "2.26.02.012";
  ASSERT_EQ(0, get_driver_version(Lo(kR300), Hi(), text));
  EXPECT_STREQ("2.26.02.012", text);
  Emu(kR400).driver_version = std::string(128, 'v');
  ASSERT_EQ(0, get_driver_version(Lo(kR400), Hi(), text));
  EXPECT_EQ(std::string(31, 'v'), text);
}

TEST_F(ControllerOps, ActiveDrivesSkipUnitsThatCannotBeListed) {
  // No units: 0. A unit whose configuration cannot be read adds nothing.
  Emu(kR300).units.clear();
  uint32_t count = 9;
  ASSERT_EQ(0, get_controller_active_drive_count(Lo(kR300), Hi(), &count));
  EXPECT_EQ(0u, count);
  EmuUnit unit0;
  Emu(kR300).units.push_back(unit0);
  FailParam(kR300, 0x300, -1u, 0x10C);
  count = 9;
  ASSERT_EQ(0, get_controller_active_drive_count(Lo(kR300), Hi(), &count));
  EXPECT_EQ(0u, count);
  EXPECT_EQ(-1, get_controller_active_drive_count(Lo(kR100), Hi(), &count));
  EXPECT_EQ(0x02u, LibraryCode());
  EXPECT_EQ(-1, get_controller_active_drive_count(Lo(kArch9), Hi(), &count));
}

TEST_F(ControllerOps, ConnectionsAreSummedOverTheDrives) {
  // Drives on ports 0 and 2 with 2 and 1 connections; port 1 is empty.
  std::vector<EmuDrive>& drives = Emu(kR355).drives;
  drives.clear();
  for (int port : {0, 2}) {
    EmuDrive d;
    d.port = port;
    d.status = 0x81;
    d.connections = port == 0 ? 2 : 1;
    drives.push_back(d);
  }
  uint32_t count = 9;
  ASSERT_EQ(0, get_controller_connection_count(Lo(kR355), Hi(), &count));
  EXPECT_EQ(3u, count);
  EXPECT_EQ(-1, get_controller_connection_count(Lo(kR100), Hi(), &count));
  EXPECT_EQ(0x02u, LibraryCode());
}

// The value command reaches a family-9 controller only, with the caller's
// word; every other family is refused before anything is sent.
TEST_F(ControllerOps, ValueCommandIsFamily9s) {
  KQ_LibraryContext* context = library_context();
  ASSERT_EQ(0, dispatch_send_controller_value_command(context, Lo(kArch9), Hi(), 0xA1B2C3D4));
  ASSERT_EQ(1u, requests_.size());
  const SeenRequest& r = requests_[0];
  EXPECT_EQ(0x108u, r.control);
  const uint8_t* p = r.packet();
  EXPECT_EQ(0x1F, p[0]);
  EXPECT_EQ(5, p[1]);
  EXPECT_EQ(0x2F, p[6]);
  EXPECT_EQ(1u, emu_bytes::Get32(p, 12));
  EXPECT_EQ(0xA1B2C3D4u, emu_bytes::Get32(p, 16));
  EXPECT_EQ(0u, r.length());
  for (uint32_t host : {kR100, kR300, kR355, kR400, kMissing}) {
    record_library_error(0x55);
    requests_.clear();
    EXPECT_EQ(-1, dispatch_send_controller_value_command(context, Lo(host), Hi(), 1)) << host;
    EXPECT_EQ(host == kMissing ? 0x55u : 0x02u, LibraryCode()) << host;
    EXPECT_TRUE(requests_.empty()) << host;
  }
}

}  // namespace
