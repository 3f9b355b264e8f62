// An enclosure attached to an emulated controller.
#ifndef KQ_SIM_EMU_ENCLOSURE_H_
#define KQ_SIM_EMU_ENCLOSURE_H_

#include <string>
#include <vector>

/// One element of an enclosure: SES element type and its 4 status bytes.
struct EmuElement {
  int type = 0;        ///< SES element type (1 slot, 2 power, 3 fan, 4 temp, 5 door, 6 alarm ...)
  int status[4] = {1, 0, 0, 0};
  int port = -1;       ///< device slots: the port of the drive in it
  int lun = 0;         ///< SES sub-enclosure (LUN) that holds it
  /// Takes control writes without acting on them: its status reads as
  /// before (a stuck fan, a dead identify light).
  bool ignores_writes = false;
};

/// Whether an element of this SES type is a drive slot (device, array device).
inline bool IsSlotType(int type) { return type == 0x01 || type == 0x17; }

/// An enclosure reached through the controller (SES or SAF-TE).
struct EmuEnclosure {
  int position = 0;           ///< SES target position (target 64 + position)
  std::string protocol = "ses";  ///< "ses" or "safte"
  int luns = 1;
  std::string vendor;
  std::string product;
  std::string revision;
  std::string serial;
  std::string logical_id;     ///< 16 hex digits
  bool celsius = true;        ///< SAF-TE temperature unit
  std::string help_text;      ///< SES page 3; none when empty
  int global_flags = 0;       ///< SAF-TE buffer 0x05, bytes 0-2 (low byte first)
  /// Hostile answers: added to the length of SES pages 1-3, and to the
  /// element count of every type header of page 1.
  int page_length_bias = 0;
  int count_bias = 0;
  /// Consecutive elements of one type and LUN form one type header; the
  /// same type again later forms another.
  std::vector<EmuElement> elements;
};

#endif  // KQ_SIM_EMU_ENCLOSURE_H_
