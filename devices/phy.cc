#include "devices/phy.h"

#include <string>

#include "core/command_words.h"
#include "core/kq_exception.h"
#include "shell/help.h"
#include "shell/shell.h"

namespace {

constexpr int kInvalidPhyCommand = 136;

}  // namespace

Phy::Phy(Controller* controller, const std::string& name, int number,
         const KQ_ObjectId& id)
    : controller_(controller), name_(name), number_(number), id_(id) {}

Phy::~Phy() = default;

// Help in place of the verb prints the phy page; the phy's show and set
// commands are not offered by this build yet.
int Phy::execute(std::istream& rest) {
  const std::string verb = nextWord(rest);
  if (verb == "help" || verb == "?") {
    Shell::getHelp()->helpPhy("all");
    return 0;
  }
  throw KQ_Exception(kInvalidPhyCommand);
}
