// Task scheduler reads of the R300 families: rates, self-test flags,
// task parameters and the seven schedule slots (tables 0x840C, 0x8410+slot).
#ifndef KQ_LIBRARY_BACKEND_R300_R300_SCHEDULE_H_
#define KQ_LIBRARY_BACKEND_R300_R300_SCHEDULE_H_

#include <cstdint>

#include "library/os/kq_schedule_table.h"
#include "library/backend/r300/r300_backend_state.h"

/// Rate 1-5 from the stored byte b: (270 - b) / 50.
int32_t r300_rate_from_byte(uint8_t b);

int r300_get_controller_rebuild_rate(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                     int32_t* out);
int r300_get_controller_verify_rate(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                    int32_t* out);
int r300_get_controller_task_param8(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                    uint16_t* out);
int r300_get_controller_selftest_flags(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                       uint16_t* out);
int r300_get_controller_task_param11(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                     uint32_t* out);
int r300_set_controller_task_param11(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                     uint32_t value);
/// One slot's self-test start.
int r300_get_controller_selftest_task(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                      uint16_t slot, uint16_t* start);
/// One slot's rebuild start and duration.
int r300_get_controller_rebuild_task(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                     uint16_t slot, uint16_t* start, uint16_t* duration);
/// One slot's verify start and duration.
int r300_get_controller_verify_task(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                    uint16_t slot, uint16_t* start, uint16_t* duration);
/// All seven slots; the caller's table changes only when all 21 reads work.
int r300_get_controller_schedule_table(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                       KQ_ScheduleTable* out);

/// Rate byte of a rate 1-5: (270 - 50 x rate) mod 256.
uint8_t r300_rate_byte(int32_t rate);
/// Rates 1-5, else library error 0x2D.
int r300_set_controller_rebuild_rate(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                     int32_t rate);
int r300_set_controller_verify_rate(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                    int32_t rate);
int r300_set_controller_selftest_flags(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                       uint16_t flags);
int r300_set_controller_selftest_task(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                      uint16_t slot, uint16_t start);
int r300_set_controller_rebuild_task(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                     uint16_t slot, uint16_t start, uint16_t duration);
int r300_set_controller_verify_task(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                    uint16_t slot, uint16_t start, uint16_t duration);
/// All seven slots, 21 writes under the driver lock; the first failure stops.
int r300_set_controller_schedule_table(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                       const KQ_ScheduleTable* table);

#endif  // KQ_LIBRARY_BACKEND_R300_R300_SCHEDULE_H_
