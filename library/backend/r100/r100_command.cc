/*
 * Builds R100 firmware packets and sends each through a controller node opened for that one
 * request. Parameter requests go through ParamRequest, which tries the shared read cache before
 * the device and stores successful reads in it. The single commands fill a packet cleared by Start
 * and pass it to r100_send_packet, which bypasses the cache. The packet is also a way back:
 * r100_send_create_unit reads the new unit's number from it after sending. Scanning a port first
 * asks r100_controller for the port count, which is itself a parameter read.
 */
#include "library/backend/r100/r100_command.h"

#include <cstdlib>
#include <cstring>

#include "library/backend/r100/r100_controller.h"
#include "library/messages/last_error.h"
#include "library/os/byte_order.h"
#include "library/os/driver_transport.h"
#include "library/os/id_codec.h"
#include "library/os/library_context.h"
#include "library/os/read_cache.h"

namespace {

const uint8_t kGetParam = 0x52;
const uint8_t kSetParam = 0x53;
const uint8_t kCreateUnit = 0x54;
const uint8_t kReadDiagnosticLog = 0x59;
const uint8_t kScanPort = 0x06;
const uint8_t kImportPorts = 0x07;
const uint8_t kRebuild = 0x09;
const uint8_t kRemoveDrive = 0x0A;
const uint8_t kDeleteUnit = 0x15;
const uint8_t kTaskControl = 0x17;

const uint32_t kDiagnosticLogSize = 32768;

// A parameter request: GET copies back, SET only sends.
int ParamRequest(const KQ_R100BackendState*, uint32_t lo, uint32_t hi, uint8_t opcode,
                 uint32_t table, uint32_t param, uint32_t size, const void* value, void* out,
                 uint8_t unit) {
  const uint32_t controller = id_controller(lo);
  // Size and unit belong to the key, so reads of one parameter that differ in either use different
  // keys.
  const KQ_ReadCache::Key key = {table, param, size, unit};
  if (opcode == kGetParam && out != nullptr &&
      read_cache().Find(controller, key, out, size)) {
    return 0;
  }
  // Four bytes precede the value: the table in two, then the parameter and the size in one each. A
  // 16-byte text thus travels in a 20-byte block.
  uint32_t length = size + 4;
  // Allocated before the node is opened, so running out of memory leaves no descriptor to close.
  uint8_t* block = static_cast<uint8_t*>(std::malloc(length));
  if (block == nullptr) {
    record_library_error(0x07);
    return -1;
  }
  int fd = -1;
  if (open_controller(library_context(), lo, hi, &fd) != 0) {
    std::free(block);
    return -1;
  }
  // A GET has no value to copy in, so the value part of its block goes out as zeros.
  std::memset(block, 0, length);
  store_le16(block, table);
  block[2] = static_cast<uint8_t>(param);
  // One byte carries the size, so callers have to stay at 255 or below; parameter numbers have the
  // same limit.
  block[3] = static_cast<uint8_t>(size);
  if (value != nullptr) std::memcpy(block + 4, value, size);
  uint8_t packet[kR100PacketSize] = {};
  packet[0] = opcode;
  packet[1] = 4;
  packet[3] = unit;
  store_le16(packet + 6, 1);
  int rc = send_r100_command(library_context(), fd, packet, block, length, kR100Command);
  // Copied only on success: after a failed send the caller's buffer is not filled from the block,
  // and GetText and GetCount rely on what they cleared beforehand.
  if (rc == 0 && out != nullptr) std::memcpy(out, block + 4, size);
  // Taken from the block and not from `out`, which may be null, and done before the block is
  // freed.
  if (rc == 0 && opcode == kGetParam) read_cache().Store(controller, key, block + 4);
  std::free(block);
  close_controller(library_context(), fd);
  return rc == 0 ? 0 : -1;
}

// Packet of a single command with byte 1 = size and nothing else set yet.
void Start(uint8_t* packet, uint8_t opcode, uint8_t size) {
  // Clears the whole packet, so it has to run before any other byte is set; the callers' arrays
  // are uninitialised until then.
  std::memset(packet, 0, kR100PacketSize);
  packet[0] = opcode;
  packet[1] = size;
}

}  // namespace

int r100_get_param(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi, uint32_t table,
                   uint32_t param, uint32_t size, void* out, uint8_t unit) {
  return ParamRequest(be, lo, hi, kGetParam, table, param, size, nullptr, out, unit);
}

int r100_set_param(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi, uint32_t table,
                   uint32_t param, uint32_t size, const void* value, uint8_t unit) {
  return ParamRequest(be, lo, hi, kSetParam, table, param, size, value, nullptr, unit);
}

int r100_send_packet(const KQ_R100BackendState*, uint32_t lo, uint32_t hi, uint8_t* packet,
                     void* data, uint32_t length, uint8_t request) {
  int fd = -1;
  if (open_controller(library_context(), lo, hi, &fd) != 0) return -1;
  int rc = send_r100_command(library_context(), fd, packet, data, length, request);
  // Closed whether or not the send worked; rc is kept so that the close cannot hide a failure.
  close_controller(library_context(), fd);
  return rc == 0 ? 0 : -1;
}

