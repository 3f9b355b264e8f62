// The diagnostic pages an emulated SES enclosure answers, built from the
// world's elements, and the control page it takes.
// Offers: SesLayout (the type headers of one LUN), SesPage, ApplySesControl.
#ifndef KQ_SIM_EMU_SES_PAGES_H_
#define KQ_SIM_EMU_SES_PAGES_H_

#include <cstddef>
#include <cstdint>
#include <vector>

#include "sim/emu_bytes.h"
#include "sim/emu_enclosure.h"

/// One type header: consecutive elements of one type in the LUN.
struct SesGroup {
  int type = 0;
  std::vector<size_t> elements;  ///< indexes into EmuEnclosure::elements
};

/// The type headers of one LUN, in the order of the world's elements.
std::vector<SesGroup> SesLayout(const EmuEnclosure& e, int lun);

/// Page 0 (supported pages), 1 (configuration), 2 (status) or 3 (help
/// text); false for a page the enclosure does not have.
bool SesPage(const EmuEnclosure& e, int lun, int page, Bytes* out);

/// Takes a control page 2: elements with SELECT set change their identify
/// bit, fans and power supplies their RQST ON (and speed) unless asked for
/// what they do now, alarms their mute; an element that ignores writes
/// stays as it was. False when the
/// page is not a control page of this layout.
bool ApplySesControl(EmuEnclosure* e, int lun, const uint8_t* page, size_t length);

#endif  // KQ_SIM_EMU_SES_PAGES_H_
