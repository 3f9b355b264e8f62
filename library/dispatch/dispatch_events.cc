#include "library/dispatch/dispatch_events.h"

#include "library/backend/r100/r100_events.h"
#include "library/backend/r300/r300_controller_commands.h"
#include "library/backend/r300/r300_events.h"
#include "library/dispatch/backend_objects.h"
#include "library/dispatch/dispatch_route.h"
#include "library/dispatch/family_dispatch.h"

int dispatch_get_first_event(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                             KQ_AenRecord* record) {
  return dispatch_both(context, id_lo, id_hi, KQ_FamilyClass::kA, r100_get_next_event,
                       r300_get_first_event, record);
}

int dispatch_get_last_event(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                            KQ_AenRecord* record) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kC, r300_get_last_event, record);
}

int dispatch_get_next_event(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                            uint32_t sequence, KQ_AenRecord* record) {
  switch (route_family(context, id_lo, id_hi, KQ_FamilyClass::kA)) {
    case KQ_Route::kR100:
      return r100_get_next_event(&KQ_R100Backend, id_lo, id_hi, record);
    case KQ_Route::kR300:
      return r300_get_next_event(&KQ_R300Backend, id_lo, id_hi, sequence, record);
    default:
      return -1;
  }
}

int dispatch_get_previous_event(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                uint32_t sequence, KQ_AenRecord* record) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kC, r300_get_previous_event, sequence,
                       record);
}

int dispatch_post_controller_event(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                   const KQ_EventPost* event) {
  if (!check_kind(id_lo, KQ_KindCheck::kController)) return -1;
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kE, r300_post_controller_event,
                       event);
}
