#include "shell/help_host_pages.h"

namespace help_data {
namespace {
constexpr HelpShown kBoth = HelpShown::kAlways;
}  // namespace

// Host verbs.

const HelpGroup kHostShow = {{
    {"", kBoth},
    {"  show          ", kBoth},
    {"  show ver      ", kBoth},
    {"  show alarms   ", kBoth},
    {"  show diag     ", kBoth},
    {"  show rebuild                                              (R300 series)", kBoth},
    {"  show verify                                               (R300 series)", kBoth},
    {"  show selftest                                             (R300 series)", kBoth},
    {"", kBoth},
}};

const HelpGroup kHostFlush = {{
    {"", kBoth},
    {"  flush      ", kBoth},
    {"", kBoth},
}};

const HelpGroup kHostCommit = {{
    {"", kBoth},
    {"  commit                        (Windows only) (Also known as shutdown)", kBoth},
    {"", kBoth},
}};

const HelpGroup kHostUpdate = {{
    {"", kBoth},
    {"  update fw=filename_with_path [force]                  (R300 series)", kBoth},
    {"", kBoth},
}};

const HelpGroup kHostRescan = {{
    {"", kBoth},
    {"  rescan [noscan]", kBoth},
    {"", kBoth},
}};

const HelpGroup kHostFocus = {{
    {"", kBoth},
    {"  focus URI    ", kBoth},
    {"", kBoth},
}};

const HelpPage kHostPage = {
    {
        {"flush", {Print(kHostFlush)}},
        {"focus", {Print(kHostFocus)}},
        {"rescan", {Print(kHostRescan)}},
        {"show", {Print(kHostShow)}},
        {"commit", {Print(kHostCommit)}},
        {"update", {Print(kHostUpdate)}},
    },
    false,
};

// Enclosures.

const HelpGroup kHostEnclosureShow = {{
    {"", kBoth},
    {"  /ex show                                      (R3VA/VB only)    ", kBoth},
    {"  /ex show Attribute [Attribute]               where Attribute is:", kBoth},
    {"           controllers|protocol|fans|slots|temp", kBoth},
    {"  /ex show all       where all means Attributes and configurations.", kBoth},
    {"", kBoth},
}};

const HelpGroup kControllerEnclosureShow = {{
    {"", kBoth},
    {"  /cx/ex show                                      (R369VC only)  ", kBoth},
    {"  /cx/ex show Attribute [Attribute]               where Attribute is:", kBoth},
    {"              controllers|protocol|fans|slots|temp|pwrs", kBoth},
    {"  /cx/ex show all       where all means Attributes and configurations.", kBoth},
    {"", kBoth},
    {"  Note:", kBoth},
    {"  Identify commands apply to enclosure elements, not enclosures.", kBoth},
    {"  For help on enclosure element identify, use 'help /cx/ex/elementx',", kBoth},
    {"  where element={fan, slot, temp, pwrs...}", kBoth},
    {"", kBoth},
}};

const HelpPage kHostEnclosurePage = {
    {
        {"all", {Print(kHostEnclosureShow)}},
        {"show", {Print(kHostEnclosureShow)}},
    },
    false,
};

const HelpPage kControllerEnclosurePage = {
    {
        {"all", {Print(kControllerEnclosureShow)}},
        {"show", {Print(kControllerEnclosureShow)}},
    },
    false,
};

// Enclosure elements: each group carries its own empty lines.

const HelpGroup kHostEnclosureSlotShow = {{
    {"", kBoth},
    {"  /ex/slotx show                                           ", kBoth},
    {"  /ex/slotx show identify                         (R3VA/VB only)", kBoth},
    {"", kBoth},
}};

const HelpGroup kControllerEnclosureSlotShow = {{
    {"", kBoth},
    {"  /cx/ex/slotx show                                           ", kBoth},
    {"  /cx/ex/slotx show identify                       (R369VC only)", kBoth},
    {"", kBoth},
}};

const HelpGroup kHostEnclosureSlotSet = {{
    {"", kBoth},
    {"  /ex/slotx set identify=on|off                (R3VA/VB/VA only)", kBoth},
    {"", kBoth},
}};

const HelpGroup kControllerEnclosureSlotSet = {{
    {"", kBoth},
    {"  /cx/ex/slotx set identify=on|off            (R3VA/VB/VA only)", kBoth},
    {"", kBoth},
}};

const HelpGroup kControllerEnclosureFanShow = {{
    {"", kBoth},
    {"  /cx/ex/fanx show", kBoth},
    {"  /cx/ex/fanx show identify", kBoth},
    {"", kBoth},
}};

const HelpGroup kControllerEnclosureFanSet = {{
    {"", kBoth},
    {"  /cx/ex/fanx set identify=<on|off>", kBoth},
    {"  /cx/ex/fanx set speed=<0|1|2|3|4|5|6|7>", kBoth},
    {"", kBoth},
    {"  Note: Fan speed 0 = off; Fan speed 7 = highest.", kBoth},
    {"", kBoth},
}};

const HelpGroup kHostEnclosureFanShow = {{
    {"", kBoth},
    {"  /ex/fanx show", kBoth},
    {"", kBoth},
}};

const HelpGroup kControllerEnclosureTempSensorShow = {{
    {"", kBoth},
    {"  /cx/ex/tempx show", kBoth},
    {"  /cx/ex/tempx show identify", kBoth},
    {"", kBoth},
}};

const HelpGroup kControllerEnclosureTempSensorSet = {{
    {"", kBoth},
    {"  /cx/ex/tempx set identify", kBoth},
    {"", kBoth},
}};

const HelpGroup kHostEnclosureTempSensorShow = {{
    {"", kBoth},
    {"  /ex/tempx show", kBoth},
    {"", kBoth},
}};

// The printed element is "pwsx", though its topic word is "/cx/ex/pwrsx".
const HelpGroup kControllerEnclosurePowerSupplyShow = {{
    {"", kBoth},
    {"  /cx/ex/pwsx show", kBoth},
    {"  /cx/ex/pwsx show identify", kBoth},
    {"", kBoth},
}};

const HelpGroup kControllerEnclosurePowerSupplySet = {{
    {"", kBoth},
    {"  /cx/ex/pwsx set identify=<on|off>", kBoth},
    {"", kBoth},
}};

const HelpGroup kAlarmShow = {{
    {"", kBoth},
    {"  //host/ex/almx show                                           ", kBoth},
    {"", kBoth},
}};

const HelpGroup kAlarmSet = {{
    {"", kBoth},
    {"  //host/ex/almx set duration=n level=[info] volume=[medium]    ", kBoth},
    {"", kBoth},
}};

const HelpGroup kDoorShow = {{
    {"", kBoth},
    {"  //host/ex/edrx show                                           ", kBoth},
    {"", kBoth},
}};

const HelpGroup kDoorLock = {{
    {"", kBoth},
    {"  //host/ex/edrx lock                                           ", kBoth},
    {"", kBoth},
}};

const HelpGroup kDoorUnlock = {{
    {"", kBoth},
    {"  //host/ex/edrx unlock                                         ", kBoth},
    {"", kBoth},
}};

const HelpPage kHostEnclosureSlotPage = {
    {
        {"all", {Print(kHostEnclosureSlotShow), Print(kHostEnclosureSlotSet)}},
        {"show", {Print(kHostEnclosureSlotShow)}},
        {"set", {Print(kHostEnclosureSlotSet)}},
    },
    false,
};

const HelpPage kControllerEnclosureSlotPage = {
    {
        {"all", {Print(kControllerEnclosureSlotShow), Print(kControllerEnclosureSlotSet)}},
        {"show", {Print(kControllerEnclosureSlotShow)}},
        {"set", {Print(kControllerEnclosureSlotSet)}},
    },
    false,
};

const HelpPage kControllerEnclosureFanPage = {
    {
        {"all", {Print(kControllerEnclosureFanShow), Print(kControllerEnclosureFanSet)}},
        {"show", {Print(kControllerEnclosureFanShow)}},
        {"set", {Print(kControllerEnclosureFanSet)}},
    },
    false,
};

const HelpPage kHostEnclosureFanPage = {
    {
        {"all", {Print(kHostEnclosureFanShow)}},
        {"show", {Print(kHostEnclosureFanShow)}},
    },
    false,
};

const HelpPage kControllerEnclosureTempSensorPage = {
    {
        // The set group is left out of "all".
        {"all", {Print(kControllerEnclosureTempSensorShow)}},
        {"show", {Print(kControllerEnclosureTempSensorShow)}},
        {"set", {Print(kControllerEnclosureTempSensorSet)}},
    },
    false,
};

const HelpPage kHostEnclosureTempSensorPage = {
    {
        {"all", {Print(kHostEnclosureTempSensorShow)}},
        {"show", {Print(kHostEnclosureTempSensorShow)}},
    },
    false,
};

const HelpPage kControllerEnclosurePowerSupplyPage = {
    {
        {"all",
         {Print(kControllerEnclosurePowerSupplyShow),
          Print(kControllerEnclosurePowerSupplySet)}},
        {"show", {Print(kControllerEnclosurePowerSupplyShow)}},
        {"set", {Print(kControllerEnclosurePowerSupplySet)}},
    },
    false,
};

const HelpPage kAlarmPage = {
    {
        {"all", {Print(kAlarmShow), Print(kAlarmSet)}},
        {"show", {Print(kAlarmShow)}},
        {"set", {Print(kAlarmSet)}},
    },
    false,
};

const HelpPage kDoorPage = {
    {
        {"all", {Print(kDoorShow), Print(kDoorLock), Print(kDoorUnlock)}},
        {"show", {Print(kDoorShow)}},
        {"lock", {Print(kDoorLock)}},
        {"unlock", {Print(kDoorUnlock)}},
    },
    false,
};

}  // namespace help_data
