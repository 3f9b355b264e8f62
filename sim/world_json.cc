#include "sim/world_json.h"

#include <algorithm>
#include <cstdio>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <map>
#include <vector>

#include "sim/emu_bytes.h"
#include "sim/world_rules.h"

using nlohmann::json;

namespace {

// Each struct's fields are listed once and expanded into both directions.
#define KQ_DRIVE_FIELDS(X)                                                   \
  X(port) X(present) X(offline) X(status) X(capacity) X(model) X(serial) X(firmware)    \
  X(unit) X(flags) X(ncq_supported) X(ncq_enabled) X(link_speed_supported)   \
  X(link_speed) X(reallocated_sectors) X(power_on_hours) X(temperature)      \
  X(attachment) X(drive_ports) X(connections) X(wwn) X(enclosure_position)   \
  X(slot) X(phy) X(rpm)
#define KQ_NODE_FIELDS(X) \
  X(type) X(port) X(stripe) X(status) X(progress) X(running) X(initialised) \
  X(capacity) X(children)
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
#define KQ_CONTROLLER_FIELDS(X)                                            \
  X(host) X(driver) X(arch_id) X(stats_readable) X(stats) X(driver_version) \
  X(port_count) X(auto_detect_off) X(identity) X(compat) X(drives) X(units) X(exported_units)     \
  X(bbu) X(events)                                                          \
  X(enclosures) X(enclosure_protocol) X(phys) X(statistics) X(capture)      \
  X(lock) X(params) X(error_log) X(diagnostic_log) X(firmware_update)
#define KQ_MAJOR_FIELDS(X) X(major) X(name)
#define KQ_FSNODE_FIELDS(X) X(type) X(major) X(minor) X(mode)
#define KQ_FOREIGN_FIELDS(X) X(host) X(stats) X(readable)
#define KQ_SCSI_FIELDS(X) X(host) X(target) X(lun)
#define KQ_SYSTEM_FIELDS(X)                                                \
  X(machine) X(hostname) X(char_devices) X(block_devices) X(procfs) X(sysfs) \
  X(foreign_hosts) X(missing) X(nodes) X(scsi_devices) X(os_notifications)
#define KQ_DSFAULT_FIELDS(X) X(host) X(control) X(status) X(count)
#define KQ_FWFAULT_FIELDS(X) \
  X(host) X(opcode) X(table) X(param) X(code) X(detail) X(description) X(count) \
  X(skip) X(ioctl_errno)
#define KQ_ANSWER_FIELDS(X) X(host) X(table) X(param) X(data) X(count)
#define KQ_WORLD_FIELDS(X) X(system) X(controllers) X(faults) X(clock)
#define KQ_FAULTS_FIELDS(X) \
  X(ebusy) X(enomem) X(errno_host) X(ioctl_errno) X(uname_fails) X(hostname_errno) \
  X(mknod_errno) X(driver_status) X(firmware_errors) X(param_answers)

#define KQ_DECLARE(T)            \
  json Put(const T& v);          \
  void Get(const json& j, T* v); \
  bool Same(const T& a, const T& b);
KQ_DECLARE(EmuDrive)
KQ_DECLARE(EmuUnitNode)
KQ_DECLARE(EmuUnit)
KQ_DECLARE(EmuBbu)
KQ_DECLARE(EmuEvent)
KQ_DECLARE(EmuEventQueue)
KQ_DECLARE(EmuElement)
KQ_DECLARE(EmuEnclosure)
KQ_DECLARE(EmuPhy)
KQ_DECLARE(EmuLock)
KQ_DECLARE(EmuSample)
KQ_DECLARE(EmuAverages)
KQ_DECLARE(EmuLongCommand)
KQ_DECLARE(EmuPortStats)
KQ_DECLARE(EmuStatistics)
KQ_DECLARE(EmuCapture)
KQ_DECLARE(EmuIdentity)
KQ_DECLARE(EmuCompat)
KQ_DECLARE(EmuPendingFirmware)
KQ_DECLARE(EmuFirmwareUpdate)
KQ_DECLARE(EmuController)
KQ_DECLARE(EmuDeviceMajor)
KQ_DECLARE(EmuNode)
KQ_DECLARE(EmuForeignHost)
KQ_DECLARE(EmuScsiDevice)
KQ_DECLARE(EmuSystem)
KQ_DECLARE(EmuDriverStatusFault)
KQ_DECLARE(EmuFirmwareFault)
KQ_DECLARE(EmuParamAnswer)
KQ_DECLARE(EmuFaults)
KQ_DECLARE(World)

// A field that breaks its kind or its storage: where (a JSON pointer, built
// up while the error passes each level) and what it must be.
struct FieldError {
  std::string pointer;
  std::string rule;
};

// What a refused value is, short enough for one line.
std::string Is(const json& j) { return " (is " + ShownValue(j) + ")"; }

// Structs nest only so deep (a unit tree a few levels); a deeper file would
// only exhaust the stack of the loader's recursion.
constexpr int kMaxNesting = 16;
int nesting = 0;
struct NestingGuard {
  NestingGuard() {
    if (++nesting > kMaxNesting) {
      --nesting;
      throw FieldError{"", "nests deeper than " + std::to_string(kMaxNesting) + " levels"};
    }
  }
  ~NestingGuard() { --nesting; }
};

void Get(const json& j, bool* v);
void Get(const json& j, std::string* v);
void Get(const json& j, int* v);
void Get(const json& j, long* v);
void Get(const json& j, long long* v);
void Get(const json& j, unsigned* v);
void Get(const json& j, unsigned long* v);
void Get(const json& j, unsigned long long* v);
template <class T, size_t N>
void Get(const json& j, T (*v)[N]);
template <class T>
void Get(const json& j, std::vector<T>* v);
void Get(const json& j, std::map<std::string, Bytes>* v);
void Get(const json& j, std::map<std::string, EmuNode>* v);

// Reads one member, naming it in an error raised below it.
template <class T>
void GetAt(const json& j, const std::string& key, T* v) {
  try {
    Get(j, v);
  } catch (FieldError& e) {
    e.pointer = "/" + PointerToken(key) + e.pointer;
    throw;
  }
}

json Put(bool v) { return v; }
json Put(int v) { return v; }
[[maybe_unused]] json Put(long v) { return v; }
[[maybe_unused]] json Put(long long v) { return v; }
[[maybe_unused]] json Put(unsigned v) { return v; }
[[maybe_unused]] json Put(unsigned long v) { return v; }
[[maybe_unused]] json Put(unsigned long long v) { return v; }
json Put(const std::string& v) { return v; }
void Get(const json& j, bool* v) {
  if (!j.is_boolean()) throw FieldError{"", "must be true or false" + Is(j)};
  *v = j.get<bool>();
}
void Get(const json& j, std::string* v) {
  if (!j.is_string()) throw FieldError{"", "must be a text" + Is(j)};
  *v = j.get<std::string>();
}
// A number must be whole and fit where it is kept: nothing is wrapped or cut.
template <class N>
void GetNumber(const json& j, N* v) {
  bool fits = false;
  if (j.is_number_unsigned()) {
    fits = j.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<N>::max());
  } else if (j.is_number_integer()) {
    int64_t n = j.get<int64_t>();
    fits = std::numeric_limits<N>::is_signed
               ? n >= static_cast<int64_t>(std::numeric_limits<N>::min()) &&
                     n <= static_cast<int64_t>(std::numeric_limits<N>::max())
               : n >= 0;
  }
  if (!fits)
    throw FieldError{"", "must be a whole number from " +
                             std::to_string(std::numeric_limits<N>::min()) + " to " +
                             std::to_string(std::numeric_limits<N>::max()) + Is(j)};
  *v = j.get<N>();
}
void Get(const json& j, int* v) { GetNumber(j, v); }
[[maybe_unused]] void Get(const json& j, long* v) { GetNumber(j, v); }
[[maybe_unused]] void Get(const json& j, long long* v) { GetNumber(j, v); }
[[maybe_unused]] void Get(const json& j, unsigned* v) { GetNumber(j, v); }
[[maybe_unused]] void Get(const json& j, unsigned long* v) { GetNumber(j, v); }
[[maybe_unused]] void Get(const json& j, unsigned long long* v) { GetNumber(j, v); }

