#include "library/backend/r300/r300_phy_links.h"

#include "library/backend/r300/param_access.h"
#include "library/backend/r300/r300_attributes.h"
#include "library/messages/last_error.h"
#include "library/os/expected_size_table.h"
#include "library/os/id_codec.h"

namespace {

constexpr uint32_t kPorts = 128;

uint32_t ControllerLo(uint32_t lo) { return (lo & ~0xFFu) | kKindController; }

int GetDriveByte(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi, uint32_t port,
                 uint32_t param, uint8_t* out) {
  return get_param(be, ControllerLo(lo), hi, out, 1, kTableDriveBase + port, param,
                   expected_size(KQ_SizeTableUser::kR300, kTableDriveBase, param));
}

}  // namespace

int r300_get_controller_phy_list(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                 KQ_ObjectIdList* out) {
  uint32_t count = 0;
  if (r300_get_controller_phy_count(be, ControllerLo(lo), hi, &count) != 0) return -1;
  KQ_ObjectIdList list;
  reset_id_list(&list);
  for (uint32_t phy = 0; phy < count && phy < kPorts; ++phy) {
    KQ_ObjectId id;
    if (make_phy_id(id_controller(lo), phy, &id) == 0) append_id(&list, id);
  }
  *out = list;
  return 0;
}

int r300_get_phy_port(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                      KQ_ObjectId* out) {
  const uint32_t phy = (lo >> 16) & 0xFF;
  uint32_t count = 0;
  if (r300_get_controller_phy_count(be, ControllerLo(lo), hi, &count) != 0) return -1;
  if (phy >= count) return record_library_error(0x78);
  uint8_t map[kPorts] = {};
  if (get_param(be, ControllerLo(lo), hi, map, sizeof map, kTableDrives, 3,
                expected_size(KQ_SizeTableUser::kR300, kTableDrives, 3)) != 0) {
    return -1;
  }
  for (uint32_t port = 0; port < kPorts; ++port) {
    if ((map[port] & 0x80) == 0) continue;
    // A drive of an enclosure has its position here; a direct one 0xFF
    // and its phy in parameter 31.
    uint8_t position = 0, linked = 0xFF;
    if (GetDriveByte(be, lo, hi, port, 30, &position) != 0) return -1;
    if (position != 0xFF) continue;
    if (GetDriveByte(be, lo, hi, port, 31, &linked) != 0) return -1;
    if (linked != phy) continue;
    return make_port_id(id_controller(lo), port, out) == 0 ? 0 : -1;
  }
  return record_library_error(0x65);
}
