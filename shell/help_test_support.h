// Test helpers for the help pages: the output style and captured output.
#ifndef KQ_SHELL_HELP_TEST_SUPPORT_H_
#define KQ_SHELL_HELP_TEST_SUPPORT_H_

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include "core/kq_exception.h"
#include "shell/help.h"

/// Sets KQ_CLI_STYLE (or unsets it for nullptr) and restores it afterwards.
class ScopedStyle {
 public:
  explicit ScopedStyle(const char* value) {
    const char* old = std::getenv("KQ_CLI_STYLE");
    if (old != nullptr) saved_ = old;
    if (value == nullptr) {
      unsetenv("KQ_CLI_STYLE");
    } else {
      setenv("KQ_CLI_STYLE", value, 1);
    }
  }
  ~ScopedStyle() {
    if (saved_) {
      setenv("KQ_CLI_STYLE", saved_->c_str(), 1);
    } else {
      unsetenv("KQ_CLI_STYLE");
    }
  }

 private:
  std::optional<std::string> saved_;
};

/// What one call printed, and the text of the error it threw, if any.
struct HelpRun {
  std::string out;
  std::string error;
};

/// Runs `call` on a Help built under the given style, capturing standard output.
inline HelpRun RunHelp(const char* style, const std::function<void(const Help&)>& call) {
  ScopedStyle scoped(style);
  Help help;
  HelpRun run;
  testing::internal::CaptureStdout();
  try {
    call(help);
  } catch (KQ_Exception& e) {
    run.error = e.getMessage();
  }
  run.out = testing::internal::GetCapturedStdout();
  return run;
}

/// Runs the help command on `line` with the given overview variant.
inline HelpRun RunHelpLine(const char* style, const std::string& line,
                           const std::string& variant = "all") {
  return RunHelp(style, [&](const Help& help) {
    std::istringstream rest(line);
    help.help(rest, variant);
  });
}

/// The error line of message 13, as getMessage returns it.
inline const char kHelpError[] = "\nError: (CLI:013) Invalid argument to the help command.";

#endif  // KQ_SHELL_HELP_TEST_SUPPORT_H_
