// The help texts as data: lines make groups, groups make pages, and pages
// answer sub-topic words. The help command and the objects share these
// tables, so what a word prints cannot drift between them.
#ifndef KQ_SHELL_HELP_PAGE_H_
#define KQ_SHELL_HELP_PAGE_H_

#include <vector>

/// When a help line is printed.
enum class HelpShown {
  kAlways,    ///< in both output styles
  kOldStyle,  ///< only with KQ_CLI_STYLE=OLD
  kFocus,     ///< only in the overview variant that lists the focus command
};

/// One printed line, without its line end; "" is an empty line.
struct HelpLine {
  const char* text;
  HelpShown shown;
};

/// A fixed run of lines: one usage group.
struct HelpGroup {
  std::vector<HelpLine> lines;
};

struct HelpPage;

/// One step of what a word prints: a group, or another page given a word.
struct HelpStep {
  const HelpGroup* group;
  const HelpPage* page;
  const char* word;
};

/// A sub-topic word and what it prints, in order.
struct HelpChoice {
  const char* word;
  std::vector<HelpStep> steps;
};

/// A page operation's words, compared in order; an unlisted word is refused.
struct HelpPage {
  std::vector<HelpChoice> choices;
  /// One more empty line after a word that printed.
  bool emptyLineAfter;
};

/// How the help command treats a topic word.
enum class HelpTopicKind {
  kPage,         ///< prints its steps, then the next word is a new topic
  kPath,         ///< every later word is a sub-topic of its page
  kMessageList,  ///< the whole message catalogue
};

/// One topic word of the help command.
struct HelpTopic {
  const char* word;
  HelpTopicKind kind;
  /// kPage: what the topic prints.
  std::vector<HelpStep> steps;
  /// kPath: the page given each sub-topic, or "all".
  const HelpPage* page;
};

namespace help_data {
/// A lone empty line, for pages that add one after their groups.
inline const HelpGroup kEmptyLine = {{{"", HelpShown::kAlways}}};
}  // namespace help_data

/// Shorthands for the tables.
inline HelpStep Print(const HelpGroup& group) { return {&group, nullptr, nullptr}; }
inline HelpStep Ask(const HelpPage& page, const char* word) {
  return {nullptr, &page, word};
}

#endif  // KQ_SHELL_HELP_PAGE_H_
