// The unit's migrate command: the type word and the words the migration
// reads, handed to the controller.
#include <sstream>
#include <string>

#include "controllers/controller.h"
#include "core/kq_exception.h"
#include "shell/help.h"
#include "shell/shell.h"
#include "units/logical_disk.h"

namespace {
constexpr int kInvalidCommandValue = 40;
}  // namespace

int LogicalDisk::migrateCommand(std::istream& rest) {
  std::string type;
  bool typed = false;
  std::ostringstream collected;
  std::string word;
  while (rest >> word) {
    const size_t key = word.find("type=");
    if (key != std::string::npos) {
      type = word.substr(word.find('=') + 1);
      typed = true;
    } else if (word == "help" || word == "?") {
      Shell::getHelp()->printUnitMigrate();
      return 0;
    } else {
      collected << " " << word;
    }
  }
  if (!typed) throw KQ_Exception(kInvalidCommandValue);
  std::istringstream words(collected.str());
  return owner_->migrateUnit(name_, type, words);
}
