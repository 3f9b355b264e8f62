#include "controllers/controller_r355va.h"

#include "core/kq_exception.h"

namespace {

constexpr int kBadOperation = 24;

}  // namespace

ControllerR355VA::ControllerR355VA(const std::string& name, int number,
                                   KQ_ObjectId handle)
    : ControllerCorvin(name, number, handle) {
  setArchitecture(6);
}

ControllerR355VA::~ControllerR355VA() = default;

int ControllerR355VA::setIgnoreFuaWrite(std::istream&, const std::string&) {
  refuse(kBadOperation);
}
std::string ControllerR355VA::ignoreFuaWriteText() { return "Not Supported"; }
int ControllerR355VA::setCacheOnDegrade(const std::string&) { refuse(kBadOperation); }
std::string ControllerR355VA::cacheOnDegradeText() { return "Not Supported"; }
