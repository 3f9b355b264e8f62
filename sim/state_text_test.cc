#include "sim/state_text.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <string>

namespace {

class MappedTextTest : public ::testing::Test {
 protected:
  MappedTextTest() {
    char name[] = "/tmp/kq_state_text_XXXXXX";
    fd_ = mkstemp(name);
    path_ = name;
    // Some steps of the readers' give-backs, every byte telling its place.
    for (size_t i = 0; i < 5 * TextPages::kStep + 123; ++i)
      bytes_.push_back(static_cast<char>('a' + (i * 7 + i / 4096) % 26));
    EXPECT_EQ(static_cast<ssize_t>(bytes_.size()), write(fd_, bytes_.data(), bytes_.size()));
  }
  ~MappedTextTest() override {
    close(fd_);
    unlink(path_.c_str());
  }

  int fd_ = -1;
  std::string path_;
  std::string bytes_;
};

// Given a reader that the pages are given back behind, every byte it reads,
// ahead or again behind, should still be the file's.
TEST_F(MappedTextTest, PagesGivenBackReadAsTheFile) {
  MappedText text;
  ASSERT_TRUE(text.Map(fd_, bytes_.size()));
  ASSERT_EQ(bytes_.size(), text.size());
  const char* at = text.data();
  std::string read;
  for (size_t i = 0; i < text.size(); ++i) {
    if (i % 4096 == 0) text.pages()->Passed(at + i);
    read.push_back(at[i]);
  }
  EXPECT_EQ(bytes_, read);
  text.pages()->Passed(at);  // a second reader from the start
  EXPECT_EQ(bytes_, std::string(at, text.size()));
  EXPECT_FALSE(text.cut());
}

// Given a file cut short while it is mapped, the bytes past its new end
// should read as NUL, those before it as they were, and the text tell it,
// instead of the process ending on a bus error.
TEST_F(MappedTextTest, FileCutShortReadsAsNul) {
  MappedText text;
  ASSERT_TRUE(text.Map(fd_, bytes_.size()));
  const size_t kept = 2 * TextPages::kStep;
  ASSERT_EQ(0, ftruncate(fd_, static_cast<off_t>(kept)));
  const char* at = text.data();
  EXPECT_EQ('\0', at[kept + 10]);
  EXPECT_EQ('\0', at[bytes_.size() - 1]);
  EXPECT_TRUE(text.cut());
  EXPECT_EQ(bytes_.substr(0, kept), std::string(at, kept));
}

TEST_F(MappedTextTest, AnEmptyFileIsAnEmptyText) {
  ASSERT_EQ(0, ftruncate(fd_, 0));
  MappedText text;
  ASSERT_TRUE(text.Map(fd_, 0));
  EXPECT_EQ(0u, text.size());
  EXPECT_STREQ("", text.data());
  EXPECT_EQ(nullptr, text.pages());
}

// A bus error that is no mapped text's keeps its own action (the
// sanitizers' own report, in their build).
TEST_F(MappedTextTest, OtherBusErrorsStayFatal) {
  EXPECT_DEATH(
      {
        MappedText text;
        if (!text.Map(fd_, bytes_.size())) std::_Exit(3);
        std::raise(SIGBUS);
        std::_Exit(0);
      },
      "");
}

}  // namespace
