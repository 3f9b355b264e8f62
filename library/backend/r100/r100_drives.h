// R100 drive and port reads: the drive status map (table 2), drive tables
// 0x200+port, the drive and port lists and the drive-unit links.
#ifndef KQ_LIBRARY_BACKEND_R100_R100_DRIVES_H_
#define KQ_LIBRARY_BACKEND_R100_R100_DRIVES_H_

#include <cstdint>

#include "library/os/object_id.h"
#include "library/backend/r100/r100_backend_state.h"

/// The port's byte of the drive status map; port 0xFF gives 0 unasked.
int r100_get_drive_status(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi, uint8_t* out);
/// 1 when the port's status is neither 0 nor 1, 0 when it is, -1 unreadable.
int r100_is_drive_present(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi, uint32_t port);
/// Drive IDs of the ports 0-15 that hold a drive.
int r100_get_drive_list(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi,
                        KQ_ObjectIdList* out);
/// Port IDs 0 to the port count - 1.
int r100_get_port_list(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi,
                       KQ_ObjectIdList* out);
int r100_get_drive_capacity(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi, uint64_t* out);
/// Texts into 64, 32 and 32 bytes, cleared first and trimmed.
int r100_get_drive_model(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi, char* out);
int r100_get_drive_serial_number(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi,
                                 char* out);
int r100_get_drive_firmware_version(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi,
                                    char* out);
/// The 8-byte ID of the unit, member or sub-unit member the drive is in.
int r100_get_drive_unit_id(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi,
                           KQ_ObjectId* out);
/// Drive IDs of the unit's descriptor, in order.
int r100_get_unit_drive_list(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi,
                             KQ_ObjectIdList* out);

#endif  // KQ_LIBRARY_BACKEND_R100_R100_DRIVES_H_
