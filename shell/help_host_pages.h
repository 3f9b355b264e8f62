// Pages of the host verbs, the enclosures and the enclosure elements.
#ifndef KQ_SHELL_HELP_HOST_PAGES_H_
#define KQ_SHELL_HELP_HOST_PAGES_H_

#include "shell/help_page.h"

namespace help_data {

// The extern matters: a const object at namespace scope has internal linkage by default, so the
// source file that defines these must include this header first, or users of the names fail to
// link.
extern const HelpGroup kHostShow;
extern const HelpGroup kHostFlush;
extern const HelpGroup kHostCommit;
extern const HelpGroup kHostUpdate;
extern const HelpGroup kHostRescan;
extern const HelpGroup kHostFocus;

// Host and controller enclosures have separate groups. Only the controller side declares set
// groups for fans and temperature sensors, and only it has power supply groups.
extern const HelpGroup kHostEnclosureShow;
extern const HelpGroup kControllerEnclosureShow;
extern const HelpGroup kHostEnclosureSlotShow;
extern const HelpGroup kControllerEnclosureSlotShow;
extern const HelpGroup kHostEnclosureSlotSet;
extern const HelpGroup kControllerEnclosureSlotSet;
extern const HelpGroup kControllerEnclosureFanShow;
extern const HelpGroup kControllerEnclosureFanSet;
extern const HelpGroup kHostEnclosureFanShow;
extern const HelpGroup kControllerEnclosureTempSensorShow;
extern const HelpGroup kControllerEnclosureTempSensorSet;
extern const HelpGroup kHostEnclosureTempSensorShow;
extern const HelpGroup kControllerEnclosurePowerSupplyShow;
extern const HelpGroup kControllerEnclosurePowerSupplySet;
extern const HelpGroup kAlarmShow;
extern const HelpGroup kAlarmSet;
extern const HelpGroup kDoorShow;
extern const HelpGroup kDoorLock;
extern const HelpGroup kDoorUnlock;

// A page refers to its groups by address, so editing a group changes every page that prints it.
// Groups and pages hold vectors filled during static initialization; static initializers in other
// source files must not read them.
extern const HelpPage kHostPage;
extern const HelpPage kHostEnclosurePage;
extern const HelpPage kControllerEnclosurePage;
extern const HelpPage kHostEnclosureSlotPage;
extern const HelpPage kControllerEnclosureSlotPage;
extern const HelpPage kControllerEnclosureFanPage;
extern const HelpPage kHostEnclosureFanPage;
extern const HelpPage kControllerEnclosureTempSensorPage;
extern const HelpPage kHostEnclosureTempSensorPage;
extern const HelpPage kControllerEnclosurePowerSupplyPage;
extern const HelpPage kAlarmPage;
extern const HelpPage kDoorPage;

}  // namespace help_data

#endif  // KQ_SHELL_HELP_HOST_PAGES_H_
