// Public entry points that change controller settings and the task
// scheduler, and the two controller logs.
#ifndef KQ_LIBRARY_API_API_SETTINGS_WRITE_H_
#define KQ_LIBRARY_API_API_SETTINGS_WRITE_H_

#include <cstdint>

#include "library/os/kq_schedule_table.h"

/// The buffer size of the two controller logs.
constexpr uint32_t kControllerLogBytes = 32768;

/// AV mode on; LBA reordering goes off with it.
int enable_controller_av_mode(uint32_t id_lo, uint32_t id_hi);
/// AV mode off.
int disable_controller_av_mode(uint32_t id_lo, uint32_t id_hi);
/// AV mode on, LBA reordering left as it is.
int enable_controller_av_mode_flag(uint32_t id_lo, uint32_t id_hi);
/// The same as enable_controller_av_mode_flag.
int set_controller_av_mode_only(uint32_t id_lo, uint32_t id_hi);
int enable_controller_export_jbod(uint32_t id_lo, uint32_t id_hi);
int disable_controller_export_jbod(uint32_t id_lo, uint32_t id_hi);
int enable_controller_cache_off_on_degrade(uint32_t id_lo, uint32_t id_hi);
int disable_controller_cache_off_on_degrade(uint32_t id_lo, uint32_t id_hi);
int enable_controller_force_drive_cache(uint32_t id_lo, uint32_t id_hi);
int disable_controller_force_drive_cache(uint32_t id_lo, uint32_t id_hi);
int enable_controller_multi_lun_policy(uint32_t id_lo, uint32_t id_hi);
int disable_controller_multi_lun_policy(uint32_t id_lo, uint32_t id_hi);
/// Auto-rebuild policy byte.
int set_controller_auto_rebuild_policy(uint32_t id_lo, uint32_t id_hi, uint8_t policy);
/// Carve size, the last sector number of a LUN.
int set_controller_lun_size(uint32_t id_lo, uint32_t id_hi, uint64_t size);
/// Drives spun up at once: 1 to the port count (0x39).
int set_controller_spinups_allowed(uint32_t id_lo, uint32_t id_hi, uint32_t count);
/// Spin-up stagger time: at most 60 (0x3A).
int set_controller_stagger_time(uint32_t id_lo, uint32_t id_hi, uint32_t time);
/// Settings parameter 42: at most 30 (0x3A); families 6 and 8.
int set_controller_setting42(uint32_t id_lo, uint32_t id_hi, uint32_t value);
/// The same as set_controller_setting42.
int set_controller_setting_42(uint32_t id_lo, uint32_t id_hi, uint32_t value);
/// Settings parameter 35.
int get_controller_setting35(uint32_t id_lo, uint32_t id_hi, uint8_t *out);
int enable_controller_setting35(uint32_t id_lo, uint32_t id_hi);
int disable_controller_setting35(uint32_t id_lo, uint32_t id_hi);
/// The same as the three above.
int get_controller_setting_35(uint32_t id_lo, uint32_t id_hi, uint8_t *out);
int enable_controller_setting_35(uint32_t id_lo, uint32_t id_hi);
int disable_controller_setting_35(uint32_t id_lo, uint32_t id_hi);
int enable_controller_lba_reordering(uint32_t id_lo, uint32_t id_hi);
int disable_controller_lba_reordering(uint32_t id_lo, uint32_t id_hi);
/// Schedule switches write 1 (on) or 2 (off).
int enable_controller_rebuild_schedule(uint32_t id_lo, uint32_t id_hi);
int disable_controller_rebuild_schedule(uint32_t id_lo, uint32_t id_hi);
int enable_controller_verify_schedule(uint32_t id_lo, uint32_t id_hi);
int disable_controller_verify_schedule(uint32_t id_lo, uint32_t id_hi);
/// Self-test flags: bit 0 UDMA, bit 1 SMART.
int set_controller_selftest_flags(uint32_t id_lo, uint32_t id_hi, uint16_t flags);
/// One slot (0-6) of the timetable; starts in minutes of the week.
int set_controller_selftest_task(uint32_t id_lo, uint32_t id_hi, uint32_t slot, uint16_t start);
int set_controller_rebuild_task(uint32_t id_lo, uint32_t id_hi, uint32_t slot, uint16_t start, uint16_t duration);
int set_controller_verify_task(uint32_t id_lo, uint32_t id_hi, uint32_t slot, uint16_t start, uint16_t duration);
/// All seven slots under the driver lock.
int set_controller_schedule_table(uint32_t id_lo, uint32_t id_hi, const KQ_ScheduleTable *table);
/// The controller's error log into 32768 bytes.
int get_controller_log(uint32_t id_lo, uint32_t id_hi, char *log);
/// Rebuild rate 1-5 (0x2D otherwise); R100: the one task rate.
int set_controller_rebuild_rate(uint32_t id_lo, uint32_t id_hi, int32_t rate);
/// Verify rate 1-5 (0x2D otherwise); R100: the one task rate.
int set_controller_verify_rate(uint32_t id_lo, uint32_t id_hi, int32_t rate);
/// The controller's diagnostic log into 32768 bytes.
int get_controller_diagnostic_log(uint32_t id_lo, uint32_t id_hi, char *log);
/// Ignore FUA on write: the R300 family only (0x02 for the others).
int get_controller_ignore_fua_write(uint32_t id_lo, uint32_t id_hi, uint8_t *out);
int enable_controller_ignore_fua_write(uint32_t id_lo, uint32_t id_hi);
int disable_controller_ignore_fua_write(uint32_t id_lo, uint32_t id_hi);

#endif  // KQ_LIBRARY_API_API_SETTINGS_WRITE_H_
