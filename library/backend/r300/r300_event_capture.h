// R300-family event capture: table 0x407, all words u32.
// Offers: r300_enable_controller_event_capture, r300_get_controller_event_capture_state,
// r300_set_controller_event_capture_mode, r300_get_controller_event_capture_mode,
// r300_set_controller_event_capture_control, r300_get_controller_event_capture_control,
// r300_get_controller_event_capture_info, r300_get_controller_event_capture_segment.
#ifndef KQ_LIBRARY_BACKEND_R300_R300_EVENT_CAPTURE_H_
#define KQ_LIBRARY_BACKEND_R300_R300_EVENT_CAPTURE_H_

#include <cstdint>

class KQ_R300BackendState;

/// The largest segment the firmware hands over in one read.
constexpr uint32_t kEventCaptureSegmentMax = 32832;

/// Writes the number of events to capture (0: capture off).
int r300_set_controller_event_capture_count(const KQ_R300BackendState* be, uint32_t lo,
                                            uint32_t hi, uint32_t count);
/// A stored 0 gives (0, 0), 1 the default (1, 1024), n (1, n).
int r300_get_controller_event_capture_state(const KQ_R300BackendState* be, uint32_t lo,
                                            uint32_t hi, uint32_t* enabled, uint32_t* count);
int r300_set_controller_event_capture_mode(const KQ_R300BackendState* be, uint32_t lo,
                                           uint32_t hi, uint32_t mode);
int r300_get_controller_event_capture_mode(const KQ_R300BackendState* be, uint32_t lo,
                                           uint32_t hi, uint32_t* mode);
/// 1 start, 0 stop.
int r300_set_controller_event_capture_control(const KQ_R300BackendState* be, uint32_t lo,
                                              uint32_t hi, uint32_t control);
int r300_get_controller_event_capture_control(const KQ_R300BackendState* be, uint32_t lo,
                                              uint32_t hi, uint32_t* control);
/// Segment size (parameter 3) and number of captured segments (parameter 4).
int r300_get_controller_event_capture_info(const KQ_R300BackendState* be, uint32_t lo,
                                           uint32_t hi, uint32_t* segment_size,
                                           uint32_t* segments);
/// Selects a segment, then reads `length` bytes of it; a length of 0 or
/// above kEventCaptureSegmentMax is library error 0x81.
int r300_get_controller_event_capture_segment(const KQ_R300BackendState* be, uint32_t lo,
                                              uint32_t hi, uint32_t segment, uint8_t* buffer,
                                              uint32_t length);

#endif  // KQ_LIBRARY_BACKEND_R300_R300_EVENT_CAPTURE_H_
