/*
 * Drives path resolution, focus handling and the executor's refusals on an emulated host that has
 * no controllers. With the registry empty, a controller lookup fails with 3 and an enclosure
 * lookup with 112, so the number in a message shows how far a path or line got before it was
 * refused. The fixture gives the host a dotted name, builds a shell and a registry for each test,
 * and turns a KQ_Exception into text, where an empty text means success.
 */
#include <memory>
#include <sstream>
#include <string>

#include "controllers/controller_mgr.h"
#include "core/kq_exception.h"
#include "shell/shell.h"
#include "shell/shell_test_fixture.h"

namespace {

// The message text of a failure, without the newline getMessage adds.
std::string textOf(const KQ_Exception& caught) {
  KQ_Exception copy(caught);
  // Needs a message of at least one character, since substr(1) throws on an empty string.
  return copy.getMessage().substr(1);
}

std::string error(int number, const char* text) {
  // Numbers are padded to three digits, so 2 becomes 002; the buffer has room for seven digits and
  // the terminator.
  char code[8];
  std::snprintf(code, sizeof code, "%03d", number);
  return std::string("Error: (CLI:") + code + ") " + text;
}

class ShellPathsTest : public ShellTest {
 protected:
  void SetUp() override {
    // The base sets world_ afresh, host name included, so the dotted name has to follow it. The
    // shell reads the name while it is built, so makeShell has to come after both.
    ShellTest::SetUp();
    world_.system.hostname = "myhost.example.net";
    makeShell();
    registry_.reset(new ControllerMgr());
  }
  void TearDown() override {
    // The registry goes first, while the base still has the shell and the emulated host in place.
    registry_.reset();
    ShellTest::TearDown();
  }
  // The failure text of resolving the path, or "" when it resolved.
  std::string resolveError(const std::string& path) {
    try {
      shell_->resolvePath(registry_.get(), path);
    } catch (const KQ_Exception& caught) {
      return textOf(caught);
    }
    return "";
  }
  // Runs one line as the executor gets it; the failure text or "".
  std::string runLine(const std::string& text) {
    std::istringstream line(text);
    try {
      // Only a failure is reported; the number that executeLine returns is dropped.
      shell_->executeLine(line);
    } catch (const KQ_Exception& caught) {
      return textOf(caught);
    }
    return "";
  }

  // Handed to resolvePath only; executeLine is not given it.
  std::unique_ptr<ControllerMgr> registry_;
};

// The short and the whole host name both match in any letter case, and a trailing slash adds no
// component. The result is compared by address, so the path must name this very shell.
TEST_F(ShellPathsTest, HostFormNamesTheShell) {
  for (const char* path : {"//myhost", "//myhost/", "//MYHOST", "//myhost.example.net",
                           "//MyHost.Example.Net/"}) {
    EXPECT_EQ(shell_.get(), shell_->resolvePath(registry_.get(), path)) << path;
  }
}

// Error 2 for /c9/u0/x shows that the surplus component was noticed before c9 was looked up; a
// lookup made first would have given 3.
TEST_F(ShellPathsTest, SyntaxIsTestedBeforeLookups) {
  const std::string none = error(43, "Invalid shell command syntax.");
  const std::string syntax = error(2, "Syntax Error.");
  const std::string host = error(54, "Remote services are not supported with this software.");
  const std::string controller = error(3, "Specified controller does not exist.");
  const std::string enclosure = error(112, "Specified enclosure does not exist.");
  const struct {
    const char* path;
    // Refers to one of the strings above, which must outlive the table.
    const std::string& message;
  } cases[] = {
      {"/", none},               {"//", none},
      {"///", none},             {"//otherhost/c0", host},
      {"//c0", host},            {"///c0", host},
      {"/C0", syntax},           {"/x", syntax},
      {"/c9/x", syntax},         {"/c9/u0/x", syntax},
      {"/c9/phy1/x", syntax},    {"/c9/p1/x", syntax},
      {"/c9/e0/xyz", syntax},    {"/c9/e0/fan0/x", syntax},
      {"/e0/slt3", syntax},      {"/e0/xyz", syntax},
      {"/e0/fan0/x", syntax},    {"/c0", controller},
      {"/c00", controller},      {"/c9/u0", controller},
      {"/c0//u1/", controller},  {"/c9/e0/slot1", controller},
      {"/c9/bbu/u1", controller}, {"//myhost/c12/e10/slot3", controller},
      {"/e0", enclosure},        {"/e9/fan0", enclosure},
      {"/e9/mytemp2", enclosure}, {"/e1/pwrs0", enclosure},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.message, resolveError(c.path)) << c.path;
  }
}

