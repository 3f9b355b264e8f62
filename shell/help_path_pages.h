// Pages of the controller, battery backup unit, unit, port and phy paths.
#ifndef KQ_SHELL_HELP_PATH_PAGES_H_
#define KQ_SHELL_HELP_PATH_PAGES_H_

#include "shell/help_page.h"

namespace help_data {

extern const HelpGroup kControllerShowAttributes;
extern const HelpGroup kControllerShowDiag;
extern const HelpGroup kControllerShowAlarms;
extern const HelpGroup kControllerShowRebuild;
extern const HelpGroup kControllerShowVerify;
extern const HelpGroup kControllerShowSelftest;
extern const HelpGroup kControllerShowPhy;
extern const HelpGroup kControllerAdd;
extern const HelpGroup kControllerDel;
extern const HelpGroup kControllerSet;
extern const HelpGroup kControllerUpdate;
extern const HelpGroup kControllerFlush;
extern const HelpGroup kControllerCommit;
extern const HelpGroup kControllerStartMediascan;
extern const HelpGroup kControllerStopMediascan;
extern const HelpGroup kControllerRescan;
extern const HelpGroup kControllerRemove;
extern const HelpGroup kControllerDeleteUnit;
extern const HelpGroup kControllerCreateUnit;

extern const HelpGroup kBbuShow;
extern const HelpGroup kBbuInstallBat;
extern const HelpGroup kBbuTest;
extern const HelpGroup kBbuEnable;
extern const HelpGroup kBbuDisable;

extern const HelpGroup kUnitShow;
extern const HelpGroup kUnitStartRebuild;
extern const HelpGroup kUnitStartVerify;
extern const HelpGroup kUnitPauseRebuild;
extern const HelpGroup kUnitResumeRebuild;
extern const HelpGroup kUnitStopVerify;
extern const HelpGroup kUnitFlush;
extern const HelpGroup kUnitDel;
extern const HelpGroup kUnitSet;
extern const HelpGroup kUnitRemove;
extern const HelpGroup kUnitMigrate;

extern const HelpGroup kPortShow;
extern const HelpGroup kPortShowPmstat;
extern const HelpGroup kPortSet;
extern const HelpGroup kPortSetPmstat;
extern const HelpGroup kPortRemove;

extern const HelpGroup kPhyShow;
extern const HelpGroup kPhySet;

extern const HelpPage kControllerPage;
extern const HelpPage kControllerShowPage;
extern const HelpPage kBbuPage;
extern const HelpPage kUnitPage;
extern const HelpPage kUnitStartPage;
extern const HelpPage kUnitPausePage;
extern const HelpPage kUnitResumePage;
extern const HelpPage kUnitStopPage;
extern const HelpPage kPortPage;
extern const HelpPage kPortShowPage;
extern const HelpPage kPortSetPage;
extern const HelpPage kPhyPage;

}  // namespace help_data

#endif  // KQ_SHELL_HELP_PATH_PAGES_H_
