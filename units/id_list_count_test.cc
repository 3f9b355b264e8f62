/*
 * Checks the ID-list helpers at their edges: the count clamp on both list types, the command line
 * recovered from a partly read stream, and the end test that skips blanks.
 */
#include "units/id_list_count.h"

#include <gtest/gtest.h>

#include <sstream>

#include "library/os/object_id.h"

TEST(BoundedCount, KeepsFirmwareCountsInsideTheList) {
  struct Case {
    int32_t count;
    int expected;
  };
  // 128 is this list's capacity, so 129 is the first count cut back; -1 becomes 0.
  const Case cases[] = {{0, 0}, {5, 5}, {128, 128}, {129, 128}, {100000, 128}, {-1, 0}};
  for (const Case& c : cases) {
    KQ_ObjectIdList list;
    reset_id_list(&list);
    list.count = c.count;
    EXPECT_EQ(boundedCount(list), c.expected) << c.count;
  }
  KQ_ShortIdList shortList;
  reset_id_list(&shortList);
  shortList.count = 17;
  EXPECT_EQ(boundedCount(shortList), 16);
}

TEST(CommandLineText, SeesTheWholeLineWhateverWasRead) {
  std::istringstream line("/c0/u1 show status");
  std::string word;
  line >> word >> word;
  EXPECT_EQ(commandLineText(line), "/c0/u1 show status");
  // Through a plain istream reference, only the helper's dynamic_cast can find the text.
  std::istream& plain = line;
  EXPECT_EQ(commandLineText(plain), "/c0/u1 show status");
}

TEST(AtEndAfterBlanks, TellsAnEmptyRestFromWords) {
  std::istringstream blanks("show   ");
  std::string verb;
  blanks >> verb;
  EXPECT_TRUE(atEndAfterBlanks(blanks));
  std::istringstream words("show  all");
  words >> verb;
  EXPECT_FALSE(atEndAfterBlanks(words));
  std::string next;
  words >> next;
  EXPECT_EQ(next, "all");
}
