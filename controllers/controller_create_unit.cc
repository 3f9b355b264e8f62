// Unit creation from the controller's side: the RAID-type word picks the
// unit class, and the new unit object does the rest.
#include <exception>
#include <memory>
#include <sstream>
#include <string>

#include "controllers/controller.h"
#include "core/kq_exception.h"
#include "shell/help.h"
#include "shell/shell.h"
#include "units/logical_disk.h"
#include "units/unit_factory.h"

namespace {
constexpr int kBadMaintArgument = 16;
constexpr int kInvalidRaidType = 26;
}  // namespace

// The unit object lives just for this call: the unique_ptr frees it on return and on every throw.
// What remains is whatever create() did on the controller.
int Controller::createUnitOfFamily(std::istream& args, const std::string& raidKeyword,
                                   const std::string& style, bool oldestFamily) {
  std::unique_ptr<LogicalDisk> unit(makeNewUnit(raidKeyword, this, oldestFamily));
  if (!unit) throw KQ_Exception(kInvalidRaidType);
  try {
    unit->create(args, style);
  } catch (const KQ_Exception&) {
    // Passed on unchanged so that the caller still gets the original error; other standard
    // exceptions are rewrapped below with their text, which leaves callers one type to catch.
    throw;
  } catch (const std::exception& e) {
    throw KQ_Exception(std::string(e.what()));
  }
  return 0;
}

int Controller::createUnitFromOldWords(std::istream& rest) {
  std::string raidKeyword;
  std::ostringstream words;
  std::string word;
  while (rest >> word) {
    // A word read by >> has at least one character, so word[0] is valid. "r5" gives the keyword
    // "5"; with two such words the later one wins.
    if (word[0] == 'r') {
      raidKeyword = word.substr(1);
    } else if (word == "help" || word == "?") {
      // Help ends the command at once, even after a RAID word, and no unit is created.
      Shell::getHelp()->printMaintCreateUnit();
      return 0;
    } else {
      words << " " << word;
    }
  }
  if (raidKeyword.empty()) throw KQ_Exception(kBadMaintArgument);
  // The other words keep their order, each with a blank in front: "r5 a b" passes " a b" on,
  // wherever the RAID word stood.
  std::istringstream args(words.str());
  return createUnit(args, raidKeyword, "old");
}
