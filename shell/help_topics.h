// The topic words of the help command, in the order they are compared.
#ifndef KQ_SHELL_HELP_TOPICS_H_
#define KQ_SHELL_HELP_TOPICS_H_

#include <vector>

#include "shell/help_page.h"

namespace help_data {

/// Topics are literal: "x" stands where a path has a number, so "/c0" is no topic.
extern const std::vector<HelpTopic> kTopics;

}  // namespace help_data

#endif  // KQ_SHELL_HELP_TOPICS_H_
