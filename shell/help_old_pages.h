// Pages of the old verb-first syntax, the overview and the maint page.
#ifndef KQ_SHELL_HELP_OLD_PAGES_H_
#define KQ_SHELL_HELP_OLD_PAGES_H_

#include "shell/help_page.h"

namespace help_data {

extern const HelpGroup kOverview;
extern const HelpGroup kInfo;
extern const HelpGroup kAlarms;
extern const HelpGroup kSet;
extern const HelpGroup kMaintHeader;
extern const HelpGroup kMaintRescan;
extern const HelpGroup kMaintRemove;
extern const HelpGroup kMaintDeleteUnit;
extern const HelpGroup kMaintCreateUnit;
extern const HelpGroup kMaintRebuild;
extern const HelpGroup kMaintFlush;
extern const HelpGroup kMaintVerify;
extern const HelpGroup kMaintMediascan;
extern const HelpGroup kMaintCommit;
extern const HelpGroup kMaintNotes;
extern const HelpGroup kSched;
extern const HelpGroup kQuit;

/// The maint page: the word "maint" prints every group in order.
extern const HelpPage kMaintPage;

}  // namespace help_data

#endif  // KQ_SHELL_HELP_OLD_PAGES_H_
