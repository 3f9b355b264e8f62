// Fuzz target: the library's decoding of firmware answers. The input fills
// the answers of one emulated controller of architecture 6 as odd answers
// (unit descriptor lists and LUN tables, the RAID-6 member places and the
// drives they name, DuraSafe words, battery and drive attribute blocks; an
// empty one is a failed read) and one driver event record; the library then
// reads them through its interface.
#include <cstdint>
#include <cstring>
#include <vector>

#include "library/api/api_bbu.h"
#include "library/api/api_drives.h"
#include "library/api/api_unit_settings.h"
#include "library/api/api_units.h"
#include "library/os/kq_aen_record.h"
#include "library/os/object_id.h"
#include "library/api/object_id_codec.h"
#include "library/backend/r300/r300_events.h"
#include "library/dispatch/dispatch_units.h"
#include "library/os/library_context.h"
#include "library/os/read_cache.h"
#include "sim/example_world.h"
#include "sim/seam_swap_test_support.h"

namespace {

// The answers the input sets, in order: (table, parameter).
const uint32_t kAnswers[][2] = {
    {3, 3},          {0x300, 3},  {0x300, 9},  {0x300, 10}, {0x300, 11}, {0x300, 12},
    {0x300, 13},     {0x300, 16}, {0x300, 24}, {0x300, 25}, {0x301, 9},  {0x301, 11},
    {2, 3},          {0x200, 2},  {0x200, 3},  {0x200, 4},  {0x200, 11}, {0x200, 12},
    {0x200, 14},     {0x8006, 2}, {0x8006, 3}, {0x8006, 4}, {0x8006, 5}, {0x8006, 6},
    {0x8006, 8},     {0x8006, 9}, {0x8006, 10}, {0x8006, 64}, {0x8006, 65},
    {0x300, 21},     {0x300, 22}, {0x300, 23},  {0x200, 17},  {0x200, 18},
};

// Takes a length byte and that many bytes (fewer at the end of the input).
std::vector<uint8_t> Take(const uint8_t** data, size_t* size) {
  if (*size == 0) return {};
  size_t n = **data;
  ++*data;
  --*size;
  if (n > *size) n = *size;
  std::vector<uint8_t> v(*data, *data + n);
  *data += n;
  *size -= n;
  return v;
}

// One controller of architecture 6 with a battery.
World OneController() {
  World w = MakeLargeWorld(0, 0, 0);
  EmuController c;
  c.arch_id = 6;
  c.port_count = 8;
  c.bbu.present = true;
  w.controllers.push_back(c);
  return w;
}

void ReadUnit(const KQ_ObjectId& unit) {
  uint8_t b = 0;
  uint32_t u = 0;
  int32_t i = 0;
  uint64_t blocks = 0;
  KQ_ObjectIdList list;
  get_unit_flags(unit.lo(), unit.hi(), &b);
  get_unit_status(unit.lo(), unit.hi(), &b);
  get_unit_percent_complete(unit.lo(), unit.hi(), &i);
  get_unit_type(unit.lo(), unit.hi(), &u);
  get_unit_capacity(unit.lo(), unit.hi(), &blocks);
  get_unit_initialized(unit.lo(), unit.hi(), &b);
  get_unit_task_running(unit.lo(), unit.hi(), &b);
  get_subunit_count(unit.lo(), unit.hi(), &u);
  get_unit_parity_count(unit.lo(), unit.hi(), &u);
  get_unit_parity_list(unit.lo(), unit.hi(), &list);
  if (get_unit_lun_list(unit.lo(), unit.hi(), &list) == 0) {
    for (int32_t k = 0; k < list.count && k < 8; ++k) {
      get_lun_capacity(list.ids[k].lo(), list.ids[k].hi(), &blocks);
      get_lun_attribute(list.ids[k].lo(), list.ids[k].hi(), &b);
    }
  }
  if (get_subunit_list(unit.lo(), unit.hi(), &list) == 0) {
    for (int32_t k = 0; k < list.count && k < 8; ++k) {
      const KQ_ObjectId sub = list.ids[k];
      get_unit_status(sub.lo(), sub.hi(), &b);
      get_unit_percent_complete(sub.lo(), sub.hi(), &i);
      get_unit_type(sub.lo(), sub.hi(), &u);
      get_unit_capacity(sub.lo(), sub.hi(), &blocks);
      get_subunit_count(sub.lo(), sub.hi(), &u);
    }
  }
  get_unit_lun_count(unit.lo(), unit.hi(), &u);
  get_unit_lun_count_checked(unit.lo(), unit.hi(), &b);
  get_unit_durasafe_mode(unit.lo(), unit.hi(), &b);
  KQ_ObjectId drive;
  get_unit_member_drive_id(unit.lo(), unit.hi(), &drive);
  if (dispatch_get_unit_raid6_member_list(library_context(), unit.lo(), unit.hi(), &list) == 0) {
    for (int32_t k = 0; k < list.count && k < 8; ++k)
      get_unit_member_drive_id(list.ids[k].lo(), list.ids[k].hi(), &drive);
  }
}

void ReadDrive(const KQ_ObjectId& drive) {
  uint8_t b = 0;
  uint64_t blocks = 0;
  char model[64], serial[32], firmware[32];
  get_drive_status(drive.lo(), drive.hi(), &b);
  get_drive_capacity(drive.lo(), drive.hi(), &blocks);
  get_drive_model(drive.lo(), drive.hi(), model);
  get_drive_serial_number(drive.lo(), drive.hi(), serial);
  get_drive_firmware_version(drive.lo(), drive.hi(), firmware);
  get_drive_flags(drive.lo(), drive.hi(), &b);
  uint8_t supported = 0, current = 0;
  get_drive_link_speeds(drive.lo(), drive.hi(), &supported, &current);
}

void ReadBbu(const KQ_ObjectId& c) {
  uint32_t u = 0;
  int32_t i = 0;
  char text32[32], text64[64], date[16];
  get_bbu_status_word(c.lo(), c.hi(), &u);
  get_bbu_present(c.lo(), c.hi(), &i);
  get_bbu_battery_present(c.lo(), c.hi(), &i);
  get_bbu_ready(c.lo(), c.hi(), &i);
  get_bbu_voltage_status(c.lo(), c.hi(), &i);
  get_bbu_temperature_status(c.lo(), c.hi(), &i);
  get_bbu_serial_number(c.lo(), c.hi(), text32);
  get_bbu_firmware_version(c.lo(), c.hi(), text32);
  get_bbu_boot_loader_version(c.lo(), c.hi(), text32);
  get_bbu_pcb_revision(c.lo(), c.hi(), &u);
  get_bbu_parameter7_text(c.lo(), c.hi(), text64);
  get_bbu_install_date(c.lo(), c.hi(), date);
  get_bbu_last_capacity_test_date(c.lo(), c.hi(), date);
  get_bbu_backup_capacity(c.lo(), c.hi(), &u);
  get_bbu_status(c.lo(), c.hi(), &i);
  get_bbu_online_state(c.lo(), c.hi(), &u);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The event record first: a driver event is 112 bytes.
  uint8_t event[112] = {};
  std::memcpy(event, data, size < sizeof event ? size : sizeof event);
  KQ_AenRecord record;
  r300_build_aen_record(event, &record);
  if (size <= sizeof event) return 0;
  data += sizeof event;
  size -= sizeof event;

  // One controller, discovered once; each input replaces its answers.
  static World* world = &(new EmulatedMachine(OneController()))->world();
  world->faults = EmuFaults();
  for (const auto& a : kAnswers) {
    if (size == 0) {
      EmuFirmwareFault missing;
      missing.opcode = 0x52;
      missing.table = static_cast<int>(a[0]);
      missing.param = static_cast<int>(a[1]);
      missing.code = 0x10C;  // no such parameter
      world->faults.firmware_errors.push_back(missing);
    } else {
      EmuParamAnswer answer;
      answer.table = static_cast<int>(a[0]);
      answer.param = static_cast<int>(a[1]);
      answer.data = emu_bytes::ToHex(Take(&data, &size));
      world->faults.param_answers.push_back(answer);
    }
  }
  // Read as one command line reads: each answer asked once.
  read_cache().Start();
  KQ_ObjectId c, unit, drive;
  make_controller_id(0, &c);
  KQ_ObjectIdList list;
  if (get_unit_list(c.lo(), c.hi(), &list) == 0)
    for (int32_t k = 0; k < list.count && k < 4; ++k) ReadUnit(list.ids[k]);
  if (make_unit_id(0, 0xFF, 0, 0xFF, 0xFF, &unit) == 0) ReadUnit(unit);
  if (get_drive_list(c.lo(), c.hi(), &list) == 0)
    for (int32_t k = 0; k < list.count && k < 4; ++k) ReadDrive(list.ids[k]);
  if (make_drive_id(0, 0, &drive) == 0) ReadDrive(drive);
  ReadBbu(c);
  read_cache().Stop();
  return 0;
}
