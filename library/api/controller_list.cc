#include "library/api/controller_list.h"

#include "library/dispatch/family_dispatch.h"
#include "library/os/device_manager.h"
#include "library/os/library_context.h"

const char* get_api_version() { return "2.04.00.009"; }

const char* get_api_notice() {
  return "Management library of the kq RAID controllers, version 2.04.00.009.";
}

int get_controller_list(KQ_ShortIdList* list) {
  return list_controller_ids(library_context(), list);
}

int get_controller_arch_code(uint32_t id_lo, uint32_t id_hi, int32_t* code) {
  return dispatch_get_controller_arch_code(library_context(), id_lo, id_hi,
                                           code);
}
