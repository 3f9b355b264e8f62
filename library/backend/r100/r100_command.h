// R100 firmware command packets: parameter reads and writes and the
// single-command routines. Every call opens the controller's node, sends
// one 512-byte packet and closes the node; nothing is retried.
#ifndef KQ_LIBRARY_BACKEND_R100_R100_COMMAND_H_
#define KQ_LIBRARY_BACKEND_R100_R100_COMMAND_H_

#include <cstdint>

#include "library/os/object_id.h"
#include "library/backend/r100/r100_backend_state.h"
#include "library/os/driver_transport.h"

/// Reads `size` bytes of a parameter into `out`; `unit` goes to packet byte 3.
int r100_get_param(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi, uint32_t table,
                   uint32_t param, uint32_t size, void* out, uint8_t unit);
/// Writes `size` bytes of a parameter from `value`.
int r100_set_param(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi, uint32_t table,
                   uint32_t param, uint32_t size, const void* value, uint8_t unit);
/// Opens the node, sends the packet (with optional data), closes the node.
int r100_send_packet(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi, uint8_t* packet,
                     void* data, uint32_t length, uint8_t request);

int r100_send_remove_drive(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi, uint8_t unit,
                           uint8_t port, uint8_t flags);
int r100_send_rebuild(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi, uint8_t unit,
                      uint8_t member, uint8_t replacement_unit);
int r100_send_task_control(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi, uint8_t unit,
                           uint8_t task, uint8_t mode, uint8_t subunit);
/// Deletes (0x80) or exports (0) the unit in ID byte 4.
int r100_send_delete_unit(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi, uint8_t flag);
int r100_send_import_ports(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi,
                           uint32_t port_mask);
/// Scans the port of a port ID; a port not below the port count is 0x18.
int r100_scan_port(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi);
/// Sends a unit descriptor; on success the new unit's ID goes to `new_id`.
int r100_send_create_unit(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi,
                          uint32_t data_length, const void* descriptor, uint32_t descriptor_length,
                          KQ_ObjectId* new_id);
/// Reads the 32768-byte diagnostic log into the caller's buffer.
int r100_read_diagnostic_log(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi, void* buffer);
int r100_get_controller_diagnostic_log(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi,
                                       void* buffer);

#endif  // KQ_LIBRARY_BACKEND_R100_R100_COMMAND_H_
