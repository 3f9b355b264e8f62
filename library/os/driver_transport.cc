/*
 * Carries commands to the controller drivers through ioctl on an open device node and turns the
 * outcome into a return value and a last-error record. Both send functions build one contiguous
 * request in a shared buffer, issue it, and copy the answer back over the caller's structures.
 * Before a request that may change a controller, they empty that controller's read cache, found
 * through the list of open nodes that the open and close functions maintain. Locking and unlocking
 * are built on the same path.
 */
#include "library/os/driver_transport.h"

#include <fcntl.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "library/os/object_id.h"
#include "library/messages/last_error.h"
#include "library/os/byte_order.h"
#include "library/os/device_manager.h"
#include "library/os/platform.h"
#include "library/os/read_cache.h"

namespace {

// Together with the pause, this bounds the wait on a busy driver: 999 pauses of 1000 microseconds,
// about one second, before the error is reported.
constexpr int kBusyAttempts = 1000;
constexpr unsigned kBusyPauseUsec = 1000;
constexpr int kLockAttempts = 10;

// The request buffer, kept between requests and grown when a request needs
// more; null (and 0x07 recorded) when it cannot be had. Zeroed over its use.
uint8_t* RequestBuffer(size_t head, uint32_t data_length) {
  static std::vector<uint8_t> buffer;
  // Checked before adding, since where size_t has 32 bits a large data length would wrap the sum
  // and yield a buffer that is too small.
  if (data_length > std::numeric_limits<size_t>::max() - head) {
    record_library_error(0x07);
    return nullptr;
  }
  const size_t size = head + data_length;
  if (buffer.size() < size) {
    try {
      buffer.resize(size);
    } catch (const std::bad_alloc&) {
      record_library_error(0x07);
      return nullptr;
    }
  }
  // Clears what an earlier request left in the part now used. The pointer holds only until the
  // next call, which may move the buffer.
  std::memset(buffer.data(), 0, size);
  return buffer.data();
}

// The controller behind each open node, so that a request that may change
// a controller empties that controller's read cache.
std::vector<std::pair<int, uint32_t>>& OpenNodes() {
  // Being local, the list is constructed on first use, so it is ready even for a controller opened
  // before main.
  static std::vector<std::pair<int, uint32_t>> nodes;
  return nodes;
}

void ForgetReadsBehind(int fd) {
  for (const auto& node : OpenNodes()) {
    if (node.first == fd) {
      read_cache().Forget(node.second);
      return;
    }
  }
  read_cache().ForgetAll();  // a node opened some other way
}

// Only parameter reads, enclosure reads and the driver's own records
// (compatibility, the event queue) leave the firmware's answers as they were.
bool MayChangeR3xx(uint32_t control_code, const KQ_FirmwareCommand& command) {
  // This is a range test, so it relies on the numeric order of the control codes: every code
  // between these two counts as a read.
  if (control_code >= kCtlCompatInfo && control_code <= kCtlPreviousEvent) {
    return false;
  }
  if (control_code != kCtlPassThrough) return true;
  const uint8_t* packet = command.packet();
  if (packet[0] == kFirmwareGetParam) return false;
  // Enclosure INQUIRY, RECEIVE DIAGNOSTIC RESULTS and READ BUFFER read.
  const uint8_t scsi_op = packet[8];
  return !(packet[0] == kEnclosurePassThrough &&
           (scsi_op == 0x12 || scsi_op == 0x1C || scsi_op == 0x3C));
}

// The two firmware texts at the error area, each bounded by the area.
void FirmwareTexts(const uint8_t* command, std::string* first,
                   std::string* second) {
  const char* area = reinterpret_cast<const char*>(
      command + KQ_FirmwareCommand::kErrorText);
  const size_t size = KQ_FirmwareCommand::kErrorTextSize;
  size_t first_length = strnlen(area, size);
  first->assign(area, first_length);
  // The second text starts right after the first one's terminator: with "AB", a zero and "CD", it
  // begins at offset 3. If the first fills the area, the second stays empty.
  if (first_length + 1 < size) {
    const char* rest = area + first_length + 1;
    second->assign(rest, strnlen(rest, size - first_length - 1));
  }
}

// One lock or unlock request on an open node.
int SendLockRecord(KQ_LibraryContext* context, int fd, uint32_t code,
                   uint32_t timeout) {
  KQ_IoctlHeader header = {};
  header.control_code = code;
  KQ_FirmwareCommand command = {};
  // The timeout fills the first four bytes in little-endian order, and the other eight stay zero.
  uint8_t record[12] = {};
  store_le32(record, timeout);
  return send_r3xx_command(context, fd, &header, &command, record,
                           sizeof record);
}

}  // namespace

int open_controller_on(KQ_DeviceManager& manager, uint32_t id_lo, int* fd) {
  char path[KQ_DeviceManager::kPathSize];
  std::snprintf(path, sizeof path, "%s",
                manager.nodePath(id_controller(id_lo)));
  int opened = platform().Open(path, O_RDWR);
  if (opened < 0) return record_os_error(errno);
  *fd = opened;
  // Recorded only after a successful open. Each descriptor needs a matching close_controller()
  // call to leave the list.
  OpenNodes().emplace_back(opened, id_controller(id_lo));
  return 0;
}

int open_controller(KQ_LibraryContext* /*context*/, uint32_t id_lo,
                    uint32_t /*id_hi*/, int* fd) {
  return open_controller_on(device_manager(), id_lo, fd);
}

