// Every help page compared whole with its text, in both output styles. The
// texts are those the end-to-end cases expect of the program.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "shell/help.h"
#include "shell/help_test_support.h"

namespace {

// Pages that no command reaches yet, so no end-to-end case holds them.
const char kAlarm[] = R"golden(
  //host/ex/almx show                                           


  //host/ex/almx set duration=n level=[info] volume=[medium]    

)golden";

// The newline right after the opening delimiter is part of the string and stands for the leading
// empty line. The spaces after the usage text count too, so an editor that trims line ends would
// break the comparison. This is also exactly the second half of kAlarm.
const char kAlarmSet[] = R"golden(
  //host/ex/almx set duration=n level=[info] volume=[medium]    

)golden";

// Three blocks in the order show, lock, unlock, each with an empty line before and after it. That
// is why two empty lines separate neighbours.
const char kDoor[] = R"golden(
  //host/ex/edrx show                                           


  //host/ex/edrx lock                                           


  //host/ex/edrx unlock                                         

)golden";

// The last block of kDoor on its own, which shows that asking for one word prints the same block
// as "all" does.
const char kDoorUnlock[] = R"golden(
  //host/ex/edrx unlock                                         

)golden";

// Holds only pointers to literals, so the table below costs no file access or allocation before
// the tests run.
struct LineCase {
  const char* line;     // what follows the word help
  const char* variant;  // overview variant
  // This is the name of a case, not its text; CaseOut turns it into the text to compare with.
  const char* expected;     // the case holding the page, new output style
  const char* expectedOld;  // null: the same in the old style
};

// Rows that share a case name pin down synonyms: remove and export, commit and shutdown, quit with
// q and exit, and a bare path with its "all". A second name appears just for the verb-first pages
// info, alarms, set, maint, sched and quit, whose tables hold old-style lines. A new synonym needs
// its own row that points at the existing case.
const LineCase kLineCases[] = {
    {"", "all", "help_dispatch/overview_one_shot", nullptr},
    {"info", "all", "help_pages/info", "help_pages/info_old_style"},
    {"alarms", "all", "help_pages/alarms", "help_pages/alarms_old_style"},
    {"set", "all", "help_pages/set", "help_pages/set_old_style"},
    {"maint", "all", "help_pages/maint", "help_pages/maint_old_style"},
    {"sched", "all", "help_pages/sched", "help_pages/sched_old_style"},
    {"quit", "all", "help_pages/quit", "help_pages/quit_old_style"},
    {"q", "all", "help_pages/quit", "help_pages/quit_old_style"},
    {"exit", "all", "help_pages/quit", "help_pages/quit_old_style"},
    {"/cx", "all", "help_pages/controller", nullptr},
    {"/cx all", "all", "help_pages/controller", nullptr},
    {"/cx show", "all", "help_pages/controller_show", nullptr},
    {"/cx set", "all", "help_pages/controller_set", nullptr},
    {"/cx remove", "all", "help_pages/controller_remove", nullptr},
    {"/cx export", "all", "help_pages/controller_remove", nullptr},
    {"/cx deleteunit", "all", "help_pages/controller_deleteunit", nullptr},
    {"/cx createunit", "all", "help_pages/controller_createunit", nullptr},
    {"/cx flush", "all", "help_pages/controller_flush", nullptr},
    {"/cx commit", "all", "help_pages/controller_commit", nullptr},
    {"/cx shutdown", "all", "help_pages/controller_commit", nullptr},
    {"/cx start", "all", "help_pages/controller_start", nullptr},
    {"/cx stop", "all", "help_pages/controller_stop", nullptr},
    {"/cx rescan", "all", "help_pages/controller_rescan", nullptr},
    {"/cx add", "all", "help_pages/controller_add", nullptr},
    {"/cx del", "all", "help_pages/controller_del", nullptr},
    {"/cx update", "all", "help_pages/controller_update", nullptr},
    {"/cx/bbu", "all", "help_pages/bbu", nullptr},
    {"/cx/bbu show", "all", "help_pages/bbu_show", nullptr},
    {"/cx/bbu installbat", "all", "help_pages/bbu_installbat", nullptr},
    {"/cx/ux", "all", "help_pages/unit", nullptr},
    {"/cx/ux start", "all", "help_pages/unit_start", nullptr},
    {"/cx/ux stop", "all", "help_pages/unit_stop", nullptr},
    {"/cx/ux migrate", "all", "help_pages/unit_migrate", nullptr},
    {"/cx/px", "all", "help_pages/port", nullptr},
    {"/cx/phyx", "all", "help_pages/phy", nullptr},
    {"/ex/phyx", "all", "help_pages/phy", nullptr},
    {"show", "all", "help_pages/host_show", nullptr},
    {"flush", "all", "help_pages/host_flush", nullptr},
    {"update", "all", "help_pages/host_update", nullptr},
    {"rescan", "all", "help_pages/host_rescan", nullptr},
    {"commit", "all", "help_pages/host_commit", nullptr},
    {"focus", "all", "help_pages/host_focus", nullptr},
    {"/ex", "all", "help_pages/host_enclosure", nullptr},
    {"/cx/ex", "all", "help_pages/controller_enclosure", nullptr},
    {"/ex/slotx", "all", "help_pages/host_slot", nullptr},
    {"/cx/ex/slotx", "all", "help_pages/slot", nullptr},
    {"/cx/ex/fanx", "all", "help_pages/fan", nullptr},
    {"/ex/fanx", "all", "help_pages/host_fan", nullptr},
    {"/cx/ex/tempx", "all", "help_pages/temp", nullptr},
    {"/cx/ex/tempx set", "all", "help_pages/temp_set", nullptr},
    {"/ex/tempx", "all", "help_pages/host_temp", nullptr},
    {"/cx/ex/pwrsx", "all", "help_pages/power_supply", nullptr},
    {"/cx/ex/pwrsx set", "all", "help_pages/power_supply_set", nullptr},
};

