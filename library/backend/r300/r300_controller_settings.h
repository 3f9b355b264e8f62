// R300-family reads of the controller-wide policy settings (table 0x403,
// the LBA reordering switch of table 10 and the schedule switches of the
// task table 0x840C).
#ifndef KQ_LIBRARY_BACKEND_R300_R300_CONTROLLER_SETTINGS_H_
#define KQ_LIBRARY_BACKEND_R300_R300_CONTROLLER_SETTINGS_H_

#include <cstdint>

#include "library/backend/r300/r300_backend_state.h"

/// AV mode policy flag.
int r300_get_controller_av_mode(const KQ_R300BackendState *be, uint32_t lo,
                                uint32_t hi, uint8_t *out);
/// JBOD export policy flag.
int r300_get_controller_export_jbod(const KQ_R300BackendState *be, uint32_t lo,
                                    uint32_t hi, uint8_t *out);
/// Write cache off while a unit is degraded (1) or follow the unit (0).
int r300_get_controller_cache_off_on_degrade(const KQ_R300BackendState *be,
                                             uint32_t lo, uint32_t hi,
                                             uint8_t *out);
/// Force drive cache on flag.
int r300_get_controller_force_drive_cache(const KQ_R300BackendState *be,
                                          uint32_t lo, uint32_t hi,
                                          uint8_t *out);
/// Multi-LUN (auto-carve) policy flag.
int r300_get_controller_multi_lun_policy(const KQ_R300BackendState *be,
                                         uint32_t lo, uint32_t hi,
                                         uint8_t *out);
/// Bus type, width and speed word.
int r300_get_controller_bus_info(const KQ_R300BackendState *be, uint32_t lo,
                                 uint32_t hi, uint32_t *out);
/// Multi-LUN carve size.
int r300_get_controller_lun_size(const KQ_R300BackendState *be, uint32_t lo,
                                 uint32_t hi, uint64_t *out);
/// LBA reordering flag.
int r300_get_controller_lba_reordering(const KQ_R300BackendState *be,
                                       uint32_t lo, uint32_t hi, uint8_t *out);
/// Rebuild schedule switch: 1 enabled, 2 disabled.
int r300_get_controller_rebuild_schedule_state(const KQ_R300BackendState *be,
                                               uint32_t lo, uint32_t hi,
                                               uint8_t *out);
/// Verify schedule switch: 1 enabled, 2 disabled.
int r300_get_controller_verify_schedule_state(const KQ_R300BackendState *be,
                                              uint32_t lo, uint32_t hi,
                                              uint8_t *out);

// Setters: a 1-byte setting is written as 1 (on) or 0 (off).
/// AV mode on, then LBA reordering off (a firmware without it is fine).
int r300_enable_controller_av_mode(const KQ_R300BackendState *be, uint32_t lo,
                                   uint32_t hi);
int r300_disable_controller_av_mode(const KQ_R300BackendState *be, uint32_t lo,
                                    uint32_t hi);
/// AV mode on without touching LBA reordering.
int r300_set_controller_av_mode_only(const KQ_R300BackendState *be,
                                     uint32_t lo, uint32_t hi);
int r300_set_controller_export_jbod(const KQ_R300BackendState *be, uint32_t lo,
                                    uint32_t hi, uint8_t on);
int r300_set_controller_cache_off_on_degrade(const KQ_R300BackendState *be,
                                             uint32_t lo, uint32_t hi,
                                             uint8_t on);
/// Ignore FUA on write (the R300 family only).
int r300_get_controller_ignore_fua_write(const KQ_R300BackendState *be,
                                         uint32_t lo, uint32_t hi,
                                         uint8_t *out);
int r300_set_controller_ignore_fua_write(const KQ_R300BackendState *be,
                                         uint32_t lo, uint32_t hi, uint8_t on);
int r300_set_controller_force_drive_cache(const KQ_R300BackendState *be,
                                          uint32_t lo, uint32_t hi,
                                          uint8_t on);
int r300_set_controller_multi_lun_policy(const KQ_R300BackendState *be,
                                         uint32_t lo, uint32_t hi, uint8_t on);
int r300_set_controller_auto_rebuild_policy(const KQ_R300BackendState *be,
                                            uint32_t lo, uint32_t hi,
                                            uint8_t policy);
/// Carve size as the last sector number of a LUN.
int r300_set_controller_lun_size(const KQ_R300BackendState *be, uint32_t lo,
                                 uint32_t hi, uint64_t size);
/// 1 to the port count, else library error 0x39.
int r300_set_controller_spinups_allowed(const KQ_R300BackendState *be,
                                        uint32_t lo, uint32_t hi,
                                        uint32_t count);
/// At most 60 seconds, else library error 0x3A.
int r300_set_controller_stagger_time(const KQ_R300BackendState *be,
                                     uint32_t lo, uint32_t hi, uint32_t time);
/// Settings parameter 42: at most 30, else library error 0x3A.
int r300_set_controller_setting_42(const KQ_R300BackendState *be, uint32_t lo,
                                   uint32_t hi, uint32_t value);
int r300_get_controller_setting_35(const KQ_R300BackendState *be, uint32_t lo,
                                   uint32_t hi, uint8_t *out);
int r300_set_controller_setting_35(const KQ_R300BackendState *be, uint32_t lo,
                                   uint32_t hi, uint8_t on);
int r300_set_controller_lba_reordering(const KQ_R300BackendState *be,
                                       uint32_t lo, uint32_t hi, uint8_t on);
/// Schedule switches: 1 enabled, 2 disabled.
int r300_set_controller_rebuild_schedule_state(const KQ_R300BackendState *be,
                                               uint32_t lo, uint32_t hi,
                                               uint8_t state);
int r300_set_controller_verify_schedule_state(const KQ_R300BackendState *be,
                                              uint32_t lo, uint32_t hi,
                                              uint8_t state);

#endif // KQ_LIBRARY_BACKEND_R300_R300_CONTROLLER_SETTINGS_H_
