#include "devices/phy.h"

#include "core/kq_exception.h"

namespace {

constexpr int kInvalidPhyCommand = 136;

}  // namespace

Phy::Phy(Controller* controller, const std::string& name, int number,
         const KQ_ObjectId& id)
    : controller_(controller), name_(name), number_(number), id_(id) {}

Phy::~Phy() = default;

// The phy's show and set commands are not offered by this build yet.
int Phy::execute(std::istream&) { throw KQ_Exception(kInvalidPhyCommand); }
