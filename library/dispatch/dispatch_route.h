// The one-call shape shared by the dispatchers.
// Offers: dispatch_r300 (R300 routine only; a class's R100 route is
// refused with 0x02), dispatch_both (R100 and R300 routines) and
// dispatch_r355va (R300 routine with KQ_R355VABackend).
#ifndef KQ_LIBRARY_DISPATCH_DISPATCH_ROUTE_H_
#define KQ_LIBRARY_DISPATCH_DISPATCH_ROUTE_H_

#include <cstdint>

#include "library/dispatch/backend_objects.h"
#include "library/dispatch/family_dispatch.h"
#include "library/messages/last_error.h"

/// Asks the family once and calls the R300 routine with KQ_R300Backend.
/// A class that would send family 3 to an R100 routine records 0x02.
template <class R300Fn, class... Args>
int dispatch_r300(KQ_LibraryContext* context, uint32_t lo, uint32_t hi,
                  KQ_FamilyClass cls, R300Fn r300, Args... args) {
  switch (route_family(context, lo, hi, cls)) {
    case KQ_Route::kR300:
      return r300(&KQ_R300Backend, lo, hi, args...);
    case KQ_Route::kR100:
      return record_library_error(0x02);
    default:
      return -1;
  }
}

/// Asks the family once; family 3 goes to the R100 routine with
/// KQ_R100Backend, the R300 families to the R300 routine.
template <class R100Fn, class R300Fn, class... Args>
int dispatch_both(KQ_LibraryContext* context, uint32_t lo, uint32_t hi,
                  KQ_FamilyClass cls, R100Fn r100, R300Fn r300, Args... args) {
  switch (route_family(context, lo, hi, cls)) {
    case KQ_Route::kR300:
      return r300(&KQ_R300Backend, lo, hi, args...);
    case KQ_Route::kR100:
      return r100(&KQ_R100Backend, lo, hi, args...);
    default:
      return -1;
  }
}

/// As dispatch_r300, with KQ_R355VABackend for the R300 routine.
template <class R300Fn, class... Args>
int dispatch_r355va(KQ_LibraryContext* context, uint32_t lo, uint32_t hi,
                    KQ_FamilyClass cls, R300Fn r300, Args... args) {
  switch (route_family(context, lo, hi, cls)) {
    case KQ_Route::kR300:
      return r300(&KQ_R355VABackend, lo, hi, args...);
    case KQ_Route::kR100:
      return record_library_error(0x02);
    default:
      return -1;
  }
}

#endif  // KQ_LIBRARY_DISPATCH_DISPATCH_ROUTE_H_