// applyFocus changes the line in place. Lines that begin with a slash stay as they are, and a
// leading ./ gives way to the focus and a slash. The other lines here get the focus and a blank in
// front, so the .. in ../u2 is still there afterwards.
TEST_F(ShellPathsTest, RelativeLinesTakeTheFocus) {
  const struct {
    const char* line;
    const char* completed;
  } cases[] = {
      {"show", "//myhost show"},
      {"./c0 show", "//myhost/c0 show"},
      {"/c1 show", "/c1 show"},
      {"//myhost show", "//myhost show"},
      {"../u2 show", "//myhost ../u2 show"},
  };
  for (const auto& c : cases) {
    std::string line = c.line;
    shell_->applyFocus(line);
    EXPECT_EQ(c.completed, line) << c.line;
  }
}

TEST_F(ShellPathsTest, OldInputStyleCompletesNothing) {
  // The style is kept in the shell, so the variable is set first and a new shell is built. The
  // fixture clears the variable again after the test.
  setenv("KQ_CLI_INPUT_STYLE", "Old", 1);
  makeShell();
  std::string line = "show";
  shell_->applyFocus(line);
  EXPECT_EQ("show", line);
  // The style is tested before the controller: there is no c0, yet the error is 55 and not 3.
  EXPECT_EQ(error(55, "Invalid feature, only available with KQ_CLI_INPUT_STYLE=new"),
            runLine("focus /c0"));
  EXPECT_EQ("//myhost", shell_->focusPath());
}

