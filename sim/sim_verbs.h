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
  /// Only reads the world: nothing is looked for to save.
  bool reads_only = false;
};

/// The verb table, ended by a row with a null name.
const SimVerb* SimVerbs();
/// The verb of a name, or null.
const SimVerb* FindSimVerb(const std::string& name);
/// The help text generated from the table.
std::string SimHelp();
/// The JSON pointer of the first text or key of the world that is not
/// UTF-8, which the state file cannot hold; false when there is none.
bool FindNonUtf8(const World& world, std::string* pointer);

#endif  // KQ_SIM_SIM_VERBS_H_