// Equality of what the state file keeps, from the same field lists, so a
// field added to a list is compared as well as saved.
bool Same(bool a, bool b) { return a == b; }
bool Same(int a, int b) { return a == b; }
[[maybe_unused]] bool Same(long a, long b) { return a == b; }
[[maybe_unused]] bool Same(long long a, long long b) { return a == b; }
[[maybe_unused]] bool Same(unsigned a, unsigned b) { return a == b; }
[[maybe_unused]] bool Same(unsigned long a, unsigned long b) { return a == b; }
[[maybe_unused]] bool Same(unsigned long long a, unsigned long long b) {
  return a == b;
}
bool Same(const std::string& a, const std::string& b) { return a == b; }
bool Same(const std::map<std::string, Bytes>& a,
          const std::map<std::string, Bytes>& b) {
  return a == b;
}
template <class T, size_t N>
bool Same(const T (&a)[N], const T (&b)[N]) {
  for (size_t i = 0; i < N; ++i)
    if (!Same(a[i], b[i])) return false;
  return true;
}
template <class T>
bool Same(const std::vector<T>& a, const std::vector<T>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (!Same(a[i], b[i])) return false;
  return true;
}
template <class T>
bool Same(const std::map<std::string, T>& a, const std::map<std::string, T>& b) {
  if (a.size() != b.size()) return false;
  for (auto i = a.begin(), k = b.begin(); i != a.end(); ++i, ++k)
    if (i->first != k->first || !Same(i->second, k->second)) return false;
  return true;
}

