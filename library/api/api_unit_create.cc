#include "library/api/api_unit_create.h"

#include "library/dispatch/dispatch_unit_create.h"
#include "library/os/library_context.h"

int create_unit(const KQ_ObjectIdList* drives, uint32_t type, uint32_t stripe,
                uint8_t notify, KQ_ObjectId* unit) {
  return dispatch_create_unit(library_context(), drives, type, stripe, notify, unit, 0, 0, 0);
}

int create_unit_with_group(const KQ_ObjectIdList* drives, uint32_t type,
                           uint32_t stripe, uint8_t notify, KQ_ObjectId* unit,
                           uint32_t group) {
  return dispatch_create_unit(library_context(), drives, type, stripe, notify, unit, group, 0,
                              0);
}

int create_unit_with_volume_size(const KQ_ObjectIdList* drives, uint32_t type,
                                 uint32_t stripe, uint8_t notify,
                                 KQ_ObjectId* unit, uint64_t v0) {
  return dispatch_create_unit(library_context(), drives, type, stripe, notify, unit, 0,
                              static_cast<uint32_t>(v0), static_cast<uint32_t>(v0 >> 32));
}

int create_unit_with_group_and_volume_size(const KQ_ObjectIdList* drives,
                                           uint32_t type, uint32_t stripe,
                                           uint8_t notify, KQ_ObjectId* unit,
                                           uint32_t group, uint64_t v0) {
  return dispatch_create_unit(library_context(), drives, type, stripe, notify, unit, group,
                              static_cast<uint32_t>(v0), static_cast<uint32_t>(v0 >> 32));
}
