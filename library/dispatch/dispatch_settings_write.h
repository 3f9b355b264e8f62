// Dispatchers of the controller settings writes, the task scheduler and the
// controller logs.
#ifndef KQ_LIBRARY_DISPATCH_DISPATCH_SETTINGS_WRITE_H_
#define KQ_LIBRARY_DISPATCH_DISPATCH_SETTINGS_WRITE_H_

#include <cstdint>

#include "library/os/kq_schedule_table.h"

struct KQ_LibraryContext;

/// AV mode on; LBA reordering goes off with it.
int dispatch_enable_controller_av_mode(KQ_LibraryContext *context, uint32_t id_lo, uint32_t id_hi);
/// AV mode off.
int dispatch_disable_controller_av_mode(KQ_LibraryContext *context, uint32_t id_lo, uint32_t id_hi);
/// AV mode on, LBA reordering left as it is.
int dispatch_enable_controller_av_mode_flag(KQ_LibraryContext *context, uint32_t id_lo, uint32_t id_hi);
int dispatch_enable_controller_export_jbod(KQ_LibraryContext *context, uint32_t id_lo, uint32_t id_hi);
int dispatch_disable_controller_export_jbod(KQ_LibraryContext *context, uint32_t id_lo, uint32_t id_hi);
int dispatch_enable_controller_cache_off_on_degrade(KQ_LibraryContext *context, uint32_t id_lo, uint32_t id_hi);
int dispatch_disable_controller_cache_off_on_degrade(KQ_LibraryContext *context, uint32_t id_lo, uint32_t id_hi);
int dispatch_enable_controller_force_drive_cache(KQ_LibraryContext *context, uint32_t id_lo, uint32_t id_hi);
int dispatch_disable_controller_force_drive_cache(KQ_LibraryContext *context, uint32_t id_lo, uint32_t id_hi);
int dispatch_enable_controller_multi_lun_policy(KQ_LibraryContext *context, uint32_t id_lo, uint32_t id_hi);
int dispatch_disable_controller_multi_lun_policy(KQ_LibraryContext *context, uint32_t id_lo, uint32_t id_hi);
/// Auto-rebuild policy byte.
int dispatch_set_controller_auto_rebuild_policy(KQ_LibraryContext *context, uint32_t id_lo, uint32_t id_hi, uint8_t policy);
/// Carve size, the last sector number of a LUN.
int dispatch_set_controller_lun_size(KQ_LibraryContext *context, uint32_t id_lo, uint32_t id_hi, uint64_t size);
/// Drives spun up at once: 1 to the port count (0x39).
int dispatch_set_controller_spinups_allowed(KQ_LibraryContext *context, uint32_t id_lo, uint32_t id_hi, uint32_t count);
/// Spin-up stagger time: at most 60 (0x3A).
int dispatch_set_controller_stagger_time(KQ_LibraryContext *context, uint32_t id_lo, uint32_t id_hi, uint32_t time);
/// Settings parameter 42: at most 30 (0x3A).
int dispatch_set_controller_setting42(KQ_LibraryContext *context, uint32_t id_lo, uint32_t id_hi, uint32_t value);
/// Settings parameter 35.
int dispatch_get_controller_setting35(KQ_LibraryContext *context, uint32_t id_lo, uint32_t id_hi, uint8_t *out);
int dispatch_enable_controller_setting35(KQ_LibraryContext *context, uint32_t id_lo, uint32_t id_hi);
int dispatch_disable_controller_setting35(KQ_LibraryContext *context, uint32_t id_lo, uint32_t id_hi);
int dispatch_enable_controller_lba_reordering(KQ_LibraryContext *context, uint32_t id_lo, uint32_t id_hi);
int dispatch_disable_controller_lba_reordering(KQ_LibraryContext *context, uint32_t id_lo, uint32_t id_hi);
/// Schedule switches write 1 (on) or 2 (off).
int dispatch_enable_controller_rebuild_schedule(KQ_LibraryContext *context, uint32_t id_lo, uint32_t id_hi);
int dispatch_disable_controller_rebuild_schedule(KQ_LibraryContext *context, uint32_t id_lo, uint32_t id_hi);
int dispatch_enable_controller_verify_schedule(KQ_LibraryContext *context, uint32_t id_lo, uint32_t id_hi);
int dispatch_disable_controller_verify_schedule(KQ_LibraryContext *context, uint32_t id_lo, uint32_t id_hi);
/// Self-test flags: bit 0 UDMA, bit 1 SMART.
int dispatch_set_controller_selftest_flags(KQ_LibraryContext *context, uint32_t id_lo, uint32_t id_hi, uint16_t flags);
/// One slot (0-6) of the timetable; starts in minutes of the week.
int dispatch_set_controller_selftest_task(KQ_LibraryContext *context, uint32_t id_lo, uint32_t id_hi, uint32_t slot, uint16_t start);
int dispatch_set_controller_rebuild_task(KQ_LibraryContext *context, uint32_t id_lo, uint32_t id_hi, uint32_t slot, uint16_t start, uint16_t duration);
int dispatch_set_controller_verify_task(KQ_LibraryContext *context, uint32_t id_lo, uint32_t id_hi, uint32_t slot, uint16_t start, uint16_t duration);
/// All seven slots under the driver lock.
int dispatch_set_controller_schedule_table(KQ_LibraryContext *context, uint32_t id_lo, uint32_t id_hi, const KQ_ScheduleTable *table);
/// The controller's error log into 32768 bytes.
int dispatch_get_controller_log(KQ_LibraryContext *context, uint32_t id_lo, uint32_t id_hi, char *log);
/// Rebuild rate 1-5 (0x2D otherwise); R100: the one task rate.
int dispatch_set_controller_rebuild_rate(KQ_LibraryContext *context, uint32_t id_lo, uint32_t id_hi, int32_t rate);
/// Verify rate 1-5 (0x2D otherwise); R100: the one task rate.
int dispatch_set_controller_verify_rate(KQ_LibraryContext *context, uint32_t id_lo, uint32_t id_hi, int32_t rate);
/// The controller's diagnostic log into 32768 bytes.
int dispatch_get_controller_diagnostic_log(KQ_LibraryContext *context, uint32_t id_lo, uint32_t id_hi, char *log);
/// Ignore FUA on write: the R300 family only (0x02 for the others).
int dispatch_get_controller_ignore_fua_write(KQ_LibraryContext *context, uint32_t id_lo, uint32_t id_hi, uint8_t *out);
int dispatch_enable_controller_ignore_fua_write(KQ_LibraryContext *context, uint32_t id_lo, uint32_t id_hi);
int dispatch_disable_controller_ignore_fua_write(KQ_LibraryContext *context, uint32_t id_lo, uint32_t id_hi);

#endif  // KQ_LIBRARY_DISPATCH_DISPATCH_SETTINGS_WRITE_H_
