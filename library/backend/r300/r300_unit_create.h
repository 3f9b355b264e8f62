// Unit creation on the R300 families: the ordered checks, the request,
// the create-unit command and the operating system's notice.
// Offers: r300_create_unit, send_create_unit, send_reconfigure_unit,
// attach_mirror, send_attach_mirror, send_split_mirror.
#ifndef KQ_LIBRARY_BACKEND_R300_R300_UNIT_CREATE_H_
#define KQ_LIBRARY_BACKEND_R300_R300_UNIT_CREATE_H_

#include <cstdint>

#include "library/os/object_id.h"

class KQ_R300BackendState;
struct KQ_CreateRequest;

/// Creates a unit of `type` on the listed drives of the controller (lo,
/// hi); with `existing` set the unit in `unit_id` is reconfigured instead.
/// Every check runs before anything on the controller changes. 0 with the
/// new unit's ID, or -1.
int r300_create_unit(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                     const KQ_ObjectIdList* drives, uint32_t type,
                     uint32_t stripe, uint8_t notify, KQ_ObjectId* unit_id,
                     uint32_t group, uint8_t existing, uint32_t v0_lo,
                     uint32_t v0_hi);
/// The create-unit command; the answer's byte 3 gives the unit ID.
int send_create_unit(uint32_t lo, uint32_t hi, const KQ_CreateRequest& request,
                     KQ_ObjectId* unit_id);
/// The reconfigure-unit command on the unit in `target`.
int send_reconfigure_unit(uint32_t lo, uint32_t hi,
                          const KQ_CreateRequest& request,
                          const KQ_ObjectId& target);
/// Makes a single unit a mirror: a CBOD on the first free drive of the
/// list, then the attach-mirror command.
int attach_mirror(const KQ_R300BackendState* be, const KQ_ObjectId& unit,
                  const KQ_ObjectIdList* drives);
/// The attach-mirror command: `source` joins `unit`.
int send_attach_mirror(const KQ_ObjectId& unit, uint8_t source);
/// The split-mirror command: the mirror `unit` falls apart into singles.
int send_split_mirror(const KQ_ObjectId& unit);

#endif  // KQ_LIBRARY_BACKEND_R300_R300_UNIT_CREATE_H_
