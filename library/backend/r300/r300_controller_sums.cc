#include "library/backend/r300/r300_controller_sums.h"

#include "library/api/api_drives.h"
#include "library/api/api_unit_settings.h"
#include "library/api/api_units.h"
#include "library/api/object_id.h"
#include "library/backend/r300/r300_attributes.h"

int r300_get_controller_active_drive_count(const KQ_R300BackendState*, uint32_t lo, uint32_t hi,
                                           uint32_t* out) {
  KQ_ObjectIdList units;
  if (get_unit_list(lo, hi, &units) != 0) return -1;
  uint32_t count = 0;
  for (int32_t i = 0; i < units.count && i < 128; ++i) {
    KQ_ObjectIdList drives;
    // A unit whose drives cannot be listed adds nothing.
    if (get_unit_drive_list(units.ids[i].lo(), units.ids[i].hi(), &drives) == 0 && drives.count > 0)
      count += static_cast<uint32_t>(drives.count);
  }
  *out = count;
  return 0;
}

int r300_get_controller_connection_count(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                         uint32_t* out) {
  KQ_ObjectIdList drives;
  if (get_drive_list(lo, hi, &drives) != 0) return -1;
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
