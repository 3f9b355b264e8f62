#include "library/backend/r300/r300_unit_status.h"

#include "library/os/object_id.h"
#include "library/backend/r300/r300_unit_tree.h"
#include "library/backend/r300/unit_config.h"
#include "library/backend/r300/unit_walk.h"
#include "library/messages/last_error.h"

namespace {

constexpr uint32_t kProgressMask = 0x7FFF;
constexpr uint32_t kProgressFull = 1024;

bool IsTroubled(uint8_t status) {
  return status == kStatusDegraded || status == kStatusRebuilding ||
         status == kStatusRecovery;
}

bool HasTask(uint8_t status) {
  return status == kStatusVerifying || status == kStatusInitializing ||
         status == kStatusRebuilding;
}

// Precedence of the roll-up, highest first; -1 outside the list.
int Rank(uint8_t status) {
  static const uint8_t kOrder[] = {
      kStatusRecovery,  kStatusInoperable,   kStatusDegraded,
      kStatusRebuilding, kStatusVerifying,   kStatusInitializing,
      kStatusMigrating, kStatusOk};
  for (int i = 0; i < 8; ++i) {
    if (kOrder[i] == status) return 8 - i;
  }
  return -1;
}

// Percent of a progress word; false when it is above full.
bool Percent(uint16_t progress, int32_t* out) {
  const uint32_t p = progress & kProgressMask;
  if (p > kProgressFull) return false;
  *out = static_cast<int32_t>(p * 100 / kProgressFull);
  return true;
}

// The RAID-6 element (kind 11) the ID names: its unit's root descriptor
// plus byte 2 of the ID.
int ReadElement(const KQ_R300BackendState* be, const KQ_ObjectId& id,
                KQ_UnitConfig* config, const KQ_UnitDescriptor** element) {
  if (read_unit_config(be, id.lo(), id.hi(), config) != 0) return -1;
  return find_unit_element(id.lo(), id.hi(), config, element);
}

// Reads the config and finds the ID's descriptor.
int ReadNode(const KQ_R300BackendState* be, const KQ_ObjectId& id,
             KQ_UnitConfig* config, const KQ_UnitDescriptor** node) {
  if (read_unit_config(be, id.lo(), id.hi(), config) != 0) return -1;
  return find_unit_descriptor(id.lo(), id.hi(), config, node);
}

// A drive member's own descriptor status; inoperable shows as degraded.
int OwnMemberStatus(const KQ_R300BackendState* be, const KQ_ObjectId& id,
                    uint8_t* out) {
  KQ_UnitConfig config;
  const KQ_UnitDescriptor* node = nullptr;
  if (ReadNode(be, id, &config, &node) != 0) return -1;
  *out = node->status == kStatusInoperable
             ? static_cast<uint8_t>(kStatusDegraded)
             : node->status;
  return 0;
}

int Raid6MemberStatus(const KQ_R300BackendState* be, const KQ_ObjectId& id,
                      const KQ_UnitConfig& config,
                      const KQ_UnitDescriptor* parent, uint8_t* out) {
  const uint8_t member = member_index(id);
  const size_t span = descriptors_after(&config, parent, parent->subunitCount);
  for (size_t i = 0; i <= span; ++i) {
    const KQ_UnitDescriptor& d = parent[i];
    if (IsTroubled(d.status) && d.port == member) {
      *out = kStatusDegraded;
      return 0;
    }
    if (d.status == kStatusInoperable) return OwnMemberStatus(be, id, out);
  }
  *out = kStatusOk;
  return 0;
}

int DriveMemberStatus(const KQ_R300BackendState* be, const KQ_ObjectId& id,
                      uint8_t* out) {
  KQ_ObjectId parent_ref;
  if (!parent_id(id, &parent_ref)) return -1;
  KQ_UnitConfig config;
  const KQ_UnitDescriptor* parent = nullptr;
  if (ReadNode(be, parent_ref, &config, &parent) != 0) return -1;
  if (parent->configType == kConfigRaid6) {
    return Raid6MemberStatus(be, id, config, parent, out);
  }
  if (IsTroubled(parent->status)) {
    *out = parent->port == member_index(id) ? kStatusDegraded : kStatusOk;
    return 0;
  }
  return OwnMemberStatus(be, id, out);
}

int RollUpStatus(const KQ_R300BackendState* be, const KQ_ObjectId& id,
                 uint8_t* out) {
  KQ_ObjectIdList subs;
  r300_get_subunit_list(be, id.lo(), id.hi(), &subs);
  uint8_t result = kStatusUnknown;
  for (int32_t i = 0; i < subs.count; ++i) {
    uint8_t s = 0;
    if (r300_get_unit_status(be, subs.ids[i].lo(), subs.ids[i].hi(), &s) !=
        0) {
      return -1;
    }
    if (result == kStatusUnknown) result = s;
    result = rollup_unit_status(result, s);
    if (result == kStatusRecovery) break;
  }
  *out = result;
  return 0;
}

int RollUpPercent(const KQ_R300BackendState* be, const KQ_ObjectId& id,
                  int32_t* out) {
  KQ_ObjectIdList subs;
  r300_get_subunit_list(be, id.lo(), id.hi(), &subs);
  // No sub-units, no average: say so rather than divide by zero.
  if (subs.count <= 0) return record_library_error(0x11);
  int32_t sum = 0;
  for (int32_t i = 0; i < subs.count; ++i) {
    const KQ_ObjectId& sub = subs.ids[i];
    uint8_t s = 0;
    if (r300_get_unit_status(be, sub.lo(), sub.hi(), &s) != 0) return -1;
    int32_t part = 100;
    if (HasTask(s) &&
        r300_get_unit_percent_complete(be, sub.lo(), sub.hi(), &part) != 0) {
      return -1;
    }
    sum += part;
  }
  *out = sum / subs.count;
  return 0;
}

int Raid6MemberPercent(const KQ_R300BackendState* be, const KQ_ObjectId& id,
                       int32_t* out) {
  KQ_ObjectId parent_ref;
  if (!parent_id(id, &parent_ref)) return record_library_error(0x37);
  KQ_UnitConfig config;
  const KQ_UnitDescriptor* parent = nullptr;
  if (ReadNode(be, parent_ref, &config, &parent) != 0) return -1;
  if (parent->configType != kConfigRaid6) return record_library_error(0x37);
  const KQ_UnitDescriptor* d = raid6_rebuild_descriptor(&config, parent, id.lo(), id.hi());
  if (d == nullptr) return record_library_error(0x70);
  if (!Percent(d->progress, out)) return record_library_error(0x11);
  return 0;
}

}  // namespace