template <class T, size_t N>
json Put(const T (&v)[N]) {
  json a = json::array();
  for (size_t i = 0; i < N; ++i) a.push_back(Put(v[i]));
  return a;
}
template <class T, size_t N>
void Get(const json& j, T (*v)[N]) {
  if (!j.is_array() || j.size() > N)
    throw FieldError{"", "must be a list of at most " + std::to_string(N) + " entries"};
  for (size_t i = 0; i < j.size(); ++i) GetAt(j.at(i), std::to_string(i), &(*v)[i]);
}
template <class T>
json Put(const std::vector<T>& v) {
  json a = json::array();
  for (const auto& e : v) a.push_back(Put(e));
  return a;
}
template <class T>
void Get(const json& j, std::vector<T>* v) {
  if (!j.is_array()) throw FieldError{"", "must be a list" + Is(j)};
  v->clear();
  for (size_t i = 0; i < j.size(); ++i) {
    T x;
    GetAt(j[i], std::to_string(i), &x);
    v->push_back(x);
  }
}
json Put(const std::map<std::string, Bytes>& v) {
  json o = json::object();
  for (const auto& kv : v) o[kv.first] = emu_bytes::ToHex(kv.second);
  return o;
}
void Get(const json& j, std::map<std::string, Bytes>* v) {
  if (!j.is_object()) throw FieldError{"", "must be an object" + Is(j)};
  v->clear();
  for (auto it = j.begin(); it != j.end(); ++it) {
    Bytes b;
    if (!it.value().is_string() || !emu_bytes::FromHex(it.value().get<std::string>(), &b))
      throw FieldError{"/" + PointerToken(it.key()), "must be a text of hex bytes"};
    (*v)[it.key()] = b;
  }
}
json Put(const std::map<std::string, EmuNode>& v) {
  json o = json::object();
  for (const auto& kv : v) o[kv.first] = Put(kv.second);
  return o;
}
void Get(const json& j, std::map<std::string, EmuNode>* v) {
  if (!j.is_object()) throw FieldError{"", "must be an object" + Is(j)};
  v->clear();
  for (auto it = j.begin(); it != j.end(); ++it) GetAt(it.value(), it.key(), &(*v)[it.key()]);
}

// A member the world does not keep would be dropped on the next save.
void KnownKeys(const json& j, std::initializer_list<const char*> names) {
  for (auto it = j.begin(); it != j.end(); ++it) {
    bool known = false;
    for (const char* n : names) known = known || it.key() == n;
    if (!known) throw FieldError{"/" + PointerToken(it.key()), "no such field in the world"};
  }
}

