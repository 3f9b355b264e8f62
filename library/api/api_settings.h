// Public entry points of the controller policy settings and schedule switches.
#ifndef KQ_LIBRARY_API_API_SETTINGS_H_
#define KQ_LIBRARY_API_API_SETTINGS_H_

#include <cstdint>

/// AV mode policy flag.
int get_controller_av_mode(uint32_t id_lo, uint32_t id_hi, uint8_t *out);
/// JBOD export policy flag.
int get_controller_export_jbod(uint32_t id_lo, uint32_t id_hi, uint8_t *out);
/// 1 write cache off while a unit is degraded, 0 follow the unit's policy.
int get_controller_cache_off_on_degrade(uint32_t id_lo, uint32_t id_hi,
                                        uint8_t *out);
/// Force drive cache on flag.
int get_controller_force_drive_cache(uint32_t id_lo, uint32_t id_hi,
                                     uint8_t *out);
/// Multi-LUN (auto-carve) policy flag.
int get_controller_multi_lun_policy(uint32_t id_lo, uint32_t id_hi,
                                    uint8_t *out);
/// Multi-LUN carve size.
int get_controller_lun_size(uint32_t id_lo, uint32_t id_hi, uint64_t *out);
/// LBA reordering flag.
int get_controller_lba_reordering(uint32_t id_lo, uint32_t id_hi, uint8_t *out);
/// Rebuild schedule switch: 1 enabled, 2 disabled.
int get_controller_rebuild_schedule_state(uint32_t id_lo, uint32_t id_hi,
                                          uint8_t *out);
/// Verify schedule switch: 1 enabled, 2 disabled.
int get_controller_verify_schedule_state(uint32_t id_lo, uint32_t id_hi,
                                         uint8_t *out);
/// Bus type, width and speed word; R355VA and later.
int get_controller_bus_info(uint32_t id_lo, uint32_t id_hi, uint32_t *out);

#endif // KQ_LIBRARY_API_API_SETTINGS_H_
