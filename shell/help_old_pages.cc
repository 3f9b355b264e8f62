/*
 * Builds the constant tables for the verb-first help texts, the command overview and the maint
 * page. Every line carries a tag saying when it shows, so one table serves both output styles and
 * its order is the print order in each. The maint page chains the maint groups by address, which
 * lets a single group also be printed alone with the same text. The vectors are filled during
 * static initialization, so static initializers in other source files must not read them. Trailing
 * spaces and empty lines belong to the output and are compared exactly by the tests.
 */
#include "shell/help_old_pages.h"

#include "shell/program_version.h"

namespace help_data {
namespace {
// The unnamed namespace keeps these short tags local to this source file, so another file of
// help_data can define its own kBoth.
constexpr HelpShown kBoth = HelpShown::kAlways;
constexpr HelpShown kOld = HelpShown::kOldStyle;
// This tag follows the overview variant and not the output style, so a line that carries it shows
// in the focus variant under old and new style alike.
constexpr HelpShown kFocus = HelpShown::kFocus;
}  // namespace

// Only the focus line depends on the variant; the rest is the same for both variants and both
// styles. KQ_CLI_VERSION has to be a string literal, because it is joined to its neighbours at
// compile time. Descriptions are aligned with spaces inside the text, so a longer command word
// means realigning the column by hand.
const HelpGroup kOverview = {{
    {"", kBoth},
    {"Command line interface for RAID controllers, units, drives and enclosures.", kBoth},
    {"OXIN/Dravo CLI (version " KQ_CLI_VERSION ")", kBoth},
    {"", kBoth},
    {"", kBoth},
    {"Commands  Description", kBoth},
    {"-------------------------------------------------------------------", kBoth},
    {"focus     Changes from one object to another.  For Interactive Mode Only!", kFocus},
    {"show      Displays information about controller(s), unit(s) and port(s).", kBoth},
    {"flush     Flush write cache data to units in the system.", kBoth},
    {"rescan    Rescan all empty ports for new unit(s) and disk(s).", kBoth},
    {"update    Update controller firmware from an image file.", kBoth},
    {"commit    Commit dirty DCB to storage on controller(s).     (Windows only)", kBoth},
    {"/cx       Controller specific commands.", kBoth},
    {"/cx/ux    Unit specific commands.", kBoth},
    {"/cx/px    Port specific commands.", kBoth},
    {"/cx/bbu   BBU specific commands.                               (R300 only)", kBoth},
    {"/cx/ex    Enclosure specific commands.                       (R369VC only)", kBoth},
    {"/ex       Enclosure specific commands.                      (R3VA/VB only)", kBoth},
    {"", kBoth},
    {"Certain commands are qualified with constraints of controller type/model", kBoth},
    {"support.  Please consult the kq_cli documentation for explanation of the", kBoth},
    {"controller-qualifiers.", kBoth},
    {"", kBoth},
    {"Type help <command> to get more details about a particular command.", kBoth},
    {"For more detail information see kq_cli's documentation. ", kBoth},
    {"", kBoth},
}};

// The new style prints 9 of these lines: an empty line, seven usage lines and a closing empty
// line. The old style prints all 22, adding the introduction and the notes on the ids. An item
// added to a usage line therefore does not reach the old-style notes unless they are edited too.
const HelpGroup kInfo = {{
    {"", kOld},
    {"  This command will show you various pieces of information about controllers", kOld},
    {"", kBoth},
    {"  info ", kBoth},
    {"  info c<c> [driver|model|firmware|bios|monitor|serial|pcb|pchip|achip", kBoth},
    {"             numports|numunits|numdrives|unitstatus|drivestatus|allunitstatus", kBoth},
    {"             ondegrade|spinup|stagger]", kBoth},
    {"  info c<c> u<u> [status|rebuildstatus|verifystatus|initializestatus]", kBoth},
    {"  info c<c> p<p> [status|model|serial|capacity|smart|firmware]", kBoth},
    {"  info c<c> diag", kBoth},
    {"  c - the controller id", kOld},
    {"  u - the unit id", kOld},
    {"  p - the port id", kOld},
    {"  - If u is specified, item can be one of the following:", kOld},
    {"    status, rebuildstatus, verifystatus, initializestatus", kOld},
    {"  - If p is specified, item can be one of the following: ", kOld},
    {"    status, model, serial, capacity, smart", kOld},
    {"  - If neither u or p is specified, item can be one of the following", kOld},
    {"    driver, model, firmware, bios, monitor, serial, pcb, pchip, achip,", kOld},
    {"    numports, numunits, numdrives, unitstatus, drivestatus", kOld},
    {"", kOld},
    {"", kBoth},
}};

// Two empty lines in a row are intended: the first belongs to the old-style introduction, the
// second opens the usage in both styles. New style gives 4 lines, old style 7.
const HelpGroup kAlarms = {{
    {"", kOld},
    {"  This command will display alarms for each controller", kOld},
    {"", kOld},
    {"", kBoth},
    {"  alarms", kBoth},
    {"  alarms c<c> [c<c> ...]", kBoth},
    {"", kBoth},
}};

// The introduction and the notes are old-style only, so the new style prints 7 lines of the 16.
// The closing empty line is tagged for both styles and ends the text in each.
const HelpGroup kSet = {{
    {"", kOld},
    {"  This command will adjust and display certain settings on the controllers", kOld},
    {"", kOld},
    {"", kBoth},
    {"  set rebuild c<c> <1..5> ", kBoth},
    {"  set cache c<c> u<u> on|off", kBoth},
    {"  set verify  c<c> <1..5>                (Note: R300 series)", kBoth},
    {"  set autoverify c<c> u<u> on|off        (Note: R300 series)", kBoth},
    {"  set overwriteECC c<c> u<u> on|off      (Note: R300 series)", kBoth},
    {"  c - the controller id", kOld},
    {"  u - the unit id", kOld},
    {"  - If set is called without a sub-command and only a specified", kOld},
    {"    controller, it will display all the settings for that controller.", kOld},
    {"  - The rebuild and verify sub-commands apply to R300 controllers only while", kOld},
    {"  - The autoverify and overwriteECC sub-commands apply to R300 controllers only.", kOld},
    {"", kBoth},
}};

// Opens the maint page and has no closing empty line, so the sub-command lines follow directly
// under the word maint.
const HelpGroup kMaintHeader = {{
    {"", kOld},
    {"  This command will perform certain maintenance functions on the controllers", kOld},
    {"", kOld},
    {"", kBoth},
    {"maint             ", kBoth},
}};

const HelpGroup kMaintRescan = {{
    {"  rescan [c<c> ...] [noscan] NOTE: Does not import non-JBOD on R100/R200 models.", kBoth},
}};

// The unit form takes noscan and the port form does not, which agrees with the note on noscan in
// kMaintNotes; change the two together.
const HelpGroup kMaintRemove = {{
    {"  remove c<c> u<u> [noscan] ", kBoth},
    {"  remove c<c> p<p>  ", kBoth},
}};

const HelpGroup kMaintDeleteUnit = {{
    {"  deleteunit c<c> u<u> [noscan] ", kBoth},
}};

// The first two literals have no comma between them and join into one printed line. A comma there
// would not fit the text and tag of a line. The group is also printed alone, with the same
// expected text in both styles, so an old-style line added here would break that use.
const HelpGroup kMaintCreateUnit = {{
    {"  createunit c<c> r<RaidType> p<p:-p..> [k<stripe>] [noscan] [nocache] "
     "[g<3|4|5|6|7|8|9|10|11|12>] [autoverify] [ignoreECC]", kBoth},
    {"        RaidType = { raid0, raid1, raid5, raid10, raid50, single, spare } ", kBoth},
}};

// The ignoreECC option belongs to the form that names a disk; pause and resume take only the
// controller and the unit.
const HelpGroup kMaintRebuild = {{
    {"  rebuild c<c> u<u> p<p:-p...> [ignoreECC] ", kBoth},
    {"  rebuild c<c> u<u> pause  (R100/R200 only)", kBoth},
    {"  rebuild c<c> u<u> resume  (R100/R200 only)", kBoth},
}};

const HelpGroup kMaintFlush = {{
    {"  flush c<c> [u<u>] ", kBoth},
}};

const HelpGroup kMaintVerify = {{
    {"  verify c<c> u<u> [stop]", kBoth},
}};

const HelpGroup kMaintMediascan = {{
    {"  mediascan c<c> start|stop (R100/R200 only)", kBoth},
}};

const HelpGroup kMaintCommit = {{
    {"  commit c<c>             (Windows only) (Also known as shutdown)", kBoth},
}};

// In the new style this group shrinks to its last line, the empty line that closes the maint page.
// In the old style it prints all 23 lines. Removing that last line would leave the new-style page
// without its closing line.
const HelpGroup kMaintNotes = {{
    {"", kOld},
    {"  c - the controller id", kOld},
    {"  u - the unit id", kOld},
    {"  p - the port id, use '-' to specify a range, eg 1:4-7", kOld},
    {"  - For createunit, RAID50 & 'single disk' are not valid for R100/R200 series models.", kOld},
    {"  - For createunit, the k argument (stripe) is only valid for the following:", kOld},
    {"    raid0, raid10, raid5, and raid50", kOld},
    {"    raid0, raid10, and raid5", kOld},
    {"    Valid values for the k argument (stripe) are the following (in KB):", kOld},
    {"    64, 128, 256, 512, 1024. *NOTE* RAID5 on R100/R200 series models, can only be 64.", kOld},
    {"    R300 currently only supports 16, 64, 256.", kOld},
    {"    64, 128, 256, 512, 1024.  *NOTE* RAID5 can only be 64.", kOld},
    {"    k64 is default stripe size if not specified.", kOld},
    {"  - If no unit is specified for flush, it will flush the cache on all units", kOld},
    {"  - For remove if p is specified, it will remove a drive from the controller,", kOld},
    {"    if u is specified, it will remove a unit, and all the drives that make up", kOld},
    {"    the unit, from the controller", kOld},
    {"  - The \"noscan\" option for createunit, deleteunit and remove prevents CLI from", kOld},
    {"    notifying the operating system of the unit change.  *NOTE* for remove, if a", kOld},
    {"    port p is specified, \"noscan\" cannot be used.", kOld},
    {"  - For createunit (RAID 50 only), the g option specifies number of disks per group.", kOld},
    {"", kOld},
    {"", kBoth},
}};

// The letters in the usage lines are explained only in the old-style notes. By those, add d0 h23
// t2 means Sunday, 11pm, duration 2. The selftest form of add has no t, since it takes no
// duration. New style prints 14 lines, old style 28.
const HelpGroup kSched = {{
    {"", kOld},
    {"  This command will set the schedule on the controllers", kOld},
    {"", kOld},
    {"", kBoth},
    {"  sched rebuild c<c> ", kBoth},
    {"  sched rebuild c<c> add d<d> h<h> t<t> ", kBoth},
    {"  sched rebuild c<c> remove <n> ", kBoth},
    {"  sched rebuild c<c> enable|disable", kBoth},
    {"  sched verify c<c> ", kBoth},
    {"  sched verify c<c> add d<d> h<h> t<t> ", kBoth},
    {"  sched verify c<c> remove <n> ", kBoth},
    {"  sched verify c<c> enable|disable", kBoth},
    {"  sched selftest c<c>", kBoth},
    {"  sched selftest c<c> add d<d> h<h> ", kBoth},
    {"  sched selftest c<c> remove <n> ", kBoth},
    {"  sched selftest c<c> enable|disable [s<s>]", kBoth},
    {"  c - the controller id", kOld},
    {"  d - the day of the schedule (0=Sunday - 6=Saturday)", kOld},
    {"  h - the hour of the schedule (0=12am - 23=11pm)", kOld},
    {"  t - the duration of the schedule (1 - 24)", kOld},
    {"  n - the schedule slot you want to remove (1 - 7)", kOld},
    {"  s - the selftest task you wish to enable or disable (see list below)", kOld},
    {"      0 - Upgrade UDMA mode", kOld},
    {"      1 - Check S.M.A.R.T. threshholds", kOld},
    {"  - If nothing is specified after the controller number, then either the", kOld},
    {"    rebuild, verify or selftest schedule will be displayed", kOld},
    {"", kOld},
    {"", kBoth},
}};

// The synonyms q and exit lead to this same group, so its text must hold for all three words.
const HelpGroup kQuit = {{
    {"", kOld},
    {"  This command quits the CLI", kOld},
    {"", kOld},
    {"", kBoth},
    {"  quit", kBoth},
    {"    Synonyms: q exit", kBoth},
    {"", kBoth},
}};

// The only word listed is "maint", so "all" is not an answer here as it is on the path pages. The
// steps fix the order of the output: new style gives 16 lines, old style 41, the 25 extra coming
// from the header (3) and the notes (22). The trailing flag is false because kMaintNotes already
// ends with an empty line.
const HelpPage kMaintPage = {
    {
        {"maint",
         {Print(kMaintHeader), Print(kMaintRescan), Print(kMaintRemove),
          Print(kMaintDeleteUnit), Print(kMaintCreateUnit), Print(kMaintRebuild),
          Print(kMaintFlush), Print(kMaintVerify), Print(kMaintMediascan),
          Print(kMaintCommit), Print(kMaintNotes)}},
    },
    false,
};

}  // namespace help_data
