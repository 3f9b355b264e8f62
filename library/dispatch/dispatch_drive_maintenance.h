// Dispatchers of drive maintenance: remove (offline) and add (scan).
#ifndef KQ_LIBRARY_DISPATCH_DISPATCH_DRIVE_MAINTENANCE_H_
#define KQ_LIBRARY_DISPATCH_DISPATCH_DRIVE_MAINTENANCE_H_

#include <cstdint>

#include "library/os/object_id.h"

struct KQ_LibraryContext;

int dispatch_remove_drive(KQ_LibraryContext* c, uint32_t lo, uint32_t hi);
int dispatch_add_drive(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, KQ_ObjectId* out);

#endif  // KQ_LIBRARY_DISPATCH_DISPATCH_DRIVE_MAINTENANCE_H_
