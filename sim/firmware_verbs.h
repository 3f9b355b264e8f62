// kq_sim verbs of the firmware update: writing test images and
// restarting a controller.
#ifndef KQ_SIM_FIRMWARE_VERBS_H_
#define KQ_SIM_FIRMWARE_VERBS_H_

#include <string>
#include <vector>

#include "sim/world.h"

/// make-image FILE HOST [key=value...]: an image for that controller.
bool MakeImageVerb(World* w, const std::vector<std::string>& args, std::string* out,
                   std::string* err);
/// restart HOST: a downloaded image takes effect.
bool RestartVerb(World* w, const std::vector<std::string>& args, std::string* out,
                 std::string* err);

#endif  // KQ_SIM_FIRMWARE_VERBS_H_
