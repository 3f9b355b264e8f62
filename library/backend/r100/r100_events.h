// R100 events (the controller's AEN queue), firmware download, image check
// and the driver version read from the kernel's files.
#ifndef KQ_LIBRARY_BACKEND_R100_R100_EVENTS_H_
#define KQ_LIBRARY_BACKEND_R100_R100_EVENTS_H_

#include <cstdint>

#include "library/os/kq_aen_record.h"
#include "library/backend/r100/r100_backend_state.h"

/// Size of the version text output of the driver-version read.
const uint32_t kR100DriverVersionSize = 128;

/// Builds the record of one AEN word (low byte code, high byte number).
void r100_build_aen_record(uint16_t aen, KQ_AenRecord* record);
/// Takes the next AEN from the controller's queue.
int r100_get_next_event(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi, KQ_AenRecord* out);
/// Sends the whole image in one command.
int r100_download_firmware_image(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi,
                                 const void* image, uint32_t size);
/// The R100 family has no image check.
int r100_check_firmware_image(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi,
                              const void* image, uint32_t size);
/// The driver's version word into the caller's 128-byte buffer.
int r100_get_driver_version(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi, char* out);

#endif  // KQ_LIBRARY_BACKEND_R100_R100_EVENTS_H_