// One shell serves the whole table, so the focus is checked after each line. /x is refused by its
// letter with 44, while /cx passes for a controller and gets as far as the lookup. //MYHOST is
// refused here, although resolvePath accepts the host in any letter case.
TEST_F(ShellPathsTest, FocusRefusalsLeaveTheFocus) {
  const struct {
    const char* line;
    int number;
    const char* text;
  } cases[] = {
      {"focus", 42, "Invalid shell command URI specified."},
      {"focus /c0 u1", 42, "Invalid shell command URI specified."},
      {"focus //", 44, "Invalid shell command value."},
      {"focus /u1", 44, "Invalid shell command value."},
      {"focus /x", 44, "Invalid shell command value."},
      {"focus /cx", 3, "Specified controller does not exist."},
      {"focus .", 2, "Syntax Error."},
      {"focus ./u1", 2, "Syntax Error."},
      {"focus //otherhost/c0", 54,
       "Remote services are not supported with this software."},
      {"focus //MYHOST", 54,
       "Remote services are not supported with this software."},
      {"cf c0", 3, "Specified controller does not exist."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(error(c.number, c.text), runLine(c.line)) << c.line;
    EXPECT_EQ("//myhost", shell_->focusPath()) << c.line;
  }
}

// The steps build on one another, each starting from the focus the last one left. The first ..
// removes the trailing slash and the second finds nothing above the host. A single / keeps the
// host in the form last typed, here the whole name.
TEST_F(ShellPathsTest, FocusMovesWithoutResolving) {
  const struct {
    const char* line;
    const char* focus;
  } steps[] = {
      {"focus //myhost/", "//myhost/"},
      {"focus ..", "//myhost"},
      {"focus ..", "//myhost"},
      {"cf //myhost.example.net", "//myhost.example.net"},
      {"focus /", "//myhost.example.net"},
  };
  for (const auto& s : steps) {
    EXPECT_EQ("", runLine(s.line)) << s.line;
    EXPECT_EQ(s.focus, shell_->focusPath()) << s.line;
    EXPECT_EQ(std::string(s.focus) + "> ", shell_->promptText());
  }
}

// Verbs answer a bad argument with their own numbers: rescan x gives 89, info x gives 12. In info
// cz the leading c is enough to pass for a controller, so the line fails in the lookup with 3.
TEST_F(ShellPathsTest, HostVerbs) {
  const struct {
    const char* line;
    int number;
    const char* text;
  } refusals[] = {
      {"//myhost", 43, "Invalid shell command syntax."},
      {"//myhost shutdown", 41, "Invalid shell command."},
      {"c0 show", 41, "Invalid shell command."},
      {"#note", 41, "Invalid shell command."},
      {"show bogus", 41, "Invalid shell command."},
      {"flush c0", 91, "Invalid flush command."},
      {"commit x", 93, "Invalid commit command."},
      {"rescan x", 89, "Invalid rescan command."},
      {"rescan noscan x", 89, "Invalid rescan command."},
      {"update", 92, "Invalid update command."},
      {"update force", 92, "Invalid update command."},
      {"info x", 12, "Invalid argument to the info command."},
      {"info cz", 3, "Specified controller does not exist."},
      {"maint", 16, "Invalid argument to the maint command."},
      {"maint flush c0", 3, "Specified controller does not exist."},
      {"sched bogus c0", 17, "Invalid argument to the sched command."},
      {"alarms c0 x", 15, "Invalid argument to the alarms command."},
  };
  for (const auto& c : refusals) {
    EXPECT_EQ(error(c.number, c.text), runLine(c.line)) << c.line;
  }
  // Checked once after the loop, as the capture would still hold anything a refused line had
  // printed.
  EXPECT_EQ("", out());
}

// The words are handled from left to right, so ver has printed both its lines before x is refused,
// and that output stays.
TEST_F(ShellPathsTest, ShowWordsRunInOrder) {
  EXPECT_EQ(error(41, "Invalid shell command."), runLine("show ver x"));
  EXPECT_EQ("CLI Version = 2.00.07.009\nAPI Version = 2.04.00.009\n", out());
}

// Finding no controller is no failure for show: the line succeeds and the notice goes to standard
// output.
TEST_F(ShellPathsTest, EmptyRegistry) {
  EXPECT_EQ("", runLine("show"));
  EXPECT_EQ("\nNo controller found.\n"
            "Make sure appropriate OXIN/Dravo device driver(s) are loaded.\n\n",
            out());
}

// The same line can fail differently in the two styles: rescan x gives 16 here but 89 in the new
// style. A bare remove fails in the controller lookup, not for its missing argument.
TEST_F(ShellPathsTest, OldSyntaxPlainVerbs) {
  setenv("KQ_CLI_INPUT_STYLE", "OLD", 1);
  makeShell();
  const struct {
    const char* line;
    int number;
    const char* text;
  } cases[] = {
      {"bogus", 41, "Invalid shell command."},
      {"#note", 41, "Invalid shell command."},
      {"remove", 3, "Specified controller does not exist."},
      {"verify c0", 3, "Specified controller does not exist."},
      {"flush c0 ?", 91, "Invalid flush command."},
      {"commit x ?", 93, "Invalid commit command."},
      {"rescan x", 16, "Invalid argument to the maint command."},
      {"update", 92, "Invalid update command."},
      {"/c0 show", 3, "Specified controller does not exist."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(error(c.number, c.text), runLine(c.line)) << c.line;
  }
  EXPECT_EQ("", out());
  // Without controllers both verbs succeed and print newlines only. The capture adds up over both
  // calls, so the three newlines are their sum.
  EXPECT_EQ("", runLine("flush"));
  EXPECT_EQ("", runLine("rescan"));
  EXPECT_EQ("\n\n\n", out());
}

}  // namespace
