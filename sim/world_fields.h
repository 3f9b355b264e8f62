// The fields of each struct of the world, listed once: the state file's
// reader, writer, comparison and the view of the rule checks expand them.
#ifndef KQ_SIM_WORLD_FIELDS_H_
#define KQ_SIM_WORLD_FIELDS_H_

#include <algorithm>
#include <cstring>
#include <vector>

// Each entry must be the exact member name, for it becomes both the C++ access and the JSON key:
// X(port) turns into j["port"] = Put(v.port) in world_json.cc. A member left out is not saved, and
// a file that holds it is refused as an unknown field. Renaming one makes files with the old key
// unreadable. A list may hold up to 32 entries, which a static_assert checks; this one has 25.
#define KQ_DRIVE_FIELDS(X)                                                   \
  X(port) X(present) X(offline) X(status) X(capacity) X(model) X(serial) X(firmware)    \
  X(unit) X(flags) X(ncq_supported) X(ncq_enabled) X(link_speed_supported)   \
  X(link_speed) X(reallocated_sectors) X(power_on_hours) X(temperature)      \
  X(attachment) X(drive_ports) X(connections) X(wwn) X(enclosure_position)   \
  X(slot) X(phy) X(rpm)
// The children are nodes of the same kind, so reading and writing recurse down the tree. Each
// struct level counts towards the nesting limit, which stops a file with an endlessly deep tree.
#define KQ_NODE_FIELDS(X) \
  X(type) X(port) X(stripe) X(status) X(progress) X(running) X(initialised) \
  X(capacity) X(children)
// The order of entries does not show in the JSON, whose keys are sorted, but it sets the order in
// which Mix feeds the fingerprint: moving an entry changes the fingerprint of an unchanged world.
#define KQ_UNIT_FIELDS(X)                                                   \
  X(number) X(type) X(tree) X(capacity) X(name) X(serial) X(flags)          \
  X(cache_flags) X(auto_verify) X(ignore_ecc) X(queuing) X(durasafe)        \
  X(migration_capacity) X(luns)
#define KQ_BBU_FIELDS(X)                                                    \
  X(present) X(battery_present) X(ready) X(voltage) X(temperature) X(flag11) \
  X(flag14) X(enabled) X(status_code) X(serial) X(firmware) X(boot_loader)  \
  X(pcb_revision) X(extra_text) X(install_date) X(last_test_date)           \
  X(backup_hours) X(extra_byte) X(test_requested)
#define KQ_EVENT_FIELDS(X) \
  X(sequence) X(time) X(code) X(severity) X(retrieved) X(text) X(description)
// With next_sequence saved beside the events, numbering goes on after a reload instead of starting
// over.
#define KQ_QUEUE_FIELDS(X) X(events) X(next_sequence) X(overrun)
#define KQ_ELEMENT_FIELDS(X) X(type) X(status) X(port) X(lun) X(ignores_writes)
#define KQ_ENCLOSURE_FIELDS(X)                                             \
  X(position) X(protocol) X(luns) X(vendor) X(product) X(revision) X(serial) \
  X(logical_id) X(celsius) X(help_text) X(global_flags) X(page_length_bias) \
  X(count_bias) X(elements)
#define KQ_PHY_FIELDS(X) \
  X(number) X(speeds_supported) X(speed) X(speed_limit) X(device_type) X(sas_address)
#define KQ_LOCK_FIELDS(X) X(pid) X(expires_ms)
#define KQ_SAMPLE_FIELDS(X) X(flags) X(depth) X(bytes) X(start) X(end)
#define KQ_AVERAGES_FIELDS(X) X(iops) X(rate_kbps) X(response_ms) X(queue_depth) X(histogram)
#define KQ_LONGCMD_FIELDS(X) X(start) X(end) X(time) X(cdb)
#define KQ_PORTSTATS_FIELDS(X) \
  X(port) X(pending) X(samples) X(average) X(extended) X(long_commands) X(long_extended)
#define KQ_STATISTICS_FIELDS(X)                                                        \
  X(pmstat) X(version) X(capability) X(max_commands) X(max_extended) X(tick_ns) X(pending) \
  X(ports)
#define KQ_CAPTURE_FIELDS(X) X(count) X(mode) X(control) X(segment_size) X(selected) X(data)
#define KQ_IDENTITY_FIELDS(X)                                              \
  X(boot_loader) X(firmware) X(bios) X(pcb) X(achip) X(pchip) X(model)     \
  X(serial) X(memory) X(features)
#define KQ_COMPAT_FIELDS(X) \
  X(driver_srl_high) X(driver_srl_low) X(firmware_srl) X(field_a) X(field_b)
#define KQ_PENDING_FIELDS(X) X(present) X(version) X(srl) X(field_a) X(field_b)
#define KQ_FWUPDATE_FIELDS(X) X(piece_answer) X(pieces) X(images) X(rejected) X(pending)
// At 25 entries, as long as the drive list; seven more fit before kMostFields has to grow.
#define KQ_CONTROLLER_FIELDS(X)                                            \
  X(host) X(driver) X(arch_id) X(stats_readable) X(stats) X(driver_version) \
  X(port_count) X(auto_detect_off) X(identity) X(compat) X(drives) X(units) X(exported_units) \
  X(bbu) X(events)                                                          \
  X(enclosures) X(enclosure_protocol) X(phys) X(statistics) X(capture)      \
  X(lock) X(params) X(error_log) X(diagnostic_log) X(firmware_update)