int r100_send_remove_drive(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi, uint8_t unit,
                           uint8_t port, uint8_t flags) {
  uint8_t packet[kR100PacketSize];
  Start(packet, kRemoveDrive, 2);
  packet[3] = unit;
  packet[6] = flags;
  packet[7] = port;
  return r100_send_packet(be, lo, hi, packet, nullptr, 0, kR100Command);
}

int r100_send_rebuild(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi, uint8_t unit,
                      uint8_t member, uint8_t replacement_unit) {
  uint8_t packet[kR100PacketSize];
  Start(packet, kRebuild, 2);
  packet[3] = unit;
  // The replacement goes before the member here, the reverse of the parameter order.
  packet[6] = replacement_unit;
  packet[7] = member;
  return r100_send_packet(be, lo, hi, packet, nullptr, 0, kR100Command);
}

int r100_send_task_control(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi, uint8_t unit,
                           uint8_t task, uint8_t mode, uint8_t subunit) {
  uint8_t packet[kR100PacketSize];
  Start(packet, kTaskControl, 2);
  packet[3] = unit;
  // The mode takes the top two bits and the task the lower six: mode 2 with task 5 gives 0x85.
  // Larger values are cut by the masks without an error, so mode 5 is sent as 1.
  packet[6] = static_cast<uint8_t>(((mode & 3) << 6) | (task & 0x3F));
  packet[7] = subunit;
  return r100_send_packet(be, lo, hi, packet, nullptr, 0, kR100Command);
}

int r100_send_delete_unit(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi, uint8_t flag) {
  uint8_t packet[kR100PacketSize];
  Start(packet, kDeleteUnit, 2);
  // `lo` holds ID bytes 0 to 3, so byte 4 is the lowest byte of `hi`.
  packet[3] = static_cast<uint8_t>(hi);
  packet[7] = flag;
  return r100_send_packet(be, lo, hi, packet, nullptr, 0, kR100Command);
}

int r100_send_import_ports(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi,
                           uint32_t port_mask) {
  uint8_t packet[kR100PacketSize];
  Start(packet, kImportPorts, 3);
  store_le32(packet + 8, port_mask);
  return r100_send_packet(be, lo, hi, packet, nullptr, 0, kR100Command);
}

int r100_scan_port(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi) {
  uint32_t ports = 0;
  // The count is needed to check the port, so if it cannot be read no scan is sent.
  if (r100_get_controller_port_count(be, lo, hi, &ports) != 0) return -1;
  uint32_t port = (lo >> 16) & 0xFF;
  // The mask has room for 32 ports; a bigger number is never valid.
  if (port >= ports || port >= 32) {
    record_library_error(0x18);
    return -1;
  }
  uint8_t packet[kR100PacketSize];
  Start(packet, kScanPort, 3);
  // One bit per port: port 5 sends 0x20. The check above also keeps the shift below 32, beyond
  // which it is undefined.
  store_le32(packet + 8, 1u << port);
  return r100_send_packet(be, lo, hi, packet, nullptr, 0, kR100Command);
}

int r100_send_create_unit(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi,
                          uint32_t data_length, const void* descriptor, uint32_t descriptor_length,
                          KQ_ObjectId* new_id) {
  // At least one byte is requested because calloc may return null for zero bytes, which would be
  // reported as lack of memory.
  uint8_t* data = static_cast<uint8_t*>(std::calloc(data_length ? data_length : 1, 1));
  if (data == nullptr) {
    record_library_error(0x07);
    return -1;
  }
  // The shorter length wins: a short descriptor is followed by zeros, a long one is cut to the
  // data length.
  std::memcpy(data, descriptor, descriptor_length < data_length ? descriptor_length : data_length);
  uint8_t packet[kR100PacketSize];
  Start(packet, kCreateUnit, 4);
  packet[0] = kCreateUnit;
  store_le16(packet + 6, descriptor_length);
  int rc = r100_send_packet(be, lo, hi, packet, data, data_length, kR100Command);
  std::free(data);
  if (rc != 0) return -1;
  // Start left byte 3 at zero and nothing here sets it, so the unit number is what the send left
  // in the packet. The controller number comes from ID byte 1.
  return make_unit_id((lo >> 8) & 0xFF, 0xFF, packet[3], 0xFF, 0xFF, new_id);
}

int r100_read_diagnostic_log(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi,
                             void* buffer) {
  uint8_t packet[kR100PacketSize];
  Start(packet, kReadDiagnosticLog, 4);
  store_le16(packet + 6, 2);
  return r100_send_packet(be, lo, hi, packet, buffer, kDiagnosticLogSize, kR100Command);
}

int r100_get_controller_diagnostic_log(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi,
                                       void* buffer) {
  return r100_read_diagnostic_log(be, lo, hi, buffer);
}
