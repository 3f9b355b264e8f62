#include "library/backend/r300/r300_controller_sums.h"

#include "library/os/object_id.h"
#include "library/backend/r300/r300_attributes.h"
#include "library/backend/r300/r300_drive_attributes.h"
#include "library/backend/r300/r300_unit_settings.h"
#include "library/backend/r300/r300_unit_tree.h"
#include "library/messages/last_error.h"

int r300_get_controller_active_drive_count(const KQ_R300BackendState* be, uint32_t lo,
                                           uint32_t hi, uint32_t* out) {
  // The unit list takes a controller ID only, as its public entry does.
  if (id_kind(lo) != kKindController) return record_library_error(0x08);
  KQ_ObjectIdList units;
  if (r300_get_unit_list(be, lo, hi, &units) != 0) return -1;
  uint32_t count = 0;
  for (int32_t i = 0; i < units.count && i < 128; ++i) {
    KQ_ObjectIdList drives;
    // A unit whose drives cannot be listed adds nothing.
    if (r300_get_unit_drive_list(be, units.ids[i].lo(), units.ids[i].hi(), &drives) == 0 &&
        drives.count > 0)
      count += static_cast<uint32_t>(drives.count);
  }
  *out = count;
  return 0;
}

int r300_get_controller_connection_count(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                         uint32_t* out) {
  KQ_ObjectIdList drives;
  if (r300_get_drive_list(be, lo, hi, &drives) != 0) return -1;
  uint32_t count = 0;
  for (int32_t i = 0; i < drives.count && i < 128; ++i) {
    uint32_t connections = 0;
    if (r300_get_drive_connection_count(be, drives.ids[i].lo(), drives.ids[i].hi(), &connections) ==
        0)
      count += connections;
  }
  *out = count;
  return 0;
}