// The C library may define major and minor as macros with arguments. Bare names as used here are
// not expanded, as no parenthesis follows them.
#define KQ_MAJOR_FIELDS(X) X(major) X(name)
#define KQ_FSNODE_FIELDS(X) X(type) X(major) X(minor) X(mode)
#define KQ_FOREIGN_FIELDS(X) X(host) X(stats) X(readable)
// The loader and SetWorldField sort these devices after a change, so a file may list them in any
// order.
#define KQ_SCSI_FIELDS(X) X(host) X(target) X(lun)
#define KQ_SYSTEM_FIELDS(X)                                                \
  X(machine) X(hostname) X(char_devices) X(block_devices) X(procfs) X(sysfs) \
  X(foreign_hosts) X(missing) X(nodes) X(scsi_devices) X(os_notifications)
#define KQ_DSFAULT_FIELDS(X) X(host) X(control) X(status) X(count)
// The same ten names that AddFirmwareError reads from a fault's JSON; a new knob needs an entry
// here and a line there, or it is lost on the next save.
#define KQ_FWFAULT_FIELDS(X) \
  X(host) X(opcode) X(table) X(param) X(code) X(detail) X(description) X(count) \
  X(skip) X(ioctl_errno)
#define KQ_ANSWER_FIELDS(X) X(host) X(table) X(param) X(data) X(count)
// The root of the JSON form: a pointer such as /controllers/0/port_count starts at one of these
// names. Saving clock keeps event times from falling back to the default after a reload.
#define KQ_WORLD_FIELDS(X) X(system) X(controllers) X(faults) X(clock)
// save_after belongs to save_errno and is kept with it, since the two together describe one fault.
#define KQ_FAULTS_FIELDS(X) \
  X(ebusy) X(enomem) X(errno_host) X(ioctl_errno) X(uname_fails) X(hostname_errno) \
  X(mknod_errno) X(save_errno) X(save_after) X(driver_status) X(firmware_errors) X(param_answers)

/// Calls X(Type, FIELDS) for every struct the state file keeps.
#define KQ_WORLD_STRUCTS(X)                         \
  X(EmuDrive, KQ_DRIVE_FIELDS)                      \
  X(EmuUnitNode, KQ_NODE_FIELDS)                    \
  X(EmuUnit, KQ_UNIT_FIELDS)                        \
  X(EmuBbu, KQ_BBU_FIELDS)                          \
  X(EmuEvent, KQ_EVENT_FIELDS)                      \
  X(EmuEventQueue, KQ_QUEUE_FIELDS)                 \
  X(EmuElement, KQ_ELEMENT_FIELDS)                  \
  X(EmuEnclosure, KQ_ENCLOSURE_FIELDS)              \
  X(EmuPhy, KQ_PHY_FIELDS)                          \
  X(EmuLock, KQ_LOCK_FIELDS)                        \
  X(EmuSample, KQ_SAMPLE_FIELDS)                    \
  X(EmuAverages, KQ_AVERAGES_FIELDS)                \
  X(EmuLongCommand, KQ_LONGCMD_FIELDS)              \
  X(EmuPortStats, KQ_PORTSTATS_FIELDS)              \
  X(EmuStatistics, KQ_STATISTICS_FIELDS)            \
  X(EmuCapture, KQ_CAPTURE_FIELDS)                  \
  X(EmuIdentity, KQ_IDENTITY_FIELDS)                \
  X(EmuCompat, KQ_COMPAT_FIELDS)                    \
  X(EmuPendingFirmware, KQ_PENDING_FIELDS)          \
  X(EmuFirmwareUpdate, KQ_FWUPDATE_FIELDS)          \
  X(EmuController, KQ_CONTROLLER_FIELDS)            \
  X(EmuDeviceMajor, KQ_MAJOR_FIELDS)                \
  X(EmuNode, KQ_FSNODE_FIELDS)                      \
  X(EmuForeignHost, KQ_FOREIGN_FIELDS)              \
  X(EmuScsiDevice, KQ_SCSI_FIELDS)                  \
  X(EmuSystem, KQ_SYSTEM_FIELDS)                    \
  X(EmuDriverStatusFault, KQ_DSFAULT_FIELDS)        \
  X(EmuFirmwareFault, KQ_FWFAULT_FIELDS)            \
  X(EmuParamAnswer, KQ_ANSWER_FIELDS)               \
  X(EmuFaults, KQ_FAULTS_FIELDS)                    \
  X(World, KQ_WORLD_FIELDS)

/// A struct's members (each with its `name`) in the order the JSON form has
/// them: by name.
template <class Member>
std::vector<Member> SortedByName(std::vector<Member> members) {
  // Uses strcmp because the names are C strings, and < on them would compare addresses. Its byte
  // order is also that of the JSON object's keys, so link_speed comes before link_speed_supported
  // in both, and a reader can walk the two side by side.
  std::sort(members.begin(), members.end(),
            [](const Member& a, const Member& b) { return std::strcmp(a.name, b.name) < 0; });
  // The vector came in by value, so the caller's own list keeps its order.
  return members;
}

#endif  // KQ_SIM_WORLD_FIELDS_H_
