// R300-family firmware commands to the controller as a whole: an event
// posted from outside (0x1B, sent as 0x5B), and the value command (0x1F)
// that only architecture 9 knows.
#ifndef KQ_SIM_R3XX_CONTROLLER_COMMANDS_H_
#define KQ_SIM_R3XX_CONTROLLER_COMMANDS_H_

#include "sim/firmware_call.h"

namespace r3xx {

/// 128 bytes of data laid out as the driver hands an event out (code at
/// 8, severity 1-4 at 10, text and description from 14 within 98 bytes),
/// the source (0-3 or 128) at 112: the event joins the queue, and the
/// capture when it runs. Anything else is 0x1D0.
bool PostEventCommand(FirmwareCall& call);
/// Byte 1 5, sub-code 0x2F at byte 6, 1 at byte 12: taken by an
/// architecture-9 controller, which changes nothing it shows; the other
/// controllers do not know the command (0x101).
bool ValueCommand(FirmwareCall& call);

}  // namespace r3xx

#endif  // KQ_SIM_R3XX_CONTROLLER_COMMANDS_H_
