#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "core/kq_exception.h"
#include "shell/shell.h"
#include "shell/shell_test_fixture.h"

namespace {

const char kPrompt[] = "//myhost> ";

std::string prompts(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += kPrompt;
  return text;
}

std::string messageOf(const KQ_Exception& caught) {
  KQ_Exception error(caught);
  return error.getMessage();
}

}  // namespace

class InteractiveTest : public ShellTest {
 protected:
  int run(const std::string& input) {
    Shell& shell = makeShell();
    shell.setInteractive(true);
    typeInput(input);
    return shell.runInteractive();
  }
};

TEST_F(InteractiveTest, QuitWordsEndTheLoopInAnyCase) {
  for (const char* word : {"quit", "QUIT", "Exit", "q", "  q  ", "quit now"}) {
    EXPECT_EQ(0, run(std::string(word) + "\n# never read\nbogus\n")) << word;
    EXPECT_EQ("", err()) << word;
  }
  EXPECT_EQ(prompts(6), out());
}

TEST_F(InteractiveTest, EmptyLinesAndCommentsThenEndOfInput) {
  EXPECT_EQ(0, run("   \t \n# a note\n"));
  // The last prompt stays without an end of line.
  EXPECT_EQ(prompts(3), out());
  EXPECT_EQ("", err());
}

TEST_F(InteractiveTest, AnErrorIsPrintedAndTheLoopGoesOn) {
  EXPECT_EQ(0, run("#note\n#note\nquit\n"));
  EXPECT_EQ(prompts(3), out());
  EXPECT_EQ(
      "\nError: (CLI:041) Invalid shell command.\n"
      "\nError: (CLI:041) Invalid shell command.\n",
      err());
}

TEST_F(InteractiveTest, LastLineWithoutEndOfLineIsExecuted) {
  EXPECT_EQ(0, run("#note"));
  EXPECT_EQ(prompts(1), out());
  EXPECT_EQ("\nError: (CLI:041) Invalid shell command.\n", err());
}

TEST_F(InteractiveTest, OverlongLineIsCutAndEndsTheLoop) {
  // 254 blanks are executed (as nothing); the rest of the line and the
  // next line are never read.
  EXPECT_EQ(0, run(std::string(254, ' ') + "#note\n#note\n"));
  EXPECT_EQ(prompts(1), out());
  EXPECT_EQ("", err());
}

TEST_F(InteractiveTest, LineOfExactlyTheLimitIsWhole) {
  std::string line = "#" + std::string(252, ' ') + "x";
  ASSERT_EQ(254u, line.size());
  EXPECT_EQ(0, run(line + "\n#note\n"));
  EXPECT_EQ(prompts(3), out());
  EXPECT_EQ("\nError: (CLI:041) Invalid shell command.\n", err());
}

TEST_F(InteractiveTest, OddBytesAreWordsLikeAnyOther) {
  const char bytes[] = "#\0x\n\xff\xfe\n";
  EXPECT_EQ(0, run(std::string(bytes, sizeof bytes - 1)));
  EXPECT_EQ(prompts(3), out());
  EXPECT_EQ(
      "\nError: (CLI:041) Invalid shell command.\n"
      "\nError: (CLI:041) Invalid shell command.\n",
      err());
}

TEST_F(InteractiveTest, WithoutTheInteractiveFlagErrorsGoToTheCaller) {
  Shell& shell = makeShell();
  typeInput("#note\n");
  try {
    shell.runInteractive();
    FAIL() << "no error";
  } catch (const KQ_Exception& caught) {
    EXPECT_EQ("\nError: (CLI:041) Invalid shell command.", messageOf(caught));
  }
  EXPECT_EQ("", err());
}

class CommandFileTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    char pattern[] = "/tmp/kq_cmdfile_XXXXXX";
    int fd = mkstemp(pattern);
    ASSERT_GE(fd, 0);
    close(fd);
    path_ = pattern;
  }
  void TearDown() override {
    std::remove(path_.c_str());
    ShellTest::TearDown();
  }
  int run(const std::string& content) {
    std::ofstream(path_, std::ios::binary) << content;
    return makeShell().runCommandFile(path_);
  }
  std::string path_;
};

TEST_F(CommandFileTest, EchoesEachNormalisedLine) {
  EXPECT_EQ(0, run("  #   one  \r\n\t\n# a = b c\n"));
  EXPECT_EQ(std::string(kPrompt) + "# one\n" + kPrompt + "\n" + kPrompt +
                "# a=b  c\n" + kPrompt + "\n",
            out());
}

TEST_F(CommandFileTest, LastLineWithoutEndOfLineGetsNoExtraTurn) {
  EXPECT_EQ(0, run("# one"));
  EXPECT_EQ(std::string(kPrompt) + "# one\n", out());
}

TEST_F(CommandFileTest, EmptyFileGetsOneEmptyTurn) {
  EXPECT_EQ(0, run(""));
  EXPECT_EQ(std::string(kPrompt) + "\n", out());
}

TEST_F(CommandFileTest, QuitEndsTheFile) {
  EXPECT_EQ(0, run("# one\nquit\n#never\n"));
  EXPECT_EQ(std::string(kPrompt) + "# one\n" + kPrompt + "quit\n", out());
}

