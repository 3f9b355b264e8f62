// One firmware command as the emulated firmware sees it.
#ifndef KQ_SIM_FIRMWARE_CALL_H_
#define KQ_SIM_FIRMWARE_CALL_H_

#include <cstddef>
#include <cstdint>
#include <string>

#include "sim/emu_bytes.h"
#include "sim/world.h"

/// A failed command: the firmware's code and its two texts.
struct FirmwareError {
  uint16_t code = 0;
  std::string detail;       ///< first text of the description area
  std::string description;  ///< second text
  /// A SCSI command that ended with a status (CHECK CONDITION): the sense
  /// data replaces the texts in bytes 0-127 of the command block.
  uint8_t scsi_status = 0;
  Bytes sense;
  int ioctl_errno = 0;  ///< an injected fault: the ioctl fails with this errno too
};

/// The packet and data of one command, with the controller it reaches.
/// Handlers change the packet and data in place; they are copied back.
struct FirmwareCall {
  World* world = nullptr;
  EmuController* controller = nullptr;
  uint8_t* packet = nullptr;  ///< the firmware command packet
  size_t packet_size = 0;     ///< 896 (R3xx) or 512 (R100)
  Bytes* data = nullptr;      ///< the request's data area, both ways
  int table = -1;             ///< GET/SET_PARAM: the table asked for
  int param = -1;             ///< GET/SET_PARAM: the parameter asked for
  FirmwareError error;        ///< filled by a handler that fails

  /// Low 5 bits of packet byte 0: the opcode without the SGL offset.
  uint8_t opcode() const { return packet[0] & 0x1F; }
  /// Records a failure; returns false so handlers can `return Fail(...)`.
  bool Fail(uint16_t code, const std::string& detail = "");
};

/// A handler of one opcode: true on success, else call.error is set.
using OpcodeHandler = bool (*)(FirmwareCall& call);

/// One row of an opcode table.
struct OpcodeRow {
  uint8_t opcode;  ///< low 5 bits of packet byte 0
  const char* name;
  OpcodeHandler handler;
};

/// Runs `run` on the packet and the `len` bytes of `data`; the handler's data
/// is copied back, cut to `len`. False with `error` set when the command failed.
bool RunOnDataArea(OpcodeHandler run, World& world, EmuController& c, uint8_t* packet,
                   size_t packet_size, uint8_t* data, size_t len, FirmwareError* error);

#endif  // KQ_SIM_FIRMWARE_CALL_H_
