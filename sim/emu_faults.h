// Faults a world injects into the drivers and the firmware.
#ifndef KQ_SIM_EMU_FAULTS_H_
#define KQ_SIM_EMU_FAULTS_H_

#include <string>
#include <vector>

/// A driver status answered for a control code.
struct EmuDriverStatusFault {
  int host = -1;      ///< -1 any controller
  int control = -1;   ///< -1 any control code
  int status = 0;
  int count = -1;     ///< answers left; -1 always
};

/// A firmware error answered for an opcode or a (table, parameter).
struct EmuFirmwareFault {
  int host = -1;
  int opcode = -1;    ///< low 5 bits compared; -1 any
  int table = -1;     ///< GET/SET_PARAM only; -1 any
  int param = -1;
  int code = 0;       ///< R3xx error code, or R100 flags*256+status
  std::string detail;       ///< first text of the description area
  std::string description;  ///< second text
  int count = -1;
  int skip = 0;  ///< matching commands that pass before the first failure
  int ioctl_errno = 0;  ///< the ioctl fails with this errno as well; 0 it returns
};

/// An odd answer: a parameter read (GET_PARAM) that answers these bytes,
/// zero-filled or cut to the size asked, whatever the model holds.
struct EmuParamAnswer {
  int host = -1;
  int table = -1;    ///< bit 15 ignored
  int param = -1;
  std::string data;  ///< hex bytes
  int count = -1;
};

/// The faults section of a world.
struct EmuFaults {
  int ebusy = 0;    ///< next n ioctls answer EBUSY; -1 always
  int enomem = 0;   ///< next n ioctls answer ENOMEM; -1 always
  int errno_host = -1;  ///< only this controller's ioctls; -1 any
  int ioctl_errno = 0;  ///< then every ioctl answers this errno; 0 none
  bool uname_fails = false;  ///< uname() fails (EFAULT)
  int mknod_errno = 0;  ///< making a device node fails with this errno; 0 none
  int hostname_errno = 0;  ///< gethostname() fails with this errno; 0 never
  int save_errno = 0;  ///< saving the state file fails with this errno; 0 never
  /// With save_errno: a process's first save_after saves succeed, the next
  /// one fails and later ones succeed; -1: every save fails.
  int save_after = -1;
  std::vector<EmuDriverStatusFault> driver_status;
  std::vector<EmuFirmwareFault> firmware_errors;
  std::vector<EmuParamAnswer> param_answers;
};

#endif  // KQ_SIM_EMU_FAULTS_H_
