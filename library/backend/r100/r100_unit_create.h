// Unit creation on the R100 family: the checks, the create descriptor of
// each type and the operating system's notice.
// Offers: r100_create_unit, r100_build_create_descriptor,
// r100_check_unit_type, r100_check_drive_count, r100_check_stripe_size.
#ifndef KQ_LIBRARY_BACKEND_R100_R100_UNIT_CREATE_H_
#define KQ_LIBRARY_BACKEND_R100_R100_UNIT_CREATE_H_

#include <cstddef>
#include <cstdint>

#include "library/os/object_id.h"
#include "library/backend/r100/r100_backend_state.h"

/// A create descriptor: the buffer sent and the length the packet names.
struct KQ_R100CreateDescriptor {
  static constexpr size_t kSize = 512;
  uint8_t bytes[kSize];
  uint32_t buffer;  ///< bytes sent: 204, 312 or 512
  uint32_t length;  ///< descriptor length in packet bytes 6-7
};

/// The creation checks: 1 when acceptable, else 0 with the library error
/// recorded: a type the family makes (0x19), the drive count of the type
/// (0x1A), the stripe code of the type (0x1B).
int r100_check_unit_type(uint32_t type);
int r100_check_drive_count(uint32_t type, int32_t count);
int r100_check_stripe_size(uint32_t type, uint32_t stripe);
/// The descriptor of a type for the drives of the list, whose smallest
/// capacity (blocks) is `smallest`. -1 (0x21) for a type without one.
int r100_build_create_descriptor(const KQ_ObjectIdList* drives, uint32_t type, uint32_t stripe,
                                 uint64_t smallest, KQ_R100CreateDescriptor* out);
/// Creates a unit of `type` on the listed drives (controller lo, hi).
/// Every check runs before anything on the controller changes. 0 with the
/// new unit's ID, or -1.
int r100_create_unit(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi,
                     const KQ_ObjectIdList* drives, uint32_t type, uint32_t stripe,
                     uint8_t notify, KQ_ObjectId* unit_id);

#endif  // KQ_LIBRARY_BACKEND_R100_R100_UNIT_CREATE_H_
