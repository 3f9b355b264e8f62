#include "library/api/api_settings.h"

#include "library/dispatch/dispatch_settings.h"
#include "library/os/library_context.h"

int get_controller_av_mode(uint32_t id_lo, uint32_t id_hi, uint8_t *out) {
  return dispatch_get_controller_av_mode(library_context(), id_lo, id_hi, out);
}

int get_controller_export_jbod(uint32_t id_lo, uint32_t id_hi, uint8_t *out) {
  return dispatch_get_controller_export_jbod(library_context(), id_lo, id_hi,
                                             out);
}

int get_controller_cache_off_on_degrade(uint32_t id_lo, uint32_t id_hi,
                                        uint8_t *out) {
  return dispatch_get_controller_cache_off_on_degrade(library_context(), id_lo,
                                                      id_hi, out);
}

int get_controller_force_drive_cache(uint32_t id_lo, uint32_t id_hi,
                                     uint8_t *out) {
  return dispatch_get_controller_force_drive_cache(library_context(), id_lo,
                                                   id_hi, out);
}

int get_controller_multi_lun_policy(uint32_t id_lo, uint32_t id_hi,
                                    uint8_t *out) {
  return dispatch_get_controller_multi_lun_policy(library_context(), id_lo,
                                                  id_hi, out);
}

int get_controller_lun_size(uint32_t id_lo, uint32_t id_hi, uint64_t *out) {
  return dispatch_get_controller_lun_size(library_context(), id_lo, id_hi, out);
}

int get_controller_lba_reordering(uint32_t id_lo, uint32_t id_hi,
                                  uint8_t *out) {
  return dispatch_get_controller_lba_reordering(library_context(), id_lo, id_hi,
                                                out);
}

int get_controller_rebuild_schedule_state(uint32_t id_lo, uint32_t id_hi,
                                          uint8_t *out) {
  return dispatch_get_controller_rebuild_schedule_state(library_context(),
                                                        id_lo, id_hi, out);
}

int get_controller_verify_schedule_state(uint32_t id_lo, uint32_t id_hi,
                                         uint8_t *out) {
  return dispatch_get_controller_verify_schedule_state(library_context(), id_lo,
                                                       id_hi, out);
}

int get_controller_bus_info(uint32_t id_lo, uint32_t id_hi, uint32_t *out) {
  return dispatch_get_controller_bus_info(library_context(), id_lo, id_hi, out);
}
