// Public entry points that need no controller back-end.
// Offers: get_api_version, get_api_notice, get_controller_list,
// get_controller_arch_code,
// trim_whitespace (from library/os/trim_whitespace.h).
#ifndef KQ_LIBRARY_API_CONTROLLER_LIST_H_
#define KQ_LIBRARY_API_CONTROLLER_LIST_H_

#include <cstdint>

#include "library/os/object_id.h"
#include "library/os/trim_whitespace.h"

/// The library's version text.
const char* get_api_version();
/// The library's notice text.
const char* get_api_notice();
/// The controller IDs in host order; -1 (0x6A) on an unusable manager.
int get_controller_list(KQ_ShortIdList* list);
/// The architecture code of a controller: 3, 4, 6, 8 or 9; -1 unknown.
int get_controller_arch_code(uint32_t id_lo, uint32_t id_hi, int32_t* code);

#endif  // KQ_LIBRARY_API_CONTROLLER_LIST_H_
