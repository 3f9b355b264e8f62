// Carries one request to a controller's driver and back.
// Offers: the R3xx buffer parts KQ_IoctlHeader and KQ_FirmwareCommand, the
// control codes and driver statuses, open_controller, close_controller,
// send_r3xx_command, send_r100_command, driver_lock, driver_unlock, and
// the *_on variants that take a device manager (for its own start-up).
// Every failure is recorded in the last-error record.
#ifndef KQ_LIBRARY_OS_DRIVER_TRANSPORT_H_
#define KQ_LIBRARY_OS_DRIVER_TRANSPORT_H_

#include <cstddef>
#include <cstdint>

struct KQ_LibraryContext;
class KQ_DeviceManager;

/// R3xx driver control codes (also the ioctl request numbers).
enum KQ_ControlCode : uint32_t {
  kCtlCompatInfo = 0x101,
  kCtlNewestEvent = 0x102,
  kCtlOldestEvent = 0x103,
  kCtlNextEvent = 0x104,
  kCtlPreviousEvent = 0x105,
  kCtlLock = 0x106,
  kCtlUnlock = 0x107,
  kCtlPassThrough = 0x108,
};

/// The firmware's parameter read, the one command that changes nothing.
constexpr uint8_t kFirmwareGetParam = 0x52;
/// Packet byte 0 of the SCSI pass-through to an enclosure target.
constexpr uint8_t kEnclosurePassThrough = 0x10;

/// R3xx driver statuses.
enum KQ_DriverStatus : uint32_t {
  kDrvNotLocked = 0x1001,
  kDrvAlreadyLocked = 0x1002,
  kDrvNoMoreEvents = 0x1003,  // an answer, not a failure
  kDrvAenClobber = 0x1004,    // an answer, not a failure
};

/// R100 ioctl request numbers.
enum KQ_R100Request : uint8_t {
  kR100EventWait = 0x1C,
  kR100Command = 0x1F,
};

/// The 24-byte driver header (little-endian words).
struct KQ_IoctlHeader {
  uint32_t control_code;
  uint32_t status;
  uint32_t reserved[3];
  uint32_t buffer_length;
};
static_assert(sizeof(KQ_IoctlHeader) == 24, "driver header layout");

/// The 1024-byte firmware command block; the packet starts at byte 128.
struct KQ_FirmwareCommand {
  static constexpr size_t kErrorCode = 22;     // u16, when status != 0
  static constexpr size_t kErrorText = 26;     // two NUL-ended texts
  static constexpr size_t kErrorTextSize = 98;
  static constexpr size_t kHeaderSize = 124;   // always 128
  static constexpr size_t kPacket = 128;
  static constexpr size_t kPacketSize = 896;
  static constexpr size_t kPacketStatus = 4;   // within the packet

  uint8_t bytes[1024];

  uint8_t* packet() { return bytes + kPacket; }
  const uint8_t* packet() const { return bytes + kPacket; }
};
static_assert(sizeof(KQ_FirmwareCommand) == 1024, "command block layout");

/// Size of the R3xx buffer before the data; the block sits at 512.
constexpr size_t kR3xxBufferHead = 1536;
constexpr size_t kR3xxCommandOffset = 512;
/// Size of the R100 buffer before the data; the packet sits at 512.
constexpr size_t kR100BufferHead = 1024;
constexpr size_t kR100PacketOffset = 512;
constexpr size_t kR100PacketSize = 512;
/// Lock time-out of every caller but the firmware download.
constexpr uint32_t kDriverLockTimeout = 5000;

/// Opens the node of the controller in byte 1 of the ID read-write.
int open_controller(KQ_LibraryContext* context, uint32_t id_lo,
                    uint32_t id_hi, int* fd);
int open_controller_on(KQ_DeviceManager& manager, uint32_t id_lo, int* fd);
/// Closes the node; callers may ignore the result.
int close_controller(KQ_LibraryContext* context, int fd);

/// One R3xx request; header and block are copied back (not for the
/// answers 0x1003/0x1004), the data too on success. `data` may be null.
/// Any request but a parameter read or a driver record empties the read
/// cache of the node's controller (this holds for send_r100_command too).
int send_r3xx_command(KQ_LibraryContext* context, int fd,
                      KQ_IoctlHeader* header, KQ_FirmwareCommand* command,
                      void* data, uint32_t data_length);
/// One R100 request; the 512-byte packet is always copied back, the data
/// on success only. Issued once.
int send_r100_command(KQ_LibraryContext* context, int fd, uint8_t* packet,
                      void* data, uint32_t data_length, uint8_t request);

/// Takes the driver-side lock (ten immediate attempts).
int driver_lock(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                uint32_t timeout);
/// Releases the driver-side lock.
int driver_unlock(KQ_LibraryContext* context, uint32_t id_lo,
                  uint32_t id_hi);

#endif  // KQ_LIBRARY_OS_DRIVER_TRANSPORT_H_
