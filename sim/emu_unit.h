// A unit (RAID array) of an emulated controller, as a tree.
#ifndef KQ_SIM_EMU_UNIT_H_
#define KQ_SIM_EMU_UNIT_H_

#include <cstdint>
#include <string>
#include <vector>

/// One node of a unit's tree: the unit itself, a sub-unit or a drive.
/// A node with a port (0 or more) is a drive member.
struct EmuUnitNode {
  int type = 0;          ///< configuration type (0, 1, 2, 5, 7, 12 drive, 32 ...)
  int port = -1;         ///< drive members only
  int stripe = 0;        ///< stripe code, stripe = 1 << (code - 1) KB
  int status = 0xFF;     ///< 0xFF OK, 0xFB verifying, 0xEF degraded, ...
  int progress = 0;      ///< percent of the running task
  bool running = false;  ///< a background task runs on this node
  bool initialised = true;
  uint64_t capacity = 0;  ///< 512-byte blocks
  std::vector<EmuUnitNode> children;
};

/// A unit: its tree and the unit table 0x300+unit.
struct EmuUnit {
  int number = 0;
  int type = 0;           ///< KQ_UnitType code
  EmuUnitNode tree;
  uint64_t capacity = 0;  ///< 512-byte blocks
  std::string name;
  std::string serial;
  int flags = 5;          ///< parameter 3; bit 0 exported to the OS, bit 2 clear marks the status
  int cache_flags = 4;    ///< parameter 13; bit 0x04 write cache on
  int auto_verify = 0;
  int ignore_ecc = 0;
  int queuing = 1;
  int durasafe[3] = {0, 256, 256};  ///< parameters 21-23; balance
  uint64_t migration_capacity = 0;  ///< parameter 19
  std::vector<uint64_t> luns;       ///< sizes in blocks; empty means one LUN
};

#endif  // KQ_SIM_EMU_UNIT_H_