TEST_F(CommandFileTest, NoLowerCasingAndTheFirstErrorEndsTheRun) {
  try {
    run("QUIT\n# never\n");
    FAIL() << "no error";
  } catch (const KQ_Exception& caught) {
    EXPECT_EQ("\nError: (CLI:041) Invalid shell command.", messageOf(caught));
  }
  EXPECT_EQ(std::string(kPrompt) + "QUIT\n", out());
}

TEST_F(CommandFileTest, UnopenableFiles) {
  for (const char* path : {"/nonexistent/kq_cmds", "/tmp", ""}) {
    try {
      makeShell().runCommandFile(path);
      ADD_FAILURE() << path << " opened";
    } catch (const KQ_Exception& caught) {
      EXPECT_EQ("\nFailed to open input command file", messageOf(caught))
          << path;
    }
  }
  EXPECT_EQ("", out());
}

// Stands for the state file of an emulated machine: notes when the shell
// takes it for a line and lets it go.
struct NotingKeeper : WorldKeeper {
  int KeepPending() override { return 0; }
  int Keep() override { return 0; }
  int Take(std::string* message) override {
    log += "take ";
    *message = refusal;
    return refusal.empty() ? 0 : -1;
  }
  void Release() override { log += "release "; }
  std::string log, refusal;
};

class HeldLineTest : public CommandFileTest {
 protected:
  void SetUp() override {
    CommandFileTest::SetUp();
    os_->KeepWorldWith(&keeper_);
  }
  void TearDown() override {
    os_->KeepWorldWith(nullptr);
    CommandFileTest::TearDown();
  }
  Shell& interactiveShell(const std::string& input) {
    Shell& shell = makeShell();
    shell.setInteractive(true);
    typeInput(input);
    return shell;
  }
  NotingKeeper keeper_;
};

// Given the prompt, the machine is let go before the first line is read and
// after each line, and taken by each line that reaches the library; help
// and empty lines take nothing.
TEST_F(HeldLineTest, PromptHoldsTheMachineOneLineAtATime) {
  EXPECT_EQ(0, interactiveShell("show\nhelp\n\nshow\n").runInteractive());
  EXPECT_EQ("release take release take release ", keeper_.log);
}

TEST_F(HeldLineTest, CommandFileHoldsTheMachineOneLineAtATime) {
  EXPECT_EQ(0, run("show\n# a note\nshow\n"));
  EXPECT_EQ("release take release take release ", keeper_.log);
}

// Given a one-shot command, the machine stays held from the start to the
// end of the run.
TEST_F(HeldLineTest, OneShotKeepsTheStartupHold) {
  std::istringstream line("show");
  makeShell().executeLine(line);
  EXPECT_EQ("", keeper_.log);
}

// Given a machine held elsewhere, a line fails with the platform's message
// before it runs: the prompt goes on, a command file ends.
TEST_F(HeldLineTest, LineOfAMachineHeldElsewhereFails) {
  keeper_.refusal = "held elsewhere";
  EXPECT_EQ(0, interactiveShell("show\nshow\n").runInteractive());
  EXPECT_EQ(prompts(3), out());
  EXPECT_EQ("\nheld elsewhere\n\nheld elsewhere\n", err());
  EXPECT_EQ("release take take ", keeper_.log);
}

TEST_F(HeldLineTest, CommandFileEndsAtALineOfAMachineHeldElsewhere) {
  keeper_.refusal = "held elsewhere";
  try {
    run("show\nshow\n");
    FAIL() << "no error";
  } catch (const KQ_Exception& caught) {
    EXPECT_EQ("\nheld elsewhere", messageOf(caught));
  }
  EXPECT_EQ("release take ", keeper_.log);
}

class ConfirmTest : public ShellTest {};

TEST_F(ConfirmTest, Answers) {
  const std::string question =
      "Warning text\nDo you want to continue ? Y|N [N]: ";
  const std::string refusal = "The command is aborted.\n";
  struct Case {
    std::string input;
    bool result;
    std::string output;
  } cases[] = {
      {"y\n", true, question},
      {"Y\n", true, question},
      {"yes\n", true, question},
      {"YES\n", true, question},
      {"Yes\n", true, question},
      {"\n", false, question + refusal},
      {"n\n", false, question + refusal},
      {"N\n", false, question + refusal},
      {"no\n", false, question + refusal},
      {"NO\n", false, question + refusal},
      {"maybe\ny\n", true, question + question},
      {" y\nno\n", false, question + question + refusal},
      {"", false, question + refusal},
      {std::string(300, 'y') + "\ny\n", false,
       question + question + refusal},
  };
  for (const Case& c : cases) {
    std::string before = out();
    typeInput(c.input);
    EXPECT_EQ(c.result, Shell::confirmText("Warning text")) << c.input;
    EXPECT_EQ(c.output, out().substr(before.size())) << c.input;
  }
}

TEST_F(ConfirmTest, StreamFormTakesTheWholeText) {
  typeInput("y\n");
  std::stringstream text;
  text << "Line one\nline two";
  EXPECT_TRUE(Shell::confirm(text));
  EXPECT_EQ("Line one\nline two\nDo you want to continue ? Y|N [N]: ", out());
}
