#include "controllers/controller_r300.h"

#include "core/kq_exception.h"
#include "library/api/api_bbu.h"
#include "library/api/api_controller.h"
#include "library/api/api_events.h"
#include "library/api/api_limits.h"
#include "library/api/api_settings.h"
#include "library/api/controller_list.h"
#include "library/api/object_id_codec.h"
#include "library/messages/last_error.h"

namespace {

constexpr int kBadOperation = 24;

}  // namespace

ControllerR300::ControllerR300(const std::string& name, int number,
                               KQ_ObjectId handle)
    : ControllerCorvin(name, number, handle) {
  setArchitecture(4);
}

ControllerR300::~ControllerR300() = default;

// The policies' library entry points are not in place yet.
int ControllerR300::setIgnoreFuaWrite(std::istream&, const std::string&) {
  refuse(kBadOperation);
}
std::string ControllerR300::ignoreFuaWriteText() { refuse(kBadOperation); }
int ControllerR300::setCacheOnDegrade(const std::string&) { refuse(kBadOperation); }
std::string ControllerR300::cacheOnDegradeText() {
  uint8_t flag = 0;
  if (get_controller_cache_off_on_degrade(getHandle().lo(), getHandle().hi(), &flag) != 0) {
    throwLibraryError();
  }
  return flag != 0 ? "Cache Off" : "Follow Unit Policy";
}
