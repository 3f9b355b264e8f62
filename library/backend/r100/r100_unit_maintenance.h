// R100 unit maintenance: flush, verify, rebuild, pause and resume, and
// the ATA pass-through with the SMART and IDENTIFY reads built on it.
#ifndef KQ_LIBRARY_BACKEND_R100_R100_UNIT_MAINTENANCE_H_
#define KQ_LIBRARY_BACKEND_R100_R100_UNIT_MAINTENANCE_H_

#include <cstdint>

#include "library/os/object_id.h"
#include "library/backend/r100/r100_backend_state.h"

/// Command 0x0E; CBOD and spare units have no write cache (0x2A).
int r100_flush_unit_write_cache(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi);
/// 0 starts (the unit must be OK), 1 stops (it must be verifying).
int r100_verify_unit(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi,
                     uint32_t operation);
int r100_pause_unit_rebuild(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi);
int r100_resume_unit_rebuild(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi);
/// Rebuilds a degraded unit onto the first drive of the list.
int r100_rebuild_unit(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi,
                      const KQ_ObjectIdList* drives, uint8_t ignore_ecc);
/// Deletes (flag 0x80) or exports (0) a present unit (else 0x3B); with
/// `notify` the operating system is told first of a unit it knows.
int r100_delete_unit(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi, uint8_t notify,
                     uint8_t flag);
/// The media scan on (1) or off (0), command 0x18.
int r100_set_controller_media_scan(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi,
                                   uint8_t on);
/// One ATA command to the drive of a port ID (task-file registers in and
/// out); the registers are copied back whether it succeeded or not.
int r100_send_ata_command(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi,
                          uint8_t protocol, uint16_t length_word, uint16_t* features,
                          uint16_t* sector_count, uint16_t* sector_number,
                          uint16_t* cylinder_low, uint16_t* cylinder_high,
                          uint8_t* drive_head, uint8_t* command, void* buffer);
int r100_get_drive_smart_data(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi,
                              uint8_t* out);
int r100_get_drive_identify_data(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi,
                                 uint8_t* out);

#endif  // KQ_LIBRARY_BACKEND_R100_R100_UNIT_MAINTENANCE_H_
