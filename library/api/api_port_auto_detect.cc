#include "library/api/api_port_auto_detect.h"

#include "library/backend/r300/r300_port_auto_detect.h"
#include "library/dispatch/dispatch_port_auto_detect.h"
#include "library/messages/last_error.h"
#include "library/os/library_context.h"

namespace {

int SetAutoDetect(uint32_t lo, uint32_t hi, const KQ_ObjectIdList* ports, uint8_t flag) {
  if (ports == nullptr) return record_library_error(0x7A);
  return dispatch_set_port_auto_detect(library_context(), lo, hi, ports, flag);
}

}  // namespace

int enable_port_auto_detect(uint32_t id_lo, uint32_t id_hi, const KQ_ObjectIdList* ports) {
  return SetAutoDetect(id_lo, id_hi, ports, kAutoDetectOn);
}

int disable_port_auto_detect(uint32_t id_lo, uint32_t id_hi, const KQ_ObjectIdList* ports) {
  return SetAutoDetect(id_lo, id_hi, ports, kAutoDetectOff);
}

int get_port_feature_flag(uint32_t id_lo, uint32_t id_hi, uint32_t, uint32_t, uint8_t* flag) {
  if (flag == nullptr) return record_library_error(0x7A);
  return dispatch_get_port_feature_flag(library_context(), id_lo, id_hi, flag);
}
