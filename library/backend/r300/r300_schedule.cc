#include "library/backend/r300/r300_schedule.h"

#include "library/backend/r300/param_access.h"
#include "library/messages/last_error.h"
#include "library/os/driver_transport.h"
#include "library/os/library_context.h"

namespace {

const uint32_t kTaskTable = 0x840C;
const uint32_t kSlotTableBase = 0x8410;

int GetRate(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi, uint32_t param, int32_t* out) {
  uint8_t b = 0;
  if (get_param(be, lo, hi, &b, sizeof b, kTaskTable, param, 1) != 0) return -1;
  *out = r300_rate_from_byte(b);
  return 0;
}

int GetSlotPair(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi, uint16_t slot,
                uint32_t param, uint16_t* first, uint16_t* second) {
  uint16_t pair[2] = {};
  if (get_param(be, lo, hi, pair, sizeof pair, kSlotTableBase + slot, param, 4) != 0) return -1;
  *first = pair[0];
  *second = pair[1];
  return 0;
}

}  // namespace

int32_t r300_rate_from_byte(uint8_t b) { return (270 - static_cast<int32_t>(b)) / 50; }

int r300_get_controller_rebuild_rate(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                     int32_t* out) {
  return GetRate(be, lo, hi, 5, out);
}

int r300_get_controller_verify_rate(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                    int32_t* out) {
  return GetRate(be, lo, hi, 6, out);
}

int r300_get_controller_task_param8(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                    uint16_t* out) {
  uint16_t v = 0;
  if (get_param(be, lo, hi, &v, sizeof v, kTaskTable, 8, 2) != 0) return -1;
  *out = v;
  return 0;
}

int r300_get_controller_selftest_flags(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                       uint16_t* out) {
  uint16_t v = 0;
  if (get_param(be, lo, hi, &v, sizeof v, kTaskTable, 9, 2) != 0) return -1;
  *out = v;
  return 0;
}

int r300_get_controller_task_param11(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                     uint32_t* out) {
  uint32_t v = 0;
  if (get_param(be, lo, hi, &v, sizeof v, kTaskTable, 11, 4) != 0) return -1;
  *out = v;
  return 0;
}

int r300_set_controller_task_param11(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                     uint32_t value) {
  return set_param(be, lo, hi, &value, sizeof value, kTaskTable, 11, 4);
}

int r300_get_controller_selftest_task(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                      uint16_t slot, uint16_t* start) {
  uint16_t v = 0;
  if (get_param(be, lo, hi, &v, sizeof v, kSlotTableBase + slot, 2, 2) != 0) return -1;
  *start = v;
  return 0;
}

int r300_get_controller_rebuild_task(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                     uint16_t slot, uint16_t* start, uint16_t* duration) {
  return GetSlotPair(be, lo, hi, slot, 3, start, duration);
}

int r300_get_controller_verify_task(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                    uint16_t slot, uint16_t* start, uint16_t* duration) {
  return GetSlotPair(be, lo, hi, slot, 4, start, duration);
}

int r300_get_controller_schedule_table(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                       KQ_ScheduleTable* out) {
  KQ_ScheduleTable table = {};
  for (uint16_t slot = 0; slot < 7; ++slot) {
    KQ_ScheduleSlot& s = table.slots[slot];
    if (r300_get_controller_selftest_task(be, lo, hi, slot, &s.selftestStart) != 0 ||
        r300_get_controller_rebuild_task(be, lo, hi, slot, &s.rebuildStart, &s.rebuildDuration) !=
            0 ||
        r300_get_controller_verify_task(be, lo, hi, slot, &s.verifyStart, &s.verifyDuration) != 0)
      return -1;
  }
  *out = table;
  return 0;
}

namespace {

constexpr uint32_t kBadRate = 0x2D;
constexpr uint32_t kScheduleLockTimeout = 5000;

int SetRate(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi, uint32_t param, int32_t rate) {
  if (rate < 1 || rate > 5) return record_library_error(kBadRate);
  return set_number(be, lo, hi, kTaskTable, param, 1, r300_rate_byte(rate));
}

int SetSlotPair(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi, uint16_t slot,
                uint32_t param, uint16_t first, uint16_t second) {
  uint16_t pair[2] = {first, second};
  return set_param(be, lo, hi, pair, sizeof pair, kSlotTableBase + slot, param, 4);
}

}  // namespace

uint8_t r300_rate_byte(int32_t rate) { return static_cast<uint8_t>(270 - 50 * rate); }

int r300_set_controller_rebuild_rate(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                     int32_t rate) {
  return SetRate(be, lo, hi, 5, rate);
}

int r300_set_controller_verify_rate(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                    int32_t rate) {
  return SetRate(be, lo, hi, 6, rate);
}

int r300_set_controller_selftest_flags(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                       uint16_t flags) {
  return set_number(be, lo, hi, kTaskTable, 9, 2, flags);
}

int r300_set_controller_selftest_task(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                      uint16_t slot, uint16_t start) {
  return set_number(be, lo, hi, kSlotTableBase + slot, 2, 2, start);
}

int r300_set_controller_rebuild_task(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                     uint16_t slot, uint16_t start, uint16_t duration) {
  return SetSlotPair(be, lo, hi, slot, 3, start, duration);
}

int r300_set_controller_verify_task(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                    uint16_t slot, uint16_t start, uint16_t duration) {
  return SetSlotPair(be, lo, hi, slot, 4, start, duration);
}

int r300_set_controller_schedule_table(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                       const KQ_ScheduleTable* in) {
  const KQ_ScheduleTable table = *in;
  KQ_LibraryContext* context = library_context();
  if (driver_lock(context, lo, hi, kScheduleLockTimeout) != 0) return -1;
  int result = 0;
  for (uint16_t slot = 0; slot < 7 && result == 0; ++slot) {
    const KQ_ScheduleSlot& s = table.slots[slot];
    if (r300_set_controller_selftest_task(be, lo, hi, slot, s.selftestStart) != 0 ||
        r300_set_controller_rebuild_task(be, lo, hi, slot, s.rebuildStart, s.rebuildDuration) !=
            0 ||
        r300_set_controller_verify_task(be, lo, hi, slot, s.verifyStart, s.verifyDuration) != 0)
      result = -1;
  }
  // The lock is released in every case; a write's failure stays the result.
  if (driver_unlock(context, lo, hi) != 0) result = -1;
  return result;
}
