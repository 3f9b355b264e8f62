/*
 * Builds the help tables behind the controller, battery unit, unit, port and phy paths. Groups
 * hold the usage lines; pages map a sub-topic word to steps, and a step is either a group or
 * another page asked with a word, so a parent page and its sub-page share one text. Steps store
 * addresses, not copies. Empty lines come from three places, the groups themselves, kEmptyLine and
 * a page's trailing flag, so moving a group or adding a line can double or drop a separator
 * elsewhere.
 */
#include "shell/help_path_pages.h"

namespace help_data {
namespace {
// The one tag this file needs: its lines do not vary with the output style.
constexpr HelpShown kBoth = HelpShown::kAlways;
}  // namespace

// Controller.

const HelpGroup kControllerShowAttributes = {{
    {"", kBoth},
    {"  /cx show ", kBoth},
    {"  /cx show [pause [lines=n]]", kBoth},
    {"  /cx show Attribute [Attribute ...]           where Attribute is:", kBoth},
    {"           achip|allunitstatus|autocarve(R3VA/VB/VC)|bios|driver|firmware", kBoth},
    {"           autorebuild(R3VA/VB only)|carvesize(R3VA/VB/VC)", kBoth},
    {"           drivestatus[pause[lines=n]]|ctlbus(R3VA/VB/VC)", kBoth},
    {"           memory|model|monitor|numdrives|numports|numunits|unitstatus", kBoth},
    {"           ondegrade(R300V only)|pcb|pchip|serial|spinup|stagger", kBoth},
    {"  /cx show all          where all means Attributes and configurations.", kBoth},
}};

// This group and the five after it are single lines without empty lines of their own, because
// kControllerShowPage runs them together as one block under the attributes and closes the block
// itself.
const HelpGroup kControllerShowDiag = {{
    {"  /cx show diag              ", kBoth},
}};

const HelpGroup kControllerShowAlarms = {{
    {"  /cx show alarms [reverse]  ", kBoth},
}};

const HelpGroup kControllerShowRebuild = {{
    {"  /cx show rebuild                                          (R300 series)", kBoth},
}};

const HelpGroup kControllerShowVerify = {{
    {"  /cx show verify                                           (R300 series)", kBoth},
}};

const HelpGroup kControllerShowSelftest = {{
    {"  /cx show selftest                                         (R300 series)", kBoth},
}};

const HelpGroup kControllerShowPhy = {{
    {"  /cx show phy                                              (R369VC only)", kBoth},
}};

// Has a closing empty line but no opening one. On the whole controller page the empty line before
// it is the one that ends the show block; asked for alone, the text starts at once with the usage.
// The indented lines continue the first usage line and must stay right below it.
const HelpGroup kControllerAdd = {{
    {"  /cx add type=<RaidType> disk=<p:-p..> [stripe=<Stripe>] [noscan] [nocache]   ", kBoth},
    {"       [group=<3|4|5|6|7|8|9|10|11|12|13|14|15|16>] (group=13-16 R369VC only)", kBoth},
    {"       [name=string (R300 series)] [v0=n] (n=size of first volume in GB)", kBoth},
    {"       [autoverify] [noqpolicy] [ignoreECC]", kBoth},
    {"       [durasafe=<protect|balance|perform>] (R3VA/VB/VC)", kBoth},
    {"       RaidType = { raid0, raid1, raid5, raid10, raid50, single,", kBoth},
    {"                                          spare, raid6 (R365VB and R369VC) }", kBoth},
    {"  /cx add rebuild=ddd:hh:duration                           (R300 series)", kBoth},
    {"  /cx add verify=ddd:hh:duration                            (R300 series)", kBoth},
    {"  /cx add selftest=ddd:hh                                   (R300 series)", kBoth},
    {"", kBoth},
}};

// Deletes by slot number, while the add forms in kControllerAdd take a day and hour.
const HelpGroup kControllerDel = {{
    {"  /cx del rebuild=slot_id                                   (R300 series)", kBoth},
    {"  /cx del verify=slot_id                                    (R300 series)", kBoth},
    {"  /cx del selftest=slot_id                                  (R300 series)", kBoth},
    {"", kBoth},
}};

// Text only: the ranges shown, such as 1024..2048 for carvesize, are not enforced by this table,
// so a change of the accepted values has to be repeated here by hand.
const HelpGroup kControllerSet = {{
    {"  /cx set ondegrade=cacheoff|follow                         (R300V only)", kBoth},
    {"  /cx set spinup=nn                                         (R300 series)", kBoth},
    {"  /cx set stagger=nn                                        (R300 series)", kBoth},
    {"  /cx set autocarve=on|off                                  (R3VA/VB/VC)", kBoth},
    {"  /cx set carvesize=[1024..2048]                            (R3VA/VB/VC)", kBoth},
    {"  /cx set rebuild=enable|disable|<1..5>  (enable|disable for R300 series)", kBoth},
    {"  /cx set verify=enable|disable|<1..5>   (enable|disable for R300 series)", kBoth},
    {"  /cx set selftest=enable|disable [task=UDMA|SMART]         (R300 series)", kBoth},
    {"  /cx set autorebuild=on|off                                (R3VA/VB/VC)", kBoth},
    {"  /cx set autodetect=on|off disk=<p:-p>|all                 (R300 series)", kBoth},
    {"", kBoth},
}};

// From here to the stop mediascan group there are no empty lines. On the whole page these five
// lines and the rescan line form one block, closed by the empty line in kControllerRescan.
const HelpGroup kControllerUpdate = {{
    {"  /cx update fw=filename_with_path [force]                  (R300 series)", kBoth},
}};

const HelpGroup kControllerFlush = {{
    {"  /cx flush ", kBoth},
}};

// Printed for both commit and shutdown, which is why the line names the other word.
const HelpGroup kControllerCommit = {{
    {"  /cx commit                    (Windows only) (Also known as shutdown)", kBoth},
}};

const HelpGroup kControllerStartMediascan = {{
    {"  /cx start mediascan                                  (R100/R200 only)", kBoth},
}};

const HelpGroup kControllerStopMediascan = {{
    {"  /cx stop mediascan                                   (R100/R200 only)", kBoth},
}};

// Carries the empty line that ends the whole controller page. If another group is placed after
// this one in "all", the closing line ends up in the middle.
const HelpGroup kControllerRescan = {{
    {"  /cx rescan [noscan] NOTE: Does not import non-JBOD on R100/R200 models.", kBoth},
    {"", kBoth},
}};

// Also the answer to the word export, though the usage names only remove. The noscan option goes
// with the unit form alone.
const HelpGroup kControllerRemove = {{
    {"  /cx remove u<u> [noscan] ", kBoth},
    {"  /cx remove p<p>  ", kBoth},
}};

const HelpGroup kControllerDeleteUnit = {{
    {"  /cx deleteunit u<u> [noscan] ", kBoth},
}};

// The second line continues the option list of the first. Unlike the remove and deleteunit groups,
// this one ends with its own empty line, so the three do not close alike when asked for singly.
const HelpGroup kControllerCreateUnit = {{
    {"  /cx createunit r<RaidType> p<p:-p..> [k<stripe>] [noscan] [nocache] ", kBoth},
    {"                             [g<3|4|5|6|7|8>] [autoverify] [ignoreECC]", kBoth},
    {"       RaidType = { raid0, raid1, raid5, raid10, raid50, single, spare } ", kBoth},
    {"", kBoth},
}};

// Prints 17 lines: 10 from the attributes, 6 single ones and the closing empty line. That last
// line comes from kEmptyLine as a step because the flag is false. The controller page asks for
// this page with "all", so both give the same show text.
const HelpPage kControllerShowPage = {
    {
        {"all",
         {Print(kControllerShowAttributes), Print(kControllerShowDiag),
          Print(kControllerShowAlarms), Print(kControllerShowRebuild),
          Print(kControllerShowVerify), Print(kControllerShowSelftest),
          Print(kControllerShowPhy), Print(kEmptyLine)}},
    },
    false,
};

// The word "all" gives 50 lines: 17 from the show page, 11 for add, 4 for del, 11 for set, 5
// single lines and 2 for rescan. Since the flag is false, a word ends with an empty line only if
// its group has one: "add" does, "flush" prints its single line and nothing more. A new group
// needs a word of its own and, if it belongs on the whole page, a step in "all" as well.
const HelpPage kControllerPage = {
    {
        // The remove, deleteunit and createunit groups are left out of "all".
        {"all",
         {Ask(kControllerShowPage, "all"), Print(kControllerAdd), Print(kControllerDel),
          Print(kControllerSet), Print(kControllerUpdate), Print(kControllerFlush),
          Print(kControllerCommit), Print(kControllerStartMediascan),
          Print(kControllerStopMediascan), Print(kControllerRescan)}},
        {"set", {Print(kControllerSet)}},
        {"show", {Ask(kControllerShowPage, "all")}},
        {"remove", {Print(kControllerRemove)}},
        {"export", {Print(kControllerRemove)}},
        {"deleteunit", {Print(kControllerDeleteUnit)}},
        {"createunit", {Print(kControllerCreateUnit)}},
        {"flush", {Print(kControllerFlush)}},
        {"commit", {Print(kControllerCommit)}},
        {"shutdown", {Print(kControllerCommit)}},
        {"start", {Print(kControllerStartMediascan)}},
        {"stop", {Print(kControllerStopMediascan)}},
        {"rescan", {Print(kControllerRescan)}},
        {"add", {Print(kControllerAdd)}},
        {"del", {Print(kControllerDel)}},
        {"update", {Print(kControllerUpdate)}},
    },
    false,
};

// Battery backup unit.

const HelpGroup kBbuShow = {{
    {"", kBoth},
    {"  /cx/bbu show                                              (R300V only)", kBoth},
    {"  /cx/bbu show Attribute [Attribute ...]       where Attribute is:", kBoth},
    {"          batinst|bootloader|cap|fw|lasttest|pcb|ready|serial|status", kBoth},
    {"          temp|volt", kBoth},
    {"  /cx/bbu show all                                          (R300V only)", kBoth},
    {"", kBoth},
}};

// The usage spells installBat with a capital, while the page lists the word in lower case as
// "installbat".
const HelpGroup kBbuInstallBat = {{
    {"  /cx/bbu installBat                                        (R300V only)", kBoth},
}};

// Like enable and disable, this has no empty line of its own and relies on the page's flag to
// close the output.
const HelpGroup kBbuTest = {{
    {"  /cx/bbu test [quiet]                                      (R300V only)", kBoth},
}};

const HelpGroup kBbuEnable = {{
    {"  /cx/bbu enable                                            (R300V only)", kBoth},
}};

const HelpGroup kBbuDisable = {{
    {"  /cx/bbu disable [quiet]                                   (R300V only)", kBoth},
}};

// The flag adds one empty line after whichever word printed. So "test" gives 2 lines, while "show"
// gives 8 and ends with two empty lines, because kBbuShow already closes with one. The whole page
// comes to 11 lines: 7 for show, 3 single ones and the added one.
const HelpPage kBbuPage = {
    {
        // installBat is left out of "all".
        {"all", {Print(kBbuShow), Print(kBbuTest), Print(kBbuEnable), Print(kBbuDisable)}},
        {"show", {Print(kBbuShow)}},
        {"installbat", {Print(kBbuInstallBat)}},
        {"test", {Print(kBbuTest)}},
        {"enable", {Print(kBbuEnable)}},
        {"disable", {Print(kBbuDisable)}},
    },
    true,
};

// Unit.

const HelpGroup kUnitShow = {{
    {"", kBoth},
    {"  /cx/ux show                                            ", kBoth},
    {"  /cx/ux show Attribute [Attribute ...]       where Attribute is:", kBoth},
    {"              initializestatus|cache|name(R300 series)", kBoth},
    {"              qpolicy(R3VA/VB/VC)|volumes(R300 series)", kBoth},
    {"              rebuildstatus|serial(R300 series)|status", kBoth},
    {"              durasafe(R3VA/VB/VC)|verifystatus", kBoth},
    {"              autoverify(R300 series)|ignoreECC(R300 series)", kBoth},
    {"              identify(R3VA/VB/VC).", kBoth},
    {"  /cx/ux show all                                           ", kBoth},
    {"", kBoth},
}};

// The disk argument is not in brackets and so is shown as required; only ignoreECC is optional.
const HelpGroup kUnitStartRebuild = {{
    {"  /cx/ux start rebuild disk=<p:-p...> [ignoreECC] ", kBoth},
}};

const HelpGroup kUnitStartVerify = {{
    {"  /cx/ux start verify", kBoth},
}};

// Pause and resume are marked R100/R200 only, unlike start rebuild, so they are kept as groups of
// their own.
const HelpGroup kUnitPauseRebuild = {{
    {"  /cx/ux pause rebuild                                 (R100/R200 only)", kBoth},
}};

const HelpGroup kUnitResumeRebuild = {{
    {"  /cx/ux resume rebuild                                (R100/R200 only)", kBoth},
}};

const HelpGroup kUnitStopVerify = {{
    {"  /cx/ux stop verify", kBoth},
}};

// Reaches the user on the whole unit page or by a direct print of this group, so it must read well
// both within the block and alone.
const HelpGroup kUnitFlush = {{
    {"  /cx/ux flush", kBoth},
}};

const HelpGroup kUnitDel = {{
    {"  /cx/ux del [noscan] [quiet]", kBoth},
}};

// The line holding just the qualifier belongs to the durasafe usage above it, which is too long to
// carry it. Keep the two adjacent, or the qualifier appears to describe another setting.
const HelpGroup kUnitSet = {{
    {"  /cx/ux set autoverify=on|off                (R300 series)", kBoth},
    {"  /cx/ux set cache=on|off [quiet]                  ", kBoth},
    {"  /cx/ux set ignoreECC=on|off                 (R300 series)", kBoth},
    {"  /cx/ux set name=string                      (R300 series)", kBoth},
    {"  /cx/ux set qpolicy=on|off                    (R3VA/VB/VC)", kBoth},
    {"  /cx/ux set durasafe=protect|balance|perform [quiet]      ", kBoth},
    {"                                               (R3VA/VB/VC)", kBoth},
    {"  /cx/ux set identify=on|off                   (R3VA/VB/VC)", kBoth},
    {"", kBoth},
}};

const HelpGroup kUnitRemove = {{
    {"  /cx/ux remove [noscan] [quiet]", kBoth},
}};

// Has an empty line at both ends: the first separates it from the remove line on the whole unit
// page, the last closes that page, whose own flag is false.
const HelpGroup kUnitMigrate = {{
    {"", kBoth},
    {"  /cx/ux migrate type=<RaidType> [disk=<p:-p..>]          (R300 series)", kBoth},
    {"     [group=<3|4|5|6|7|8|9|10|11|12|13|14|15|16>] (group=13-16 R369VC only)", kBoth},
    {"     [stripe=<stripe>] [noscan] [nocache] [autoverify]", kBoth},
    {"     RaidType = { raid0, raid1, raid5, raid10, raid50, single,", kBoth},
    {"                                               raid6 (R365VB and R369VC) }", kBoth},
    {"", kBoth},
}};

// The closing empty line is asked for here and not by kUnitPage, so it is requested once whether
// the page is used directly or through its parent. "all" prints the two usage lines and that line,
// 3 in total; "rebuild" prints 2.
const HelpPage kUnitStartPage = {
    {
        {"all", {Print(kUnitStartRebuild), Print(kUnitStartVerify)}},
        {"rebuild", {Print(kUnitStartRebuild)}},
        {"verify", {Print(kUnitStartVerify)}},
    },
    true,
};

// The only word is "all", the one kUnitPage passes. With the flag false, the pause line is
// followed directly by the resume line on the whole unit page.
const HelpPage kUnitPausePage = {
    {
        {"all", {Print(kUnitPauseRebuild)}},
    },
    false,
};

const HelpPage kUnitResumePage = {
    {
        {"all", {Print(kUnitResumeRebuild)}},
    },
    false,
};

// Both words print the same group, so a second stop command would need its own group, a word and a
// step in "all".
const HelpPage kUnitStopPage = {
    {
        {"all", {Print(kUnitStopVerify)}},
        {"verify", {Print(kUnitStopVerify)}},
    },
    true,
};

// The sub-pages are asked with "all" even for a single word such as "start", so their narrower
// words, like "rebuild", are not reachable from here. The flag is false: start and stop bring
// their own closing line from their pages, and show, set and migrate have one in their groups.
const HelpPage kUnitPage = {
    {
        {"all",
         {Print(kUnitShow), Ask(kUnitStartPage, "all"), Ask(kUnitPausePage, "all"),
          Ask(kUnitResumePage, "all"), Ask(kUnitStopPage, "all"), Print(kUnitFlush),
          Print(kUnitDel), Print(kUnitSet), Print(kUnitRemove), Print(kUnitMigrate)}},
        {"show", {Print(kUnitShow)}},
        {"migrate", {Print(kUnitMigrate)}},
        {"start", {Ask(kUnitStartPage, "all")}},
        {"pause", {Ask(kUnitPausePage, "all")}},
        {"resume", {Ask(kUnitResumePage, "all")}},
        {"stop", {Ask(kUnitStopPage, "all")}},
        {"del", {Print(kUnitDel)}},
        {"set", {Print(kUnitSet)}},
        {"remove", {Print(kUnitRemove)}},
        // No word for flush: only the unit's own flush command prints it.
    },
    false,
};

// Port and phy.

const HelpGroup kPortShow = {{
    {"", kBoth},
    {"  /cx/px show                                                      ", kBoth},
    {"  /cx/px show Attribute [Attribute ...]       where Attribute is:  ", kBoth},
    {"              capacity|firmware|identify(R3VA/VB/VC)   ", kBoth},
    {"              model|ncq(R3VA/VB/VC)|serial|smart|status", kBoth},
    {"              lspeed(R3VA/VB/VC)", kBoth},
    {"              identify(R3VA/VB/VC)", kBoth},
    {"              driveinfo(R369VC only)", kBoth},
    {"  /cx/px show all                                                  ", kBoth},
}};

// Left out of the general show text and printed only when kPortShowPage is given the word
// "pmstat". It carries its own closing empty line, since that page's flag is false.
const HelpGroup kPortShowPmstat = {{
    {"", kBoth},
    {"  /cx/px show pmstat [type=<inst|ra|lct|histdata>]   (R365 and higher) ", kBoth},
    {"", kBoth},
}};

const HelpGroup kPortSet = {{
    {"", kBoth},
    {"  /cx/px set identify=on|off                   (R3VA/VB/VC)", kBoth},
}};

// Has an opening empty line but, unlike the show counterpart, no closing one, so its output ends
// with the usage line.
const HelpGroup kPortSetPmstat = {{
    {"", kBoth},
    {"  /cx/px set pmstat=clear [type=<ra|lct>]    (R365 and higher)", kBoth},
}};

const HelpGroup kPortRemove = {{
    {"", kBoth},
    {"  /cx/px remove [quiet]", kBoth},
}};

// The flag is false here because kPortPage adds the closing line after the whole port text;
// setting it would put an extra empty line before the remove group.
const HelpPage kPortShowPage = {
    {
        {"all", {Print(kPortShow)}},
        {"pmstat", {Print(kPortShowPmstat)}},
    },
    false,
};

const HelpPage kPortSetPage = {
    {
        {"all", {Print(kPortSet)}},
        {"pmstat", {Print(kPortSetPmstat)}},
    },
    false,
};

// Here the parent carries the flag and the sub-pages do not, the reverse of the unit's start and
// stop pages. "all" gives 14 lines: 9 for show, 2 for remove, 2 for set and the added empty line.
// Each group opens with an empty line, which is what separates them. The words "show" and "set"
// pass "all" on, so pmstat is not part of this page.
const HelpPage kPortPage = {
    {
        {"all", {Ask(kPortShowPage, "all"), Print(kPortRemove), Ask(kPortSetPage, "all")}},
        {"show", {Ask(kPortShowPage, "all")}},
        {"remove", {Print(kPortRemove)}},
        {"set", {Ask(kPortSetPage, "all")}},
    },
    true,
};

const HelpGroup kPhyShow = {{
    {"", kBoth},
    {"  /cx/phyx show                        (R369VC only)  ", kBoth},
}};

const HelpGroup kPhySet = {{
    {"", kBoth},
    {"  /cx/phyx set link=[auto|1.5|3.0]     (R369VC only) ", kBoth},
}};

// Each group opens with an empty line and the flag adds the last, so "all" prints 5 lines and
// "show" or "set" prints 3.
const HelpPage kPhyPage = {
    {
        {"all", {Print(kPhyShow), Print(kPhySet)}},
        {"show", {Print(kPhyShow)}},
        {"set", {Print(kPhySet)}},
    },
    true,
};

}  // namespace help_data
