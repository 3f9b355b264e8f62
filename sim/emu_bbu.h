// The battery backup unit of an emulated controller.
#ifndef KQ_SIM_EMU_BBU_H_
#define KQ_SIM_EMU_BBU_H_

#include <string>

/// Battery backup unit, table 0x8006.
struct EmuBbu {
  bool present = false;
  bool battery_present = true;
  bool ready = true;
  int voltage = 0;       ///< 0 OK, 1 low, 2 high, 3 too low, 4 too high
  int temperature = 0;   ///< as the voltage
  bool flag11 = false;   ///< status word bit 11
  bool flag14 = false;   ///< status word bit 14
  bool enabled = true;   ///< parameter 64
  int status_code = 0;   ///< parameter 65, 0-9
  std::string serial;
  std::string firmware;
  std::string boot_loader;
  int pcb_revision = 0;
  std::string extra_text;      ///< parameter 7
  std::string install_date;    ///< parameter 8
  std::string last_test_date;  ///< parameter 9
  int backup_hours = 0;        ///< parameter 10
  int extra_byte = 0;          ///< parameter 11
  bool test_requested = false; ///< a battery test was started
};

#endif  // KQ_SIM_EMU_BBU_H_
