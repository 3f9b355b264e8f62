// The emulator's defaults, in one place so that help texts and code agree.
#ifndef KQ_SIM_EMU_DEFAULTS_H_
#define KQ_SIM_EMU_DEFAULTS_H_

#include <cstddef>
#include <cstdint>

namespace emu_defaults {

/// uname() machine and host name of a world that does not set them.
constexpr const char kMachine[] = "i686";
constexpr const char kHostName[] = "kqhost";
/// Major numbers of the three controller drivers in the example world.
constexpr int kMajorKqe = 250;
constexpr int kMajorKqa = 251;
constexpr int kMajorKqn = 252;
/// Driver buffers: R3xx header + command block, R100 header + packet.
constexpr size_t kR3xxBufferSize = 1536;
constexpr size_t kR100BufferSize = 1024;
/// Events kept per controller before the oldest is dropped (an overrun).
constexpr size_t kEventQueueCapacity = 256;
/// Notices to the SCSI layer a world keeps: the newest, as a log keeps them.
constexpr size_t kOsNoticesKept = 1024;
/// What a port's statistics keep however many the configuration names (the
/// newest): instantaneous samples, and long command records of each kind.
constexpr size_t kMostPortSamples = 32;
constexpr size_t kMostLongCommands = 8;
/// Events an event capture holds however many its count names.
constexpr size_t kMostCapturedEvents = 2048;
/// Packet status byte the R3xx firmware sets on a failed command.
constexpr uint8_t kR3xxFailStatus = 0xC1;
/// Description area of a firmware error in the command block.
constexpr size_t kErrorTextArea = 98;
/// Drive status bytes of both families.
// Bit 7: a drive is there; bit 0 clear: it has failed.
constexpr uint8_t kR3xxDriveOk = 0xFF;
constexpr uint8_t kR3xxDriveFailed = 0xEC;  // a read failure: bit 0 clear
constexpr uint8_t kR100DriveOk = 0xFF;
constexpr uint8_t kR100DriveFailed = 0x80;

}  // namespace emu_defaults

#endif  // KQ_SIM_EMU_DEFAULTS_H_
