// The most specific source of a last-error record, and its built-in text.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include "library/api/api_error_source.h"

namespace {

TEST(ErrorSourceTest, MostSpecificSourceFirst) {
  struct Case {
    uint32_t flags;
    uint64_t value;
  } cases[] = {
      {kErrR300Family | kErrController | kErrDriver, 3ull << 32 | 0x234},
      {kErrR100Family | kErrController, 14ull << 32 | 0x234},
      {kErrR300Family | kErrDriver, 6ull << 32 | 0x1001},
      {kErrR100Family | kErrDriver, 17ull << 32 | 0x1001},
      {kErrOs | kErrLibrary, 9ull << 32 | ENOENT},
      {kErrLibrary, 11ull << 32 | 0x66},
      {kErrController, 0},  // a controller error without its family set
      {0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags);
    KQ_LastError record;
    std::memset(&record, 0, sizeof record);
    record.flags = c.flags;
    record.controller_code = 0x234;
    record.driver_code = 0x1001;
    record.os_errno = ENOENT;
    record.library_code = 0x66;
    uint64_t value = 1;
    get_error_source_code(record, &value);
    EXPECT_EQ(c.value, value);
    uint32_t source = 0, code = 0;
    unpack_error_source_code(value, &source, &code);
    EXPECT_EQ(static_cast<uint32_t>(c.value >> 32), source);
    EXPECT_EQ(static_cast<uint32_t>(c.value), code);
  }
}

TEST(ErrorSourceTest, TextOfAValue) {
  char text[64];
  get_error_source_text(11ull << 32 | 0x66, text, sizeof text);
  EXPECT_STREQ("(0x0B:0x0066): Invalid firmware image size.", text);
  get_error_source_text(3ull << 32 | 0x231, text, sizeof text);
  EXPECT_STREQ("(0x03:0x0231): Next image buffer expected", text);
  // Cut to the buffer, and terminated.
  char small[8];
  get_error_source_text(11ull << 32 | 0x66, small, sizeof small);
  EXPECT_STREQ("(0x0B:0", small);
}

}  // namespace
