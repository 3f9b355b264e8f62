// The dispatchers of the creation entry points and of migration.
// Offers: dispatch_create_unit, dispatch_migrate_unit,
// dispatch_split_mirror_unit.
#ifndef KQ_LIBRARY_DISPATCH_DISPATCH_UNIT_CREATE_H_
#define KQ_LIBRARY_DISPATCH_DISPATCH_UNIT_CREATE_H_

#include <cstdint>

#include "library/os/object_id.h"

struct KQ_LibraryContext;

/// Routes by the family of the list's first drive's controller; the R100
/// family takes neither the group nor the first volume. Another family
/// returns -1 with the record untouched.
int dispatch_create_unit(KQ_LibraryContext* context, const KQ_ObjectIdList* drives,
                         uint32_t type, uint32_t stripe, uint8_t notify,
                         KQ_ObjectId* unit, uint32_t group, uint32_t v0_lo,
                         uint32_t v0_hi);

/// R300 families only: the R100 family is refused with 0x02.
int dispatch_migrate_unit(KQ_LibraryContext* context, uint32_t lo, uint32_t hi,
                          const KQ_ObjectIdList* drives, uint32_t type, uint32_t stripe,
                          uint8_t notify, uint32_t group);

/// R300 families only, as migration.
int dispatch_split_mirror_unit(KQ_LibraryContext* context, uint32_t lo, uint32_t hi,
                               uint8_t notify, KQ_ObjectIdList* out);

#endif  // KQ_LIBRARY_DISPATCH_DISPATCH_UNIT_CREATE_H_