int close_controller(KQ_LibraryContext* /*context*/, int fd) {
  auto& nodes = OpenNodes();
  for (auto it = nodes.begin(); it != nodes.end(); ++it) {
    if (it->first == fd) {
      // Removed before the close, and even if that fails, because the system may reuse the number
      // for another controller's node and a stale entry would then empty the wrong cache.
      nodes.erase(it);
      break;
    }
  }
  if (platform().Close(fd) != 0) return record_os_error(errno);
  return 0;
}

int send_r3xx_command(KQ_LibraryContext* /*context*/, int fd,
                      KQ_IoctlHeader* header, KQ_FirmwareCommand* command,
                      void* data, uint32_t data_length) {
  if (MayChangeR3xx(header->control_code, *command)) ForgetReadsBehind(fd);
  uint8_t* buffer = RequestBuffer(kR3xxBufferHead, data_length);
  if (buffer == nullptr) return -1;
  std::memcpy(buffer, header, sizeof *header);
  // Written after the header copy, so the length passed as an argument replaces whatever the
  // caller's header held there.
  store_le32(buffer + 20, data_length);
  std::memcpy(buffer + kR3xxCommandOffset, command, sizeof *command);
  buffer[kR3xxCommandOffset + KQ_FirmwareCommand::kHeaderSize] = 0x80;
  if (data != nullptr && data_length > 0) {
    std::memcpy(buffer + kR3xxBufferHead, data, data_length);
  }

  Platform& os = platform();
  const unsigned long request = load_le32(buffer);
  for (int attempt = 1;; ++attempt) {
    if (os.Ioctl(fd, request, buffer) != -1) break;
    const int err = errno;
    // Only a busy driver or a lack of memory is worth another try with the same buffer. Any other
    // error, or the last attempt, is reported at once.
    if ((err != EBUSY && err != ENOMEM) || attempt == kBusyAttempts) {
      return record_os_error(err);
    }
    os.Usleep(kBusyPauseUsec);
  }

  std::memcpy(header, buffer, sizeof *header);
  const uint32_t status = load_le32(buffer + 4);
  // These two statuses count as success, but the command and data are not copied back. The caller
  // can tell them apart by the header, which was copied just above.
  if (status == kDrvNoMoreEvents || status == kDrvAenClobber) return 0;
  if (status != 0) {
    clear_last_error();
    set_last_error(kErrR300Family | kErrDriver, 0, 0, status, 0, nullptr,
                   nullptr);
    return -1;
  }
  // Copied before the status check, so the caller sees the firmware's answer even on failure. The
  // data buffer is filled on success only.
  std::memcpy(command, buffer + kR3xxCommandOffset, sizeof *command);
  if (command->packet()[KQ_FirmwareCommand::kPacketStatus] != 0) {
    const uint32_t code =
        load_le16(command->bytes + KQ_FirmwareCommand::kErrorCode);
    std::string first, second;
    FirmwareTexts(command->bytes, &first, &second);
    clear_last_error();
    set_last_error(kErrR300Family | kErrController, 0, 0, 0, code,
                   first.c_str(), second.empty() ? nullptr : second.c_str());
    return -1;
  }
  if (data != nullptr && data_length > 0) {
    std::memcpy(data, buffer + kR3xxBufferHead, data_length);
  }
  return 0;
}

int send_r100_command(KQ_LibraryContext* /*context*/, int fd,
                      uint8_t* packet, void* data, uint32_t data_length,
                      uint8_t request) {
  if (request != kR100EventWait && packet[0] != kFirmwareGetParam) {
    ForgetReadsBehind(fd);
  }
  uint8_t* buffer = RequestBuffer(kR100BufferHead, data_length);
  if (buffer == nullptr) return -1;
  store_le32(buffer, data_length);
  std::memcpy(buffer + kR100PacketOffset, packet, kR100PacketSize);
  if (data != nullptr && data_length > 0) {
    std::memcpy(buffer + kR100BufferHead, data, data_length);
  }

  errno = 0;
  int result = platform().Ioctl(fd, request, buffer);
  const int err = errno;
  std::memcpy(packet, buffer + kR100PacketOffset, kR100PacketSize);
  const uint8_t status = packet[4];
  // An ioctl failure is recorded as a system error only when the packet has no status of its own.
  // Otherwise the firmware's status below replaces it, even if the ioctl succeeded.
  if (result == -1 && status == 0) record_os_error(err);
  if (status != 0) {
    result = -1;
    clear_last_error();
    set_last_error(kErrR100Family | kErrController, 0, 0, 0,
                   load_le16(packet + 4), nullptr,
                   nullptr);
  }
  if (result >= 0 && data != nullptr && data_length > 0) {
    std::memcpy(data, buffer + kR100BufferHead, data_length);
  }
  // On success this is the ioctl's own result, passed through unchanged.
  return result;
}

int driver_lock(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                uint32_t timeout) {
  int fd = -1;
  if (open_controller(context, id_lo, id_hi, &fd) != 0) return -1;
  int result = -1;
  // Any failure is retried without a pause here, but a busy driver can hold each attempt for about
  // a second, so ten attempts may take about ten.
  for (int attempt = 0; attempt < kLockAttempts && result != 0; ++attempt) {
    result = SendLockRecord(context, fd, kCtlLock, timeout);
  }
  close_controller(context, fd);
  return result == 0 ? 0 : -1;
}

int driver_unlock(KQ_LibraryContext* context, uint32_t id_lo,
                  uint32_t id_hi) {
  int fd = -1;
  if (open_controller(context, id_lo, id_hi, &fd) != 0) return -1;
  // Unlike the lock, this is sent once. The node is closed whatever the outcome, and the result
  // reflects the unlock alone.
  int result = SendLockRecord(context, fd, kCtlUnlock, 0);
  close_controller(context, fd);
  return result == 0 ? 0 : -1;
}
