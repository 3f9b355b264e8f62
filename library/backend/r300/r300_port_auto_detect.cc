#include "library/backend/r300/r300_port_auto_detect.h"

#include "library/backend/r300/r300_unit_commands.h"
#include "library/backend/r300/unit_config.h"
#include "library/messages/last_error.h"

int r300_set_port_auto_detect(const KQ_R300BackendState* be, const KQ_ObjectIdList* ports,
                              uint8_t flag) {
  if (ports->count <= 0) return 0;
  const int32_t n = ports->count < 128 ? ports->count : 128;
  const KQ_ObjectId& first = ports->ids[0];
  uint8_t map[32] = {};
  for (int32_t i = 0; i < n; ++i) {
    const KQ_ObjectId& id = ports->ids[i];
    if (id.bytes[0] != kKindPort || id.bytes[1] != first.bytes[1] || id.bytes[2] >= 128) {
      return record_library_error(0x18);
    }
    map[id.bytes[2] / 8] = static_cast<uint8_t>(map[id.bytes[2] / 8] | (1u << (id.bytes[2] % 8)));
  }
  const KQ_ObjectId c = controller_of(first);
  return r300_send_port_map_command(be, c.lo(), c.hi(), kOpScanPorts, flag, map);
}
