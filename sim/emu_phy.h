// A SAS phy of an emulated controller.
#ifndef KQ_SIM_EMU_PHY_H_
#define KQ_SIM_EMU_PHY_H_

#include <cstdint>

/// One phy, table 0x80+phy.
struct EmuPhy {
  int number = 0;
  int speeds_supported = 3;
  int speed = 2;
  int speed_limit = 0;
  int device_type = 0;
  uint64_t sas_address = 0;
};

#endif  // KQ_SIM_EMU_PHY_H_
