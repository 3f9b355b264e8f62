/*
 * Pins the exact text that each way of building a KQ_Exception yields through getMessage(), the
 * newline that each call adds, and that handlers of std::exception do not catch the type. The
 * numbered cases read the real message catalogue.
 */
#include "core/kq_exception.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

TEST(KQExceptionTest, NumberedMessageUsesCatalogueForm) {
  KQ_Exception error(94);
  EXPECT_EQ("\nError: (CLI:094) Invalid OS architecture for the application.",
            error.getMessage());
}

TEST(KQExceptionTest, UnknownNumberHasNoText) {
  // 143 is one past the highest catalogue number, 142.
  KQ_Exception error(143);
  EXPECT_EQ("\nError: (CLI:?\?\?)", error.getMessage());
}

// An empty C text gets a substitute message while an empty std::string stays empty, so the two
// cases expect different results.
TEST(KQExceptionTest, TextConstructors) {
  struct Case {
    KQ_Exception error;
    std::string expected;
  } cases[] = {
      {KQ_Exception(static_cast<const char*>(nullptr)),
       "\nInvalid Error Message."},
      {KQ_Exception(""), "\nAn Unknown Error Occurred."},
      {KQ_Exception("(0x0B:0x0001): Failed"), "\n(0x0B:0x0001): Failed"},
      {KQ_Exception(std::string()), "\n"},
      {KQ_Exception(std::string("composed")), "\ncomposed"},
      {KQ_Exception(), "\n"},
      {KQ_Exception("four", "b", "c", 7), "\nfour"},
  };
  // The reference is non-const because getMessage() changes the exception, and each case is read
  // just once, so one newline is expected.
  for (Case& c : cases) EXPECT_EQ(c.expected, c.error.getMessage());
}

TEST(KQExceptionTest, EveryCallAddsOneNewlineAndCopiesKeepTheirOwn) {
  KQ_Exception error(41);
  // Copied before the first getMessage(), so the copy starts without a newline and must not gain
  // one from the calls on the original.
  KQ_Exception copy(error);
  EXPECT_EQ("\nError: (CLI:041) Invalid shell command.", error.getMessage());
  EXPECT_EQ("\n\nError: (CLI:041) Invalid shell command.", error.getMessage());
  EXPECT_EQ("\nError: (CLI:041) Invalid shell command.", copy.getMessage());
}

TEST(KQExceptionTest, NotCaughtAsStandardException) {
  bool sawStandard = false;
  bool sawOwn = false;
  try {
    // The inner handler gets the first chance at the exception; the outer one sees it only if
    // std::exception did not match.
    try {
      throw KQ_Exception(1);
    } catch (const std::exception&) {
      sawStandard = true;
    }
  } catch (const KQ_Exception&) {
    sawOwn = true;
  }
  EXPECT_FALSE(sawStandard);
  EXPECT_TRUE(sawOwn);
}
