/*
 * Checks what a Shell takes from its surroundings when it is built, namely the environment
 * variables and the host name, and how executeLine answers the words it handles itself. The tests
 * change the emulated world or the environment first and call makeShell afterwards, since a shell
 * that already exists would keep its earlier settings.
 */
#include "shell/shell.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

#include "core/kq_exception.h"
#include "shell/operation_log.h"
#include "shell/shell_test_fixture.h"

// The fixture has cleared the three variables, so these are the built-in values.
TEST_F(ShellTest, DefaultsWithoutEnvironment) {
  Shell& shell = makeShell();
  EXPECT_TRUE(Shell::isNewOutputStyle());
  EXPECT_TRUE(Shell::isNewInputStyle());
  EXPECT_FALSE(Shell::isInteractive());
  EXPECT_TRUE(shell.isLoggingOn());
  EXPECT_NE(nullptr, Shell::getHelp());
  EXPECT_EQ("/var/log/kq_mgmt.log", Shell::logFilePath());
  ASSERT_NE(nullptr, OperationLog::instance());
  EXPECT_TRUE(OperationLog::instance()->isEnabled());
  EXPECT_EQ("/var/log/kq_mgmt.log", OperationLog::instance()->getFilePath());
  EXPECT_TRUE(shell.setInteractive(true));
  EXPECT_TRUE(Shell::isInteractive());
}

// Of these values only old, in any letter case, turns a style off, and only off silences the log.
// An old with a trailing blank does not match, and 0, no and an empty value leave the setting on.
TEST_F(ShellTest, StyleAndLogVariables) {
  struct Case {
    const char* value;
    bool on;
  } cases[] = {
      {"old", false}, {"OLD", false}, {"oLd", false}, {"0", true},
      {"no", true},   {"", true},     {"old ", true}, {"new", true},
  };
  for (const Case& c : cases) {
    // Both variables get the same value, so one flag per case serves for output and input style.
    setenv("KQ_CLI_STYLE", c.value, 1);
    setenv("KQ_CLI_INPUT_STYLE", c.value, 1);
    makeShell();
    EXPECT_EQ(c.on, Shell::isNewOutputStyle()) << "[" << c.value << "]";
    EXPECT_EQ(c.on, Shell::isNewInputStyle()) << "[" << c.value << "]";
  }
  struct LogCase {
    const char* value;
    bool on;
  } logCases[] = {{"OFF", false}, {"Off", false}, {"0", true}, {"", true}};
  for (const LogCase& c : logCases) {
    setenv("KQ_CLI_LOG", c.value, 1);
    Shell& shell = makeShell();
    EXPECT_EQ(c.on, shell.isLoggingOn()) << c.value;
    // The log exists also when it writes nothing.
    ASSERT_NE(nullptr, OperationLog::instance());
    EXPECT_EQ(c.on, OperationLog::instance()->isEnabled()) << c.value;
  }
}

// Prompt and focus use the name up to the first dot, while hostName(false) gives all of it. An
// empty name, or one with a blank or tab before the first dot, is replaced by localhost.
TEST_F(ShellTest, HostNameFocusAndPrompt) {
  struct Case {
    const char* host;
    const char* whole;
    const char* prompt;
  } cases[] = {
      {"myhost", "myhost", "//myhost> "},
      {"kqhost.example.lan", "kqhost.example.lan", "//kqhost> "},
      {"", "localhost", "//localhost> "},
      {"my host", "localhost", "//localhost> "},
      {"my\thost.lan", "localhost", "//localhost> "},
      // A blank after the first dot does not count.
      {"a.b c", "a.b c", "//a> "},
  };
  for (const Case& c : cases) {
    world_.system.hostname = c.host;
    Shell& shell = makeShell();
    EXPECT_EQ(c.whole, shell.hostName(false)) << c.host;
    EXPECT_EQ(c.prompt, shell.promptText()) << c.host;
    // Cuts the closing "> " off the prompt, which leaves the focus.
    EXPECT_EQ(std::string(c.prompt, std::strlen(c.prompt) - 2),
              shell.focusPath());
  }
}

// The host name is read during construction, so makeShell throws before it reaches setInstance.
TEST_F(ShellTest, HostNameFailureIsTheSystemText) {
  world_.faults.hostname_errno = EPERM;
  try {
    makeShell();
    FAIL() << "no error";
  } catch (const KQ_Exception& caught) {
    KQ_Exception error(caught);
    EXPECT_EQ(std::string("\n") + std::strerror(EPERM), error.getMessage());
  }
}

TEST_F(ShellTest, OsVersionText) {
  EXPECT_EQ("Linux 2.6.18-emulated", Shell::osVersionText());  // the emulator's release
  // No new shell is needed, as the static function asks the platform on each call.
  world_.faults.uname_fails = true;
  EXPECT_EQ("Linux ", Shell::osVersionText());
}

// The leaving words give 0, also with another word behind them, and the other lines give 1. A #
// followed by a blank starts a comment, whereas #note is refused as an unknown command in
// ShellPathsTest.
TEST_F(ShellTest, ExecuteLineHandlesItsOwnWords) {
  Shell& shell = makeShell();
  struct Case {
    const char* line;
    int result;
  } cases[] = {
      {"", 1},          {"# a comment", 1}, {"#", 1},
      {"quit", 0},      {"exit", 0},        {"q", 0},
      {"quit now", 0},  {"help", 1},        {"?", 1},
  };
  for (const Case& c : cases) {
    std::istringstream line(c.line);
    EXPECT_EQ(c.result, shell.executeLine(line)) << c.line;
  }
  EXPECT_EQ("", err());
}
