// R100 controller attributes: identity texts (table 0x402), counts, memory
// size and the one task rate shared by rebuild and verify (table 0x405).
#ifndef KQ_LIBRARY_BACKEND_R100_R100_CONTROLLER_H_
#define KQ_LIBRARY_BACKEND_R100_R100_CONTROLLER_H_

#include <cstdint>

#include "library/backend/r100/r100_backend_state.h"

// Identity texts: the model into 64 bytes, the others into 32, cleared
// first and trimmed at both ends.
int r100_get_controller_model(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi, char* out);
int r100_get_controller_serial_number(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi,
                                      char* out);
int r100_get_controller_pcb_version(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi,
                                    char* out);
int r100_get_controller_achip_version(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi,
                                      char* out);
int r100_get_controller_pchip_version(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi,
                                      char* out);
int r100_get_controller_firmware_version(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi,
                                         char* out);
int r100_get_controller_bios_version(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi,
                                     char* out);
int r100_get_controller_boot_loader_version(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi,
                                            char* out);
/// Writes at most 20 characters of the text, zero padded.
int r100_set_controller_serial_number(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi,
                                      const char* serial);
int r100_get_controller_memory_size(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi,
                                    uint32_t* out);
int r100_get_controller_port_count(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi,
                                   uint32_t* out);
int r100_get_controller_drive_count(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi,
                                    uint32_t* out);
int r100_get_controller_unit_count(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi,
                                   uint32_t* out);
/// Rate 1-5 from the second byte of the rate pair; an unknown byte gives -1.
int r100_get_controller_task_rate(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi,
                                  int32_t* out);
/// Writes the pair of rate 1-5; another rate is library error 0x2D.
int r100_set_controller_task_rate(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi,
                                  int32_t rate);

#endif  // KQ_LIBRARY_BACKEND_R100_R100_CONTROLLER_H_
