// Firmware commands to a controller as a whole: posting an event to its
// queue (0x5B) and the value command of architecture 9 (0x1F), on one
// helper that sends one packet through the pass-through.
// Offers: r300_send_firmware_packet, r300_post_controller_event,
// r300_send_controller_value_command, kEventPostBytes.
#ifndef KQ_LIBRARY_BACKEND_R300_R300_CONTROLLER_COMMANDS_H_
#define KQ_LIBRARY_BACKEND_R300_R300_CONTROLLER_COMMANDS_H_

#include <cstdint>

#include "library/os/kq_aen_record.h"

class KQ_R300BackendState;
struct KQ_FirmwareCommand;

/// Data of a posted event: the first 112 bytes as the driver hands an
/// event out (sequence and time 0, code at 8, severity at 10, the text
/// length at 13, text and description from 14), the source at 112.
constexpr uint32_t kEventPostBytes = 128;

/// Opens the controller of the ID, sends the command block with the data
/// (control code 0x108) and closes the node. 0 or -1.
int r300_send_firmware_packet(uint32_t lo, uint32_t hi, KQ_FirmwareCommand* command,
                              void* data, uint32_t length);
/// Source 0-3 or 128 (else 0x83); the text, a zero, the description and a
/// zero must fit the 98 bytes the controller keeps (else 0x7A).
int r300_post_controller_event(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                               const KQ_EventPost* event);
/// Command 0x1F, sub-code 0x2F, with the caller's word; no data.
int r300_send_controller_value_command(const KQ_R300BackendState* be, uint32_t lo,
                                       uint32_t hi, uint32_t value);

#endif  // KQ_LIBRARY_BACKEND_R300_R300_CONTROLLER_COMMANDS_H_
