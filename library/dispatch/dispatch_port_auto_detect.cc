#include "library/dispatch/dispatch_port_auto_detect.h"

#include "library/backend/r300/r300_port_auto_detect.h"
#include "library/dispatch/dispatch_route.h"

int dispatch_set_port_auto_detect(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                                  const KQ_ObjectIdList* ports, uint8_t flag) {
  switch (route_family(c, lo, hi, KQ_FamilyClass::kD)) {
    case KQ_Route::kR300:
      return r300_set_port_auto_detect(&KQ_R300Backend, ports, flag);
    default:
      return -1;
  }
}

int dispatch_get_port_feature_flag(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                                   uint8_t* out) {
  switch (route_family(c, lo, hi, KQ_FamilyClass::kD)) {
    case KQ_Route::kR300:
      *out = 0;
      return 0;
    default:
      return -1;
  }
}
