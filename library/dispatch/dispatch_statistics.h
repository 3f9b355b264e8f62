// Dispatchers of the performance monitor, the port statistics, the event
// capture and the phy links.
#ifndef KQ_LIBRARY_DISPATCH_DISPATCH_STATISTICS_H_
#define KQ_LIBRARY_DISPATCH_DISPATCH_STATISTICS_H_

#include <cstdint>

#include "library/os/object_id.h"
#include "library/backend/r300/r300_statistics.h"

struct KQ_LibraryContext;

int dispatch_get_controller_pmstat_state(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                                         uint8_t* out);
int dispatch_set_controller_pmstat(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                                   uint8_t value);
int dispatch_get_controller_pmstat_config(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                                          KQ_PmstatConfig* out);
int dispatch_get_controller_pmstat_parameter6(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                                              uint8_t* out20);
int dispatch_set_controller_pmstat_parameter6(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                                              const uint8_t* in20);
int dispatch_get_port_pmstat_running_average(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                                             uint8_t extended, KQ_PortPerfStats* out);
int dispatch_get_port_pmstat_histogram(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                                       uint8_t extended, KQ_PortHistogram* out);
int dispatch_get_port_pmstat_long_commands(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                                           uint8_t extended, KQ_LongCommandRecord* out,
                                           uint32_t capacity);
int dispatch_get_port_pmstat_instant(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                                     KQ_PortPerfStats* out);
int dispatch_clear_port_pmstat(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, uint8_t kind,
                               uint8_t extended);

int dispatch_set_controller_event_capture_count(KQ_LibraryContext* c, uint32_t lo,
                                                uint32_t hi, uint32_t count);
int dispatch_get_controller_event_capture_state(KQ_LibraryContext* c, uint32_t lo,
                                                uint32_t hi, uint32_t* enabled,
                                                uint32_t* count);
int dispatch_set_controller_event_capture_mode(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                                               uint32_t mode);
int dispatch_get_controller_event_capture_mode(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                                               uint32_t* mode);
int dispatch_set_controller_event_capture_control(KQ_LibraryContext* c, uint32_t lo,
                                                  uint32_t hi, uint32_t control);
int dispatch_get_controller_event_capture_control(KQ_LibraryContext* c, uint32_t lo,
                                                  uint32_t hi, uint32_t* control);
int dispatch_get_controller_event_capture_info(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                                               uint32_t* segment_size, uint32_t* segments);
int dispatch_get_controller_event_capture_segment(KQ_LibraryContext* c, uint32_t lo,
                                                  uint32_t hi, uint32_t segment,
                                                  uint8_t* buffer, uint32_t length);

int dispatch_get_controller_phy_list(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                                     KQ_ObjectIdList* out);
int dispatch_get_phy_port(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, KQ_ObjectId* out);

#endif  // KQ_LIBRARY_DISPATCH_DISPATCH_STATISTICS_H_
