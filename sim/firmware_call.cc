/*
 * Runs an opcode handler on a copy of the caller's data area, so a failed command leaves that area
 * as it was.
 */
#include "sim/firmware_call.h"

#include <cstring>

bool FirmwareCall::Fail(uint16_t code, const std::string& detail) {
  error.code = code;
  error.detail = detail;
  return false;
}

bool RunOnDataArea(OpcodeHandler run, World& world, EmuController& c, uint8_t* packet,
                   size_t packet_size, uint8_t* data, size_t len, FirmwareError* error) {
  Bytes payload(data, data + len);
  FirmwareCall call;
  call.world = &world;
  call.controller = &c;
  // The packet is not copied: what a handler changes in it stays, even when the command fails.
  call.packet = packet;
  call.packet_size = packet_size;
  call.data = &payload;
  if (!run(call)) {
    *error = call.error;
    return false;
  }
  // A command without data (len 0) has nothing to copy back.
  if (!payload.empty()) std::memcpy(data, payload.data(), len < payload.size() ? len : payload.size());
  return true;
}
