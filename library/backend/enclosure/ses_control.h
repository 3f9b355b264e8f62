// SES control page 2 made from the status page just read. Status and
// control bits share their places but not their meanings (a status bit
// sent back unchanged can switch a fan off, disable an element or ask for
// a power cycle), so a control element is built from what its element
// reports, never copied from it.
// Offers: ses_present_control, ses_control_page.
#ifndef KQ_LIBRARY_BACKEND_ENCLOSURE_SES_CONTROL_H_
#define KQ_LIBRARY_BACKEND_ENCLOSURE_SES_CONTROL_H_

#include <cstdint>

#include "library/backend/enclosure/enclosure_record.h"

/// The 4 control bytes that ask an element of `kind` for what its 4
/// status bytes report it doing now: SELECT set, each status bit that has
/// a request of its own carried to that request (identify, fail, on,
/// speed, mute, lock, warning), every other bit clear.
void ses_present_control(KQ_ElementKind kind, const uint8_t* status, uint8_t* control);

/// Turns page 2 as read (`length` bytes) into a control page that selects
/// nothing: page code 2, no indicator requests in byte 1, SELECT clear on
/// every element. The caller then puts the one element it asks for.
void ses_control_page(uint8_t* page, uint32_t length);

#endif  // KQ_LIBRARY_BACKEND_ENCLOSURE_SES_CONTROL_H_
