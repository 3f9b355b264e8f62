// Test helpers for the help pages: the output style and captured output.
#ifndef KQ_SHELL_HELP_TEST_SUPPORT_H_
#define KQ_SHELL_HELP_TEST_SUPPORT_H_

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/kq_exception.h"
#include "shell/help.h"
#include "tests/e2e/case_file.h"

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

/// The standard output that an end-to-end case expects, named
/// "file/case" (tests/e2e/cases/file.txt): the page texts are written once,
/// there, and these tests print the same pages in-process.
inline std::string CaseOut(const std::string& name) {
  static std::map<std::string, std::vector<E2eCase>> files;
  const size_t slash = name.find('/');
  const std::string file = name.substr(0, slash);
  const std::string caseName = name.substr(slash + 1);
  auto found = files.find(file);
  if (found == files.end()) {
    std::vector<E2eCase> cases;
    std::string err;
    if (!ParseCaseFile(KQ_SOURCE_DIR "/tests/e2e/cases/" + file + ".txt", &cases, &err)) {
      ADD_FAILURE() << err;
    }
    found = files.emplace(file, cases).first;
  }
  for (const E2eCase& c : found->second) {
    if (c.name == caseName) return c.stdout_text;
  }
  ADD_FAILURE() << "no end-to-end case " << name;
  return "(no case " + name + ")";
}

/// The same for a case whose command line printed a page: without the
/// empty line with which the shell closes a successful line.
inline std::string CasePage(const std::string& name) {
  std::string text = CaseOut(name);
  const bool closed = text.size() >= 2 && text.compare(text.size() - 2, 2, "\n\n") == 0;
  EXPECT_TRUE(closed) << name << " does not end in the closing empty line";
  if (closed) text.pop_back();
  return text;
}

/// The error line of message 13, as getMessage returns it.
inline const char kHelpError[] = "\nError: (CLI:013) Invalid argument to the help command.";

#endif  // KQ_SHELL_HELP_TEST_SUPPORT_H_
