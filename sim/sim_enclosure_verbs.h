// kq_sim verbs that attach, detach and change enclosures and elements, and
// make an enclosure answer with hostile pages.
#ifndef KQ_SIM_SIM_ENCLOSURE_VERBS_H_
#define KQ_SIM_SIM_ENCLOSURE_VERBS_H_

#include <string>
#include <vector>

#include "sim/world.h"

bool AddEnclosureVerb(World* w, const std::vector<std::string>& a, std::string* out,
                      std::string* err);
bool RemoveEnclosureVerb(World* w, const std::vector<std::string>& a, std::string* out,
                         std::string* err);
bool AddElementVerb(World* w, const std::vector<std::string>& a, std::string* out,
                    std::string* err);
bool RemoveElementVerb(World* w, const std::vector<std::string>& a, std::string* out,
                       std::string* err);
bool SetElementVerb(World* w, const std::vector<std::string>& a, std::string* out,
                    std::string* err);
bool HostileEnclosureVerb(World* w, const std::vector<std::string>& a, std::string* out,
                          std::string* err);

#endif  // KQ_SIM_SIM_ENCLOSURE_VERBS_H_
