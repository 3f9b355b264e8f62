// Dispatchers of the controller policy settings and schedule switches.
#ifndef KQ_LIBRARY_DISPATCH_DISPATCH_SETTINGS_H_
#define KQ_LIBRARY_DISPATCH_DISPATCH_SETTINGS_H_

#include <cstdint>

struct KQ_LibraryContext;

/// AV mode policy flag.
int dispatch_get_controller_av_mode(KQ_LibraryContext *context, uint32_t id_lo,
                                    uint32_t id_hi, uint8_t *out);
/// JBOD export policy flag.
int dispatch_get_controller_export_jbod(KQ_LibraryContext *context,
                                        uint32_t id_lo, uint32_t id_hi,
                                        uint8_t *out);
/// 1 write cache off while a unit is degraded, 0 follow the unit's policy.
int dispatch_get_controller_cache_off_on_degrade(KQ_LibraryContext *context,
                                                 uint32_t id_lo, uint32_t id_hi,
                                                 uint8_t *out);
/// Force drive cache on flag.
int dispatch_get_controller_force_drive_cache(KQ_LibraryContext *context,
                                              uint32_t id_lo, uint32_t id_hi,
                                              uint8_t *out);
/// Multi-LUN (auto-carve) policy flag.
int dispatch_get_controller_multi_lun_policy(KQ_LibraryContext *context,
                                             uint32_t id_lo, uint32_t id_hi,
                                             uint8_t *out);
/// Multi-LUN carve size.
int dispatch_get_controller_lun_size(KQ_LibraryContext *context, uint32_t id_lo,
                                     uint32_t id_hi, uint64_t *out);
/// LBA reordering flag.
int dispatch_get_controller_lba_reordering(KQ_LibraryContext *context,
                                           uint32_t id_lo, uint32_t id_hi,
                                           uint8_t *out);
/// Rebuild schedule switch: 1 enabled, 2 disabled.
int dispatch_get_controller_rebuild_schedule_state(KQ_LibraryContext *context,
                                                   uint32_t id_lo,
                                                   uint32_t id_hi,
                                                   uint8_t *out);
/// Verify schedule switch: 1 enabled, 2 disabled.
int dispatch_get_controller_verify_schedule_state(KQ_LibraryContext *context,
                                                  uint32_t id_lo,
                                                  uint32_t id_hi, uint8_t *out);
/// Bus type, width and speed word; R355VA and later.
int dispatch_get_controller_bus_info(KQ_LibraryContext *context, uint32_t id_lo,
                                     uint32_t id_hi, uint32_t *out);

#endif // KQ_LIBRARY_DISPATCH_DISPATCH_SETTINGS_H_
