#include "library/backend/r300/r300_event_capture.h"

#include "library/os/object_id.h"
#include "library/backend/r300/param_access.h"
#include "library/messages/last_error.h"
#include "library/os/byte_order.h"
#include "library/os/expected_size_table.h"

namespace {

uint32_t ControllerLo(uint32_t lo) { return (lo & ~0xFFu) | kKindController; }

int GetWord(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi, uint32_t param,
            uint32_t* out) {
  uint8_t b[4] = {};
  if (get_param(be, ControllerLo(lo), hi, b, sizeof b, kTableEventCapture, param,
                expected_size(KQ_SizeTableUser::kR300, kTableEventCapture, param)) != 0) {
    return -1;
  }
  *out = load_le32(b);
  return 0;
}

int SetWord(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi, uint32_t param,
            uint32_t value) {
  uint8_t b[4];
  store_le32(b, value);
  return set_param(be, ControllerLo(lo), hi, b, sizeof b, kTableEventCapture, param,
                   expected_size(KQ_SizeTableUser::kR300, kTableEventCapture, param));
}

}  // namespace

int r300_set_controller_event_capture_count(const KQ_R300BackendState* be, uint32_t lo,
                                            uint32_t hi, uint32_t count) {
  return SetWord(be, lo, hi, 7, count);
}

int r300_get_controller_event_capture_state(const KQ_R300BackendState* be, uint32_t lo,
                                            uint32_t hi, uint32_t* enabled, uint32_t* count) {
  uint32_t stored = 0;
  if (GetWord(be, lo, hi, 7, &stored) != 0) return -1;
  *enabled = stored != 0 ? 1 : 0;
  *count = stored == 1 ? 1024 : stored;
  return 0;
}

int r300_set_controller_event_capture_mode(const KQ_R300BackendState* be, uint32_t lo,
                                           uint32_t hi, uint32_t mode) {
  return SetWord(be, lo, hi, 8, mode);
}

int r300_get_controller_event_capture_mode(const KQ_R300BackendState* be, uint32_t lo,
                                           uint32_t hi, uint32_t* mode) {
  return GetWord(be, lo, hi, 8, mode);
}

int r300_set_controller_event_capture_control(const KQ_R300BackendState* be, uint32_t lo,
                                              uint32_t hi, uint32_t control) {
  return SetWord(be, lo, hi, 9, control);
}

int r300_get_controller_event_capture_control(const KQ_R300BackendState* be, uint32_t lo,
                                              uint32_t hi, uint32_t* control) {
  return GetWord(be, lo, hi, 9, control);
}

int r300_get_controller_event_capture_info(const KQ_R300BackendState* be, uint32_t lo,
                                           uint32_t hi, uint32_t* segment_size,
                                           uint32_t* segments) {
  uint32_t count = 0, size = 0;
  if (GetWord(be, lo, hi, 4, &count) != 0) return -1;
  if (GetWord(be, lo, hi, 3, &size) != 0) return -1;
  *segments = count;
  *segment_size = size;
  return 0;
}

int r300_get_controller_event_capture_segment(const KQ_R300BackendState* be, uint32_t lo,
                                              uint32_t hi, uint32_t segment, uint8_t* buffer,
                                              uint32_t length) {
  if (length == 0 || length > kEventCaptureSegmentMax) return record_library_error(0x81);
  if (SetWord(be, lo, hi, 5, segment) != 0) return -1;
  return get_param(be, ControllerLo(lo), hi, buffer, length, kTableEventCapture, 6, length);
}
