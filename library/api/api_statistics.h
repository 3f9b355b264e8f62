// Public entry points of the performance monitor, the port statistics,
// the event capture and the phy links.
#ifndef KQ_LIBRARY_API_API_STATISTICS_H_
#define KQ_LIBRARY_API_API_STATISTICS_H_

#include <cstdint>

#include "library/os/object_id.h"
#include "library/backend/r300/r300_statistics.h"

/// Performance monitor of a controller: 0 off, else on.
int get_controller_pmstat_state(uint32_t id_lo, uint32_t id_hi, uint8_t* out);
int enable_controller_pmstat(uint32_t id_lo, uint32_t id_hi);
int disable_controller_pmstat(uint32_t id_lo, uint32_t id_hi);
int get_controller_pmstat_config(uint32_t id_lo, uint32_t id_hi, KQ_PmstatConfig* out);
int get_controller_pmstat_parameter6(uint32_t id_lo, uint32_t id_hi, uint8_t* out20);
int set_controller_pmstat_parameter6(uint32_t id_lo, uint32_t id_hi, const uint8_t* in20);

/// Statistics of a port; `extended` 0 the standard set, 1 the extended one.
int get_port_pmstat_running_average(uint32_t id_lo, uint32_t id_hi, uint8_t extended,
                                    KQ_PortPerfStats* out);
int get_port_pmstat_histogram(uint32_t id_lo, uint32_t id_hi, uint8_t extended,
                              KQ_PortHistogram* out);
/// As many records as the configuration names, at most `capacity`.
int get_port_pmstat_long_commands(uint32_t id_lo, uint32_t id_hi, uint8_t extended,
                                  KQ_LongCommandRecord* out, uint32_t capacity);
int get_port_pmstat_instant(uint32_t id_lo, uint32_t id_hi, KQ_PortPerfStats* out);
/// kind 0 the running averages, 1 the long command times.
int clear_port_pmstat(uint32_t id_lo, uint32_t id_hi, uint8_t kind, uint8_t extended);

/// Event capture of a controller; a count of 0 is library error 0x81.
int enable_controller_event_capture(uint32_t id_lo, uint32_t id_hi, uint32_t count);
int disable_controller_event_capture(uint32_t id_lo, uint32_t id_hi);
/// 1 capture until full, 2 until stopped.
int set_controller_event_capture_mode(uint32_t id_lo, uint32_t id_hi, uint32_t mode);
int get_controller_event_capture_mode(uint32_t id_lo, uint32_t id_hi, uint32_t* mode);
int start_controller_event_capture(uint32_t id_lo, uint32_t id_hi);
int stop_controller_event_capture(uint32_t id_lo, uint32_t id_hi);
int get_controller_event_capture_control(uint32_t id_lo, uint32_t id_hi, uint32_t* control);
int get_controller_event_capture_state(uint32_t id_lo, uint32_t id_hi, uint32_t* enabled,
                                       uint32_t* count);
/// Segment size in bytes and number of captured segments.
int get_controller_event_capture_info(uint32_t id_lo, uint32_t id_hi, uint32_t* segment_size,
                                      uint32_t* segments);
int get_controller_event_capture_segment(uint32_t id_lo, uint32_t id_hi, uint32_t segment,
                                         uint8_t* buffer, uint32_t length);

/// Phy IDs of a controller; the port of the drive attached to a phy.
int get_controller_phy_list(uint32_t id_lo, uint32_t id_hi, KQ_ObjectIdList* out);
int get_phy_port(uint32_t id_lo, uint32_t id_hi, KQ_ObjectId* out);

#endif  // KQ_LIBRARY_API_API_STATISTICS_H_