uint8_t rollup_unit_status(uint8_t result, uint8_t sub_status) {
  if (sub_status == kStatusOk) return result;
  if (sub_status == kStatusUnknown) sub_status = kStatusDegraded;
  const int rank = Rank(sub_status);
  if (rank < 0) return kStatusUnknown;
  return Rank(result) >= rank ? result : sub_status;
}

int r300_get_unit_status(const KQ_R300BackendState* be, uint32_t lo,
                         uint32_t hi, uint8_t* out) {
  const KQ_ObjectId id = KQ_ObjectId::FromWords(lo, hi);
  if (id.bytes[0] == kKindRaid6Parity) {
    KQ_UnitConfig config;
    const KQ_UnitDescriptor* element = nullptr;
    if (ReadElement(be, id, &config, &element) != 0) return -1;
    const uint8_t type = element->configType;
    *out = type == kConfigRaid6 || type == kConfigRaid6Extra
               ? element->status
               : static_cast<uint8_t>(kStatusUnknown);
    return 0;
  }
  uint32_t type = 0;
  if (r300_get_unit_type(be, lo, hi, &type) != 0) return -1;
  if (type == kConfigDrive && id_depth(id) >= 2) {
    return DriveMemberStatus(be, id, out);
  }
  if (type == 6 || type == 8) return RollUpStatus(be, id, out);
  KQ_UnitConfig config;
  const KQ_UnitDescriptor* node = nullptr;
  if (ReadNode(be, id, &config, &node) != 0) return -1;
  *out = node->configType == kConfigEnd ? static_cast<uint8_t>(kStatusUnknown)
                                        : node->status;
  return 0;
}

int r300_get_unit_percent_complete(const KQ_R300BackendState* be,
                                   uint32_t lo, uint32_t hi, int32_t* out) {
  const KQ_ObjectId id = KQ_ObjectId::FromWords(lo, hi);
  if (id.bytes[0] == kKindRaid6Parity) {
    KQ_UnitConfig config;
    const KQ_UnitDescriptor* element = nullptr;
    if (ReadElement(be, id, &config, &element) != 0) return -1;
    const uint8_t type = element->configType;
    if ((type != kConfigRaid6 && type != kConfigRaid6Extra) ||
        !Percent(element->progress, out)) {
      return record_library_error(0x11);
    }
    return 0;
  }
  uint32_t type = 0;
  if (r300_get_unit_type(be, lo, hi, &type) != 0) return -1;
  switch (type) {
    case 0: case 1: case 2: case 5: case 7: case 11: case 13: case 15:
    case 32: {
      KQ_UnitConfig config;
      const KQ_UnitDescriptor* node = nullptr;
      if (ReadNode(be, id, &config, &node) != 0) return -1;
      if (node->configType == kConfigEnd || !Percent(node->progress, out)) {
        return record_library_error(0x11);
      }
      return 0;
    }
    case 6:
    case 8:
      return RollUpPercent(be, id, out);
    case kConfigDrive:
      if (id_depth(id) <= 1) return record_library_error(0x37);
      return Raid6MemberPercent(be, id, out);
    default:
      return record_library_error(0x37);
  }
}