// Runs each row twice, once per style, and compares the complete output, so a stray space or empty
// line fails. EXPECT is used throughout, so one wrong page does not hide the results of the rows
// after it.
TEST(HelpPagesTest, HelpCommandPrintsEveryPageWholeInBothStyles) {
  for (const LineCase& c : kLineCases) {
    // Rows share the assertions below, so the trace is what tells which topic and variant failed.
    SCOPED_TRACE(std::string("help ") + c.line + " (" + c.variant + ")");
    const std::string expected = CaseOut(c.expected);
    // A null style selects the new output; "OLD" further down selects the old one.
    HelpRun fresh = RunHelpLine(nullptr, c.line, c.variant);
    EXPECT_EQ(fresh.error, "");
    EXPECT_EQ(fresh.out, expected);
    HelpRun old = RunHelpLine("OLD", c.line, c.variant);
    EXPECT_EQ(old.error, "");
    // The null test has to come before CaseOut, since a null name means there is no second case to
    // load.
    EXPECT_EQ(old.out, c.expectedOld != nullptr ? CaseOut(c.expectedOld) : expected);
  }
}

// The focus variant is the host path's page, which the shell closes with
// its empty line.
TEST(HelpPagesTest, OverviewFocusVariantListsTheFocusCommand) {
  // One text serves both styles, because the focus line is chosen by the variant and the overview
  // has no old-style lines.
  const std::string expected = CasePage("help_dispatch/host_path_help_lists_focus_one_shot");
  // The cast is needed to compile: the element type of the braced list is deduced, and a bare
  // nullptr has a different type from the string literal. With it both elements are const char*.
  for (const char* style : {static_cast<const char*>(nullptr), "OLD"}) {
    HelpRun run = RunHelpLine(style, "", "focus");
    EXPECT_EQ(run.error, "");
    EXPECT_EQ(run.out, expected);
  }
}

// Unlike LineCase, this holds the expected text itself, which lets literals such as kAlarm stand
// beside texts loaded from cases.
struct CallCase {
  const char* name;
  // Receives a const Help, so a row can call only const methods.
  std::function<void(const Help&)> call;
  std::string expected;
  std::string expectedOld;  // empty: the same in the old style
};

// Pages and groups that only the objects and old-syntax handlers ask for.
TEST(HelpPagesTest, ObjectsReachTheirOwnPagesAndGroups) {
  // Built inside the test, so the cases are loaded while it runs and not during static
  // initialization. Several rows name a case that kLineCases uses as well, for example
  // help_pages/host_show; the direct call and the help command are thereby held to the same text.
  const CallCase cases[] = {
      {"alarm all", [](const Help& h) { h.helpAlarm("all"); }, kAlarm, ""},
      {"alarm set", [](const Help& h) { h.helpAlarm("set"); }, kAlarmSet, ""},
      {"door all", [](const Help& h) { h.helpDoor("all"); }, kDoor, ""},
      {"door unlock", [](const Help& h) { h.helpDoor("unlock"); }, kDoorUnlock, ""},
      {"port show pmstat", [](const Help& h) { h.helpPortShow("pmstat"); },
       CasePage("help_pages/port_show_pmstat_help"), ""},
      {"port set pmstat", [](const Help& h) { h.helpPortSet("pmstat"); },
       CasePage("help_pages/port_set_pmstat_help"), ""},
      {"unit flush", [](const Help& h) { h.printUnitFlush(); },
       CasePage("unit_tasks/flush_help_prints_the_page"), ""},
      {"controller show", [](const Help& h) { h.helpControllerShow("all"); },
       CaseOut("help_pages/controller_show"), ""},
      {"host show", [](const Help& h) { h.helpHost("show"); }, CaseOut("help_pages/host_show"),
       ""},
      {"controller enclosure", [](const Help& h) { h.helpControllerEnclosure("all"); },
       CaseOut("help_pages/controller_enclosure"), ""},
      {"maint createunit", [](const Help& h) { h.printMaintCreateUnit(); },
       CasePage("unit_create_refusals/old_help"), ""},
      {"maint", [](const Help& h) { h.helpMaint("maint"); }, CaseOut("help_pages/maint"),
       CaseOut("help_pages/maint_old_style")},
      {"info", [](const Help& h) { h.printInfo(); }, CaseOut("help_pages/info"),
       CaseOut("help_pages/info_old_style")},
      {"set", [](const Help& h) { h.printSet(); }, CaseOut("help_pages/set"),
       CaseOut("help_pages/set_old_style")},
  };
  for (const CallCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The call is made on the help object directly, without going through a topic line, which is
    // how words such as pmstat and the unit flush group are reached.
    HelpRun fresh = RunHelp(nullptr, c.call);
    EXPECT_EQ(fresh.error, "");
    EXPECT_EQ(fresh.out, c.expected);
    HelpRun old = RunHelp("OLD", c.call);
    // An empty string means the same text as in the new style, so a row cannot use it to expect
    // empty old-style output.
    EXPECT_EQ(old.out, c.expectedOld.empty() ? c.expected : c.expectedOld);
  }
}

}  // namespace
