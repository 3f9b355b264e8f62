// Reading the arguments of kq_sim verbs.
#ifndef KQ_SIM_SIM_VERB_ARGS_H_
#define KQ_SIM_SIM_VERB_ARGS_H_

#include <string>

#include "sim/world.h"

/// A number that fits an int; false with a message in *err.
bool Number(const std::string& s, long* out, std::string* err);
/// The controller on the host the text names.
bool ControllerArg(World* w, const std::string& s, EmuController** c, std::string* err);

#endif  // KQ_SIM_SIM_VERB_ARGS_H_
