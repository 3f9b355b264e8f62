#include "library/backend/r300/r300_raid6_members.h"

#include "library/backend/r300/r300_unit_luns.h"
#include "library/backend/r300/unit_config.h"
#include "library/backend/r300/unit_walk.h"
#include "library/messages/last_error.h"
#include "library/os/id_codec.h"

namespace {

bool NamesTroubledMember(uint8_t status) {
  return status == kStatusDegraded || status == kStatusRebuilding || status == kStatusRecovery;
}

}  // namespace

int r300_get_unit_raid6_member_list(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                    KQ_ObjectIdList* out) {
  // The same places as the parity elements, named as the unit's own.
  KQ_ObjectIdList list;
  if (r300_get_unit_parity_list(be, lo, hi, &list) != 0) return -1;
  for (int32_t i = 0; i < list.count && i < 128; ++i) list.ids[i].bytes[0] = kKindUnit;
  *out = list;
  return 0;
}

int r300_get_unit_member_drive_id(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                  KQ_ObjectId* out) {
  KQ_ObjectId element = KQ_ObjectId::FromWords(lo, hi);
  if (element.bytes[2] == 0xFF) element.bytes[2] = 0;
  KQ_UnitConfig config;
  if (read_unit_config(be, lo, hi, &config) != 0) return -1;
  const KQ_UnitDescriptor* node = nullptr;
  if (find_unit_element(element.lo(), element.hi(), &config, &node) != 0) {
    return record_library_error(0x09);
  }
  if (node->configType != kConfigRaid6 && node->configType != kConfigRaid6Extra) {
    return record_library_error(0x02);
  }
  if (!NamesTroubledMember(node->status)) return record_library_error(0x31);
  // The member byte is the index of the member among the unit's children;
  // its own descriptor holds the port.
  KQ_ObjectId owner = KQ_ObjectId::FromWords(lo, hi), member = KQ_ObjectId::Empty();
  owner.bytes[0] = kKindUnit;
  owner.bytes[2] = 0xFF;
  const KQ_UnitDescriptor* drive = nullptr;
  if (!child_id(owner, node->port, &member) ||
      find_unit_descriptor(member.lo(), member.hi(), &config, &drive) != 0 ||
      drive->configType != kConfigDrive) {
    return record_library_error(0x09);
  }
  return make_drive_id(id_controller(lo), drive->port, out);
}
