// The field rules of a world, one row per rule. A field without a row is
// still checked for its kind and for fitting the number it is kept in; a row
// says what the firmware, the drivers and the object IDs allow beyond that.
// Numbers are bounded by what the firmware's field can carry, not by the
// values known today: an unknown one is the library's to handle. Widths
// are the firmware's field widths (see the parameter tables).
#include "sim/world_rules.h"

#include "sim/emu_defaults.h"
#include "sim/emu_statistics.h"

namespace {

using namespace field_rules;  // NOLINT: the table reads best unqualified
using namespace emu_defaults;  // NOLINT: so do the emulator's sizes

constexpr char kDriver[] = "/controllers/*/driver";
constexpr char kPorts[] = "/controllers/*/port_count";

const FieldRule kRules[] = {
    Range("/clock", 0, 0xFFFFFFFF),

    Text("/system/machine", 64),  // a uname field; the host name has no limit, to reach its error
    Count("/system/char_devices", 4096),  // a line a major: majors are 12 bits
    Range("/system/char_devices/*/major", 0, 4095),
    Count("/system/block_devices", 4096),
    Range("/system/block_devices/*/major", 0, 4095),
    // The lists below only a world's maker fills: generous, within the size bound.
    Count("/system/foreign_hosts", 1024),
    Range("/system/foreign_hosts/*/host", 0, 0x7FFFFFFF),
    Count("/system/missing", 1024),
    Count("/system/nodes", 1024),  // the library makes 16 a driver
    OneOf("/system/nodes/*/type", "char|block|file"),
    Range("/system/nodes/*/major", 0, 4095),
    Range("/system/nodes/*/minor", 0, 0xFFFFF),
    Range("/system/nodes/*/mode", 0, 07777),
    Range("/system/scsi_devices/*/host", 0, 0x7FFFFFFF),
    Range("/system/scsi_devices/*/target", 0, 0x7FFFFFFF),
    Range("/system/scsi_devices/*/lun", 0, 0x7FFFFFFF),
    // One a host, unit and LUN the library tells the SCSI layer of: 16 x 32 x 64.
    Count("/system/scsi_devices", 16 * 32 * 64),
    Count("/system/os_notifications", kOsNoticesKept),  // the newest: a log

    // A controller ID names hosts 0-15.
    Count("/controllers", 16),
    Range("/controllers/*/host", 0, 15),
    Unique("/controllers/*/host"),
    OneOf(kDriver, "kqe|kqa|kqn"),
    Range("/controllers/*/arch_id", 0, 0x7FFFFFFF),  // an unknown one is the library's to refuse
    Text("/controllers/*/driver_version", 31),
    Range(kPorts, 0, 128),                    // drive tables 0x200-0x27F
    Range(kPorts, 0, 16).When(kDriver, "kqe"),  // the R100 drive summary has 16 ports
    Text("/controllers/*/identity/boot_loader", 16),
    Text("/controllers/*/identity/firmware", 16),
    Text("/controllers/*/identity/bios", 16),
    Text("/controllers/*/identity/pcb", 8),
    Text("/controllers/*/identity/achip", 8),
    Text("/controllers/*/identity/pchip", 8),
    Text("/controllers/*/identity/model", 16),
    Text("/controllers/*/identity/serial", 20),
    Hex("/controllers/*/identity/features", 16),
    Range("/controllers/*/compat/driver_srl_high", 0, 0xFFFF),
    Range("/controllers/*/compat/driver_srl_low", 0, 0xFFFF),
    Range("/controllers/*/compat/firmware_srl", 0, 0xFFFF),
    Range("/controllers/*/compat/field_a", 0, 0xFFFF),
    Range("/controllers/*/compat/field_b", 0, 0xFFFF),

    Count("/controllers/*/drives", 128),
    Below("/controllers/*/drives/*/port", 0, kPorts),
    Unique("/controllers/*/drives/*/port"),
    Range("/controllers/*/drives/*/status", 0, 255),
    Text("/controllers/*/drives/*/model", 40),
    Text("/controllers/*/drives/*/serial", 20),
    Text("/controllers/*/drives/*/firmware", 8),
    Range("/controllers/*/drives/*/unit", 0, 31).Or(0xFF),
    Range("/controllers/*/drives/*/unit", 0, 15).Or(0xFF).When(kDriver, "kqe"),
    Range("/controllers/*/drives/*/flags", 0, 255),
    Range("/controllers/*/drives/*/ncq_supported", 0, 255),
    Range("/controllers/*/drives/*/ncq_enabled", 0, 255),
    Range("/controllers/*/drives/*/link_speed_supported", 0, 255),
    Range("/controllers/*/drives/*/link_speed", 0, 255),
    Range("/controllers/*/drives/*/reallocated_sectors", 0, 0xFFFF),
    Range("/controllers/*/drives/*/power_on_hours", 0, 0xFFFF),
    Range("/controllers/*/drives/*/temperature", 0, 0xFFFF),
    Range("/controllers/*/drives/*/attachment", 0, 255),
    Range("/controllers/*/drives/*/drive_ports", 0, 255),
    Range("/controllers/*/drives/*/connections", 0, 255),
    Range("/controllers/*/drives/*/enclosure_position", 0, 255),
    Range("/controllers/*/drives/*/slot", 0, 255),
    Range("/controllers/*/drives/*/phy", 0, 255),
    Range("/controllers/*/drives/*/rpm", 0, 0xFFFF),

    Count("/controllers/*/units", 32),  // unit tables 0x300-0x31F
    Count("/controllers/*/units", 16).When(kDriver, "kqe"),
    Range("/controllers/*/units/*/number", 0, 31),
    Range("/controllers/*/units/*/number", 0, 15).When(kDriver, "kqe"),
    Unique("/controllers/*/units/*/number"),
    Range("/controllers/*/units/*/type", 0, 255),
    Text("/controllers/*/units/*/name", 21),
    Text("/controllers/*/units/*/serial", 20),
    Range("/controllers/*/units/*/flags", 0, 255),
    Range("/controllers/*/units/*/cache_flags", 0, 255),
    Range("/controllers/*/units/*/auto_verify", 0, 255),
    Range("/controllers/*/units/*/ignore_ecc", 0, 255),
    Range("/controllers/*/units/*/queuing", 0, 255),
    Range("/controllers/*/units/*/durasafe/0", 0, 255),
    Range("/controllers/*/units/*/durasafe/1", 0, 0xFFFF),
    Range("/controllers/*/units/*/durasafe/2", 0, 0xFFFF),
    Count("/controllers/*/units/*/luns", 64),  // 20-byte rows in one answer
    Range("/controllers/*/units/*/tree/**/type", 0, 255),
    // -1: a node above the drives; 255: a member whose drive was taken out.
    Below("/controllers/*/units/*/tree/**/port", -1, kPorts).Or(0xFF),
    // A drive is in one unit (a migrating unit names its drives twice);
    // the nodes above the drives carry no drive.
    Disjoint("/controllers/*/units/*/tree/**/port", 0, 127, "children"),
    Range("/controllers/*/units/*/tree/**/stripe", 0, 255),
    Range("/controllers/*/units/*/tree/**/status", 0, 255),
    Range("/controllers/*/units/*/tree/**/progress", 0, 100),
    Count("/controllers/*/units/*/tree/**/children", 255),  // a descriptor's member count byte
    // A drive is a node of one unit (twice while it migrates), under a few
    // nodes of groups: generous, so that the trees of every unit cannot
    // outgrow the size bound.
    Nodes("/controllers/*/units", "children", 1024),
    // Each kept on drives of its own, at most one a drive.
    Count("/controllers/*/exported_units", 128),
    Count("/controllers/*/exported_units/*/luns", 64),  // as units
    Count("/controllers/*/exported_units/*/tree/**/children", 255),
    Nodes("/controllers/*/exported_units", "children", 1024),

    Range("/controllers/*/bbu/voltage", 0, 7),  // 3 bits of the status word
    Range("/controllers/*/bbu/temperature", 0, 7),
    Range("/controllers/*/bbu/status_code", 0, 255),
    Text("/controllers/*/bbu/serial", 20),
    Text("/controllers/*/bbu/firmware", 16),
    Text("/controllers/*/bbu/boot_loader", 16),
    Range("/controllers/*/bbu/pcb_revision", 0, 255),
    Text("/controllers/*/bbu/extra_text", 32),
    Text("/controllers/*/bbu/install_date", 12),
    Text("/controllers/*/bbu/last_test_date", 12),
    Range("/controllers/*/bbu/backup_hours", 0, 255),
    Range("/controllers/*/bbu/extra_byte", 0, 255),

    Count("/controllers/*/events/events", 256),
    Range("/controllers/*/events/events/*/code", 0, 0xFFFF),
    Range("/controllers/*/events/events/*/severity", 0, 255),
    Text("/controllers/*/events/events/*/text", 96),  // the 112-byte driver event
    Text("/controllers/*/events/events/*/description", 96),

    Count("/controllers/*/auto_detect_off", 128),  // one entry a port
    Below("/controllers/*/auto_detect_off/*", 0, kPorts),

    Range("/controllers/*/enclosure_protocol", 0, 1),
    Count("/controllers/*/enclosures", 64),  // one a position
    OneOf("/controllers/*/enclosures/*/protocol", "ses|safte"),
    Range("/controllers/*/enclosures/*/position", 0, 63),
    Text("/controllers/*/enclosures/*/vendor", 8),  // SCSI inquiry widths
    Text("/controllers/*/enclosures/*/product", 16),
    Text("/controllers/*/enclosures/*/revision", 4),
    Hex("/controllers/*/enclosures/*/logical_id", 16),
    // SES page 2 holds 4 bytes an element; generous for an enclosure within the size bound.
    Count("/controllers/*/enclosures/*/elements", 64),
    Range("/controllers/*/enclosures/*/elements/*/type", 0, 255),
    Range("/controllers/*/enclosures/*/elements/*/status/*", 0, 255),
    Below("/controllers/*/enclosures/*/elements/*/port", 0, kPorts).Or(-1),

    Count("/controllers/*/phys", 128),  // phy tables 0x80-0xFF
    Range("/controllers/*/phys/*/number", 0, 127),
    Unique("/controllers/*/phys/*/number"),
    Range("/controllers/*/phys/*/speeds_supported", 0, 255),
    Range("/controllers/*/phys/*/speed", 0, 255),
    Range("/controllers/*/phys/*/speed_limit", 0, 255),
    Range("/controllers/*/phys/*/device_type", 0, 255),

    Count("/controllers/*/statistics/ports", 128),  // port tables 0x100-0x17F
    // What a port keeps of its commands, the newest, whatever table 9 names.
    Count("/controllers/*/statistics/ports/*/samples", kMostPortSamples),
    Count("/controllers/*/statistics/ports/*/long_commands", kMostLongCommands),
    Count("/controllers/*/statistics/ports/*/long_extended", kMostLongCommands),
    Hex("/controllers/*/capture/data", 2 * EmuCapture::kRecordSize * kMostCapturedEvents),

    // The parameter rows that keep plain data are some 50 a family: generous.
    Count("/controllers/*/params", 256),

    Range("/controllers/*/lock/pid", -1, 0x7FFFFFFF),
    Range("/controllers/*/lock/expires_ms", 0, INT64_MAX),

    Range("/faults/ebusy", -1, 0x7FFFFFFF),
    Range("/faults/enomem", -1, 0x7FFFFFFF),
    Range("/faults/errno_host", -1, 15),
    Range("/faults/ioctl_errno", 0, 4095),
    Range("/faults/mknod_errno", 0, 4095),
    Range("/faults/hostname_errno", 0, 4095),
    Range("/faults/save_errno", 0, 4095),
    Range("/faults/save_after", -1, 0x7FFFFFFF),
    // A test's faults: generous.
    Count("/faults/driver_status", 256),
    Count("/faults/firmware_errors", 256),
    Count("/faults/param_answers", 256),
    Range("/faults/param_answers/*/host", -1, 15),
    Range("/faults/driver_status/*/host", -1, 15),
    Range("/faults/driver_status/*/count", -1, 0x7FFFFFFF),
    Range("/faults/firmware_errors/*/host", -1, 15),
    Range("/faults/firmware_errors/*/code", 0, 0xFFFF),
    Text("/faults/firmware_errors/*/detail", 98),  // the error text area
    Text("/faults/firmware_errors/*/description", 98),
    Range("/faults/firmware_errors/*/count", -1, 0x7FFFFFFF),
    Range("/faults/firmware_errors/*/ioctl_errno", 0, 4095),
};

}  // namespace

const FieldRule* WorldRuleTable(size_t* count) {
  *count = sizeof kRules / sizeof kRules[0];
  return kRules;
}
