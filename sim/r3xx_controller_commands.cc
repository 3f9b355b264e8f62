/*
 * Checks two controller commands strictly and refuses them before anything changes. A posted event
 * is unpacked from its data record and handed to PostEvent, while the value command ends once its
 * checks pass.
 */
#include "sim/r3xx_controller_commands.h"

#include <cstring>
#include <string>

#include "sim/emu_bytes.h"
#include "sim/world_actions.h"

namespace r3xx {

namespace {

constexpr uint16_t kBadOpcode = 0x101;
constexpr uint16_t kBadField = 0x1D0;
constexpr size_t kEventBytes = 128;
constexpr size_t kTextsAt = 14;
constexpr size_t kTextsRoom = 98;
constexpr size_t kSourceAt = 112;
constexpr uint8_t kValueSubCode = 0x2F;

// The text that starts at `at` and ends with a zero before `end`.
bool TextAt(const Bytes& data, size_t at, size_t end, std::string* text) {
  const void* zero = std::memchr(data.data() + at, '\0', end - at);
  if (zero == nullptr) return false;
  text->assign(reinterpret_cast<const char*>(data.data() + at),
               static_cast<const uint8_t*>(zero) - (data.data() + at));
  return true;
}

}  // namespace

bool PostEventCommand(FirmwareCall& call) {
  const Bytes& data = *call.data;
  // Must come first: the reads below go as far as offset 112 without a check of their own.
  if (data.size() < kEventBytes) return call.Fail(kBadField, "event data too short");
  const uint8_t source = data[kSourceAt];
  if (source >= 4 && source != 128) return call.Fail(kBadField, "event source");
  const int severity = data[10];
  if (severity < 1 || severity > 4) return call.Fail(kBadField, "event severity");
  const size_t end = kTextsAt + kTextsRoom;
  std::string text, description;
  // The description starts just behind the text's zero. For "a" that is offset 16; if the text's
  // zero is at 111, nothing is left to search and the event is refused.
  if (!TextAt(data, kTextsAt, end, &text) ||
      !TextAt(data, kTextsAt + text.size() + 1, end, &description)) {
    return call.Fail(kBadField, "event texts");
  }
  PostEvent(call.world, call.controller, emu_bytes::Get16(data.data(), 8), severity, text,
            description);
  return true;
}

bool ValueCommand(FirmwareCall& call) {
  // Tested before the fields, so other architectures answer 0x101 even to a malformed packet.
  if (call.controller->arch_id != 9) return call.Fail(kBadOpcode, "opcode 0x1F");
  if (call.packet[1] != 5 || call.packet[6] != kValueSubCode ||
      emu_bytes::Get32(call.packet, 12) != 1) {
    return call.Fail(kBadField, "value command");
  }
  return true;
}

}  // namespace r3xx
