#include "library/api/api_error_source.h"

#include <cstdio>

#include "library/messages/message_table.h"
#include "library/os/platform.h"

namespace {

// Most specific first: a controller error explains a driver error.
const struct {
  uint32_t mask;
  uint32_t source;
  uint32_t KQ_LastError::*code;
} kSources[] = {
    {kErrR300Family | kErrController, kMsgR300Controller, &KQ_LastError::controller_code},
    {kErrR100Family | kErrController, kMsgR100Controller, &KQ_LastError::controller_code},
    {kErrR300Family | kErrDriver, kMsgR3xxDriver, &KQ_LastError::driver_code},
    {kErrR100Family | kErrDriver, kMsgR100Driver, &KQ_LastError::driver_code},
    {kErrOs, kMsgOs, &KQ_LastError::os_errno},
    {kErrLibrary, kMsgLibrary, &KQ_LastError::library_code},
};

}  // namespace

void get_error_source_code(KQ_LastError record, uint64_t* result) {
  *result = 0;
  for (const auto& s : kSources) {
    if ((record.flags & s.mask) != s.mask) continue;
    const int64_t code = static_cast<int32_t>(record.*(s.code));
    *result = (static_cast<uint64_t>(s.source) << 32) | static_cast<uint64_t>(code);
    return;
  }
}

void unpack_error_source_code(uint64_t value, uint32_t* source, uint32_t* code) {
  *source = static_cast<uint32_t>(value >> 32);
  *code = static_cast<uint32_t>(value);
}

void get_error_source_text(uint64_t value, char* text, size_t size) {
  if (text == nullptr || size == 0) return;
  uint32_t source = 0;
  uint32_t code = 0;
  unpack_error_source_code(value, &source, &code);
  // A table of its own, so the shared ring of texts is left alone.
  KQ_MessageTable table;
  const char* found = table.lookup(static_cast<int>(source), code, "", 0);
  std::snprintf(text, size, "%s", found != nullptr ? found : "");
}

int os_stat(const char* path, struct stat* st) { return platform().Stat(path, st); }
