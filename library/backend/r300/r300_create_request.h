// The descriptor lists the R300 family's create-unit and reconfigure-unit
// commands carry, built from a drive list.
// Offers: KQ_CreateRequest, create_request, create_grouped_request,
// create_single_request, raid50_subunit_size.
#ifndef KQ_LIBRARY_BACKEND_R300_R300_CREATE_REQUEST_H_
#define KQ_LIBRARY_BACKEND_R300_R300_CREATE_REQUEST_H_

#include <cstddef>
#include <cstdint>

#include "library/os/object_id.h"

/// A request of at most 100 descriptors of 20 bytes, zeroed where not set.
struct KQ_CreateRequest {
  static constexpr size_t kSize = 2000;
  static constexpr size_t kDescriptor = 20;
  uint8_t bytes[kSize];
  uint32_t length;  ///< descriptors x 20
};

/// Types 0, 2, 5, 7: the unit descriptor, RAID 6's extra one, the drives;
/// then the first volume (v0 in KB, sent as blocks) when v0 is not 0 and
/// `existing` is 0.
/// -1 (0x1A) when the list would not fit the request.
int create_request(const KQ_ObjectIdList* drives, uint32_t type,
                   uint32_t stripe, uint8_t existing, uint64_t v0,
                   KQ_CreateRequest* out);
/// Types 6 (pairs) and 8 (groups by raid50_subunit_size); 0x23 for a
/// grouping that does not fit, 0x1A for a list too long.
int create_grouped_request(const KQ_ObjectIdList* drives, uint32_t type,
                           uint32_t stripe, uint8_t existing,
                           uint64_t v0, uint32_t group,
                           KQ_CreateRequest* out);
/// Types 11, 12, 13, 15: one descriptor naming the drive's port.
int create_single_request(const KQ_ObjectIdList* drives, uint32_t type,
                          KQ_CreateRequest* out);
/// Drives per RAID-50 sub-unit for n drives and the group asked for; 0
/// when the grouping is not offered.
uint32_t raid50_subunit_size(uint32_t n, uint32_t group);

#endif  // KQ_LIBRARY_BACKEND_R300_R300_CREATE_REQUEST_H_
