// The READ BUFFER answers of an emulated SAF-TE enclosure, built from the
// world's elements, and the WRITE BUFFER commands it takes.
// Offers: SafteBuffer, ApplySafteWrite.
#ifndef KQ_SIM_EMU_SAFTE_BUFFERS_H_
#define KQ_SIM_EMU_SAFTE_BUFFERS_H_

#include <cstddef>
#include <cstdint>

#include "sim/emu_bytes.h"
#include "sim/emu_enclosure.h"

/// Buffer 0x00 (configuration), 0x01 (enclosure status), 0x04 (slot
/// status) or 0x05 (global flags); false for another buffer.
bool SafteBuffer(const EmuEnclosure& e, int id, Bytes* out);

/// Commands 0x12 (slot operation), 0x13 (fan speed), 0x15 (global flags);
/// false for another command or an element the enclosure lacks.
bool ApplySafteWrite(EmuEnclosure* e, const uint8_t* data, size_t length);

#endif  // KQ_SIM_EMU_SAFTE_BUFFERS_H_