#define KQ_PUT_FIELD(f) j[#f] = Put(v.f);
#define KQ_GET_FIELD(f)                    \
  if (auto it = j.find(#f); it != j.end()) \
    GetAt(*it, #f, &v->f);
#define KQ_FIELD_NAME(f) #f,
#define KQ_SAME_FIELD(f) \
  if (!Same(a.f, b.f)) return false;
#define KQ_DEFINE(T, FIELDS)                                         \
  bool Same(const T& a, const T& b) {                                \
    FIELDS(KQ_SAME_FIELD)                                            \
    return true;                                                     \
  }                                                                  \
  json Put(const T& v) {                                             \
    json j = json::object();                                         \
    FIELDS(KQ_PUT_FIELD)                                             \
    return j;                                                        \
  }                                                                  \
  void Get(const json& j, T* v) {                                    \
    if (!j.is_object()) throw FieldError{"", "must be an object" + Is(j)}; \
    NestingGuard guard;                                              \
    KnownKeys(j, {FIELDS(KQ_FIELD_NAME)});                           \
    FIELDS(KQ_GET_FIELD)                                             \
  }
KQ_DEFINE(EmuDrive, KQ_DRIVE_FIELDS)
KQ_DEFINE(EmuUnitNode, KQ_NODE_FIELDS)
KQ_DEFINE(EmuUnit, KQ_UNIT_FIELDS)
KQ_DEFINE(EmuBbu, KQ_BBU_FIELDS)
KQ_DEFINE(EmuEvent, KQ_EVENT_FIELDS)
KQ_DEFINE(EmuEventQueue, KQ_QUEUE_FIELDS)
KQ_DEFINE(EmuElement, KQ_ELEMENT_FIELDS)
KQ_DEFINE(EmuEnclosure, KQ_ENCLOSURE_FIELDS)
KQ_DEFINE(EmuPhy, KQ_PHY_FIELDS)
KQ_DEFINE(EmuLock, KQ_LOCK_FIELDS)
KQ_DEFINE(EmuSample, KQ_SAMPLE_FIELDS)
KQ_DEFINE(EmuAverages, KQ_AVERAGES_FIELDS)
KQ_DEFINE(EmuLongCommand, KQ_LONGCMD_FIELDS)
KQ_DEFINE(EmuPortStats, KQ_PORTSTATS_FIELDS)
KQ_DEFINE(EmuStatistics, KQ_STATISTICS_FIELDS)
KQ_DEFINE(EmuCapture, KQ_CAPTURE_FIELDS)
KQ_DEFINE(EmuIdentity, KQ_IDENTITY_FIELDS)
KQ_DEFINE(EmuCompat, KQ_COMPAT_FIELDS)
KQ_DEFINE(EmuPendingFirmware, KQ_PENDING_FIELDS)
KQ_DEFINE(EmuFirmwareUpdate, KQ_FWUPDATE_FIELDS)
KQ_DEFINE(EmuController, KQ_CONTROLLER_FIELDS)
KQ_DEFINE(EmuDeviceMajor, KQ_MAJOR_FIELDS)
KQ_DEFINE(EmuNode, KQ_FSNODE_FIELDS)
KQ_DEFINE(EmuForeignHost, KQ_FOREIGN_FIELDS)
KQ_DEFINE(EmuScsiDevice, KQ_SCSI_FIELDS)
KQ_DEFINE(EmuSystem, KQ_SYSTEM_FIELDS)
KQ_DEFINE(EmuDriverStatusFault, KQ_DSFAULT_FIELDS)
KQ_DEFINE(EmuFirmwareFault, KQ_FWFAULT_FIELDS)
KQ_DEFINE(EmuParamAnswer, KQ_ANSWER_FIELDS)
KQ_DEFINE(EmuFaults, KQ_FAULTS_FIELDS)
KQ_DEFINE(World, KQ_WORLD_FIELDS)

// Keys may hold any byte; the refusal stays one line.
std::string OneLine(const std::string& text) {
  std::string out;
  for (unsigned char c : text) {
    if (c < 0x20 || c == 0x7F) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02x", c);
      out += hex;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

}  // namespace

json WorldToJson(const World& world) { return Put(world); }

bool SameWorld(const World& a, const World& b) { return Same(a, b); }

bool WorldFromJson(const json& doc, World* world, std::string* err, json* normal) {
  try {
    World w;
    Get(doc, &w);
    // Lookups in the device set rely on its order.
    std::sort(w.system.scsi_devices.begin(), w.system.scsi_devices.end());
    json full = Put(w);
    if (!CheckWorldRules(full, err)) {
      *err = OneLine(*err);
      return false;
    }
    if (normal != nullptr) *normal = std::move(full);
    *world = std::move(w);
    return true;
  } catch (const FieldError& e) {
    *err = OneLine(e.pointer.empty() ? "the world " + e.rule : e.pointer + ": " + e.rule);
    return false;
  } catch (const json::exception& e) {
    *err = e.what();
    return false;
  }
}
