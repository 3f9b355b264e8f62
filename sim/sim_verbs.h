// The verbs of kq_sim, which create, show and change a world.
#ifndef KQ_SIM_SIM_VERBS_H_
#define KQ_SIM_SIM_VERBS_H_

#include <string>
#include <vector>

#include "sim/world.h"

/// One verb: its name, its arguments, what it does, and the code.
struct SimVerb {
  const char* name;
  const char* args;
  const char* help;
  /// Changes or reads the world; false with a message in *err.
  bool (*run)(World* world, const std::vector<std::string>& args, std::string* out,
              std::string* err);
  size_t min_args;
  size_t max_args;
  /// Makes a whole new world: the old file is not read, so that it works
  /// whatever the file holds.
  bool makes_world = false;
};

/// The verb table, ended by a row with a null name.
const SimVerb* SimVerbs();
/// The verb of a name, or null.
const SimVerb* FindSimVerb(const std::string& name);
/// The help text generated from the table.
std::string SimHelp();
/// What the loader checks, on a world a verb changed: the field rules, and
/// every text and key UTF-8. False with one line naming the field.
bool CheckWorldToSave(const World& world, std::string* err);

#endif  // KQ_SIM_SIM_VERBS_H_
