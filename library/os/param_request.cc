/*
 * Reads and writes firmware parameters of one controller. get_param_on and set_param_on share
 * ParamRequest, which opens the controller's node, sends one block and closes the node again.
 * Reads with a buffer try the process-wide read cache first, and good answers are added to it. The
 * unit functions build on get_param_on and check presence before asking for a LUN count.
 */
#include "library/os/param_request.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <new>

#include "library/os/object_id.h"
#include "library/messages/last_error.h"
#include "library/os/byte_order.h"
#include "library/os/device_manager.h"
#include "library/os/expected_size_table.h"
#include "library/os/read_cache.h"
#include "library/os/sgl_words.h"

namespace {

// The block starts with table, parameter and size as 16-bit words at offsets 0, 2 and 4; the data
// follows from byte 8.
constexpr uint32_t kBlockHead = 8;

// One GET_PARAM or SET_PARAM on an open-per-call node. The transport never
// reads the library context, so none is handed down from here.
int ParamRequest(KQ_DeviceManager& manager, uint8_t op, uint32_t id_lo,
                 void* read_into, const void* write_from, uint32_t buf_size,
                 uint32_t table, uint32_t param, uint32_t expected) {
  // Without this check an expected size of 0xFFFFFFFF would wrap length to 7, less than the head
  // itself.
  if (expected > std::numeric_limits<uint32_t>::max() - kBlockHead) {
    return record_library_error(0x07);
  }
  const uint32_t length = kBlockHead + expected;
  // Never read past the caller's buffer, whatever size was asked for.
  const uint32_t usable = std::min(expected, buf_size);
  const uint32_t controller = id_controller(id_lo);
  const KQ_ReadCache::Key key = {table, param, expected, 0};
  // A hit returns before any node is opened; a read without a buffer skips the lookup and goes to
  // the firmware.
  if (op == kOpGetParam && read_into != nullptr) {
    std::memset(read_into, 0, buf_size);
    if (read_cache().Find(controller, key, read_into, usable)) return 0;
  }
  std::unique_ptr<uint8_t[]> block(new (std::nothrow) uint8_t[length]);
  if (!block) return record_library_error(0x07);
  int fd = -1;
  if (open_controller_on(manager, id_lo, &fd) != 0) return -1;

  std::memset(block.get(), 0, length);
  // Bit 15 is set in the table word: 0x403 goes out as 0x8403, while 0x8006 stays as it is.
  store_le16(block.get(), table | 0x8000);
  store_le16(block.get() + 2, param);
  store_le16(block.get() + 4, expected);
  if (write_from != nullptr) {
    std::memcpy(block.get() + kBlockHead, write_from, usable);
  }

  KQ_IoctlHeader header = {};
  header.control_code = kCtlPassThrough;
  KQ_FirmwareCommand command = {};
  uint8_t* packet = command.packet();
  packet[0] = op;
  packet[1] = static_cast<uint8_t>(2 + sgl_words());
  store_le16(packet + 6, 1);

  if (read_into != nullptr) std::memset(read_into, 0, buf_size);
  int result = send_r3xx_command(nullptr, fd, &header, &command, block.get(),
                                 length);
  if (result == 0 && read_into != nullptr) {
    std::memcpy(read_into, block.get() + kBlockHead, usable);
  }
  // All expected bytes are kept, not just the usable ones, because the key leaves out buf_size: a
  // later caller with more room must get the whole answer.
  if (result == 0 && op == kOpGetParam) {
    read_cache().Store(controller, key, block.get() + kBlockHead);
  }
  close_controller(nullptr, fd);
  return result == 0 ? 0 : -1;
}

}  // namespace

int get_param_on(KQ_DeviceManager& manager, uint32_t id_lo, void* buf,
                 uint32_t buf_size, uint32_t table, uint32_t param,
                 uint32_t expected) {
  return ParamRequest(manager, kOpGetParam, id_lo, buf, nullptr,
                      buf != nullptr ? buf_size : 0, table, param, expected);
}

int set_param_on(KQ_DeviceManager& manager, uint32_t id_lo, const void* buf,
                 uint32_t buf_size, uint32_t table, uint32_t param,
                 uint32_t expected) {
  return ParamRequest(manager, kOpSetParam, id_lo, nullptr, buf,
                      buf != nullptr ? buf_size : 0, table, param, expected);
}

int unit_present_on(KQ_DeviceManager& manager, uint32_t id_lo,
                    uint32_t unit) {
  if (unit >= 32) return 0;
  uint8_t units[32];
  // get_param_on zeroes all 32 bytes first, so units beyond a shorter answer read as absent.
  if (get_param_on(manager, id_lo, units, sizeof units, kTableUnits, 3,
                   expected_size(KQ_SizeTableUser::kR300, kTableUnits, 3)) !=
      0) {
    return 0;
  }
  return units[unit];
}

int unit_lun_count_on(KQ_DeviceManager& manager, uint32_t unit_lo,
                      uint32_t unit_hi, uint8_t* count) {
  const uint32_t unit = unit_hi & 0xFF;  // byte 4
  // A failed presence read also gives 0 and so ends as 0x3F.
  if (unit_present_on(manager, unit_lo, unit) == 0) {
    return record_library_error(0x3F);
  }
  uint8_t value = 0;
  // Unit 2 is read from table 0x302, but its size is looked up under the base table 0x300.
  if (get_param_on(manager, unit_lo, &value, sizeof value,
                   kTableUnitBase + unit, 16,
                   expected_size(KQ_SizeTableUser::kR300, kTableUnitBase,
                                 16)) != 0) {
    return -1;
  }
  if (count != nullptr) *count = value;
  return 0;
}
