// SAF-TE enclosures: READ BUFFER and WRITE BUFFER, the configuration and
// the places of the elements in the status buffers.
// Offers: KQ_SafteConfig, safte_read_buffer, safte_write_buffer,
// safte_read_config, safte_status_offset, safte_change_global_flag.
#ifndef KQ_LIBRARY_BACKEND_ENCLOSURE_SAFTE_BUFFERS_H_
#define KQ_LIBRARY_BACKEND_ENCLOSURE_SAFTE_BUFFERS_H_

#include <cstdint>

constexpr uint8_t kSafteConfiguration = 0x00;
constexpr uint8_t kSafteEnclosureStatus = 0x01;
constexpr uint8_t kSafteSlotStatus = 0x04;
constexpr uint8_t kSafteGlobalFlags = 0x05;

/// Buffer 0x00 as the element operations read it.
struct KQ_SafteConfig {
  uint8_t fans;
  uint8_t supplies;
  uint8_t slots;
  uint8_t doors;   // 0 or 1
  uint8_t temps;
  uint8_t alarms;  // 0 or 1
  bool celsius;
};

/// Reads buffer `id` into `buffer` (2048 bytes, cleared first); the
/// length travels in CDB bytes 6-8.
int safte_read_buffer(uint32_t lo, uint32_t hi, uint8_t id, uint8_t* buffer, uint32_t length);
/// Writes a command buffer (byte 0 the command code).
int safte_write_buffer(uint32_t lo, uint32_t hi, uint8_t* data, uint32_t length);
int safte_read_config(uint32_t lo, uint32_t hi, KQ_SafteConfig* config);
/// Sets (or clears) one bit of global flag byte `byte` (0-2): under the
/// driver lock, buffer 0x05 is read and written back with command 0x15,
/// the other bits as read. 0 or -1.
int safte_change_global_flag(uint32_t lo, uint32_t hi, uint32_t byte, uint8_t bit, bool on);

/// Parts of the enclosure status buffer, in their order.
enum class KQ_SafteField { kFan, kSupply, kSlotId, kDoor, kSpeaker, kTemperature };
/// Offset of item `n` of a field in the enclosure status buffer.
uint32_t safte_status_offset(const KQ_SafteConfig& config, KQ_SafteField field, uint32_t n);

#endif  // KQ_LIBRARY_BACKEND_ENCLOSURE_SAFTE_BUFFERS_H_
