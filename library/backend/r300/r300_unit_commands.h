// R300-family firmware commands on one unit: verify, rebuild, flush,
// start task, delete/export. Each opens the node, sends and closes it.
// Offers: r300_send_unit_command, r300_send_rebuild_pair, the opcodes.
#ifndef KQ_LIBRARY_BACKEND_R300_R300_UNIT_COMMANDS_H_
#define KQ_LIBRARY_BACKEND_R300_R300_UNIT_COMMANDS_H_

#include <cstdint>

class KQ_R300BackendState;

constexpr uint8_t kOpVerify = 0x05;
constexpr uint8_t kOpScanPorts = 0x06;
constexpr uint8_t kOpImportUnits = 0x07;
constexpr uint8_t kOpRebuildAddDrive = 0x09;
constexpr uint8_t kOpRemoveDrive = 0x0A;
constexpr uint8_t kOpFlushUnit = 0x0E;
constexpr uint8_t kOpDeleteUnit = 0x15;
constexpr uint8_t kOpStartTask = 0x17;

/// One command of packet size 2: byte 3 `unit`, byte 6 `b6`, byte 7 `b7`;
/// with `area` a zeroed 512-byte data area goes along. 0 or -1.
int r300_send_unit_command(const KQ_R300BackendState* be, uint32_t lo,
                           uint32_t hi, uint8_t opcode, uint8_t unit,
                           uint8_t b6, uint8_t b7, bool area);
/// Rebuild-add-drive and then start-task, on one open node.
int r300_send_rebuild_pair(const KQ_R300BackendState* be, uint32_t lo,
                           uint32_t hi, uint8_t unit, uint8_t source_unit);
/// A packet-size-3 command with a 256-bit port map in bytes 8-39.
int r300_send_port_map_command(const KQ_R300BackendState* be, uint32_t lo,
                               uint32_t hi, uint8_t opcode, uint8_t b6,
                               const uint8_t* map32);

#endif  // KQ_LIBRARY_BACKEND_R300_R300_UNIT_COMMANDS_H_
