#include "library/api/controller_list.h"

#include <cstring>

#include "library/dispatch/family_dispatch.h"
#include "library/os/device_manager.h"
#include "library/os/library_context.h"

const char* get_api_version() { return "2.04.00.009"; }

int get_controller_list(KQ_ShortIdList* list) {
  return list_controller_ids(library_context(), list);
}

int get_controller_arch_code(uint32_t id_lo, uint32_t id_hi, int32_t* code) {
  return dispatch_get_controller_arch_code(library_context(), id_lo, id_hi,
                                           code);
}

int trim_whitespace(char* text) {
  if (text == nullptr) return 1;
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n'; };
  const size_t length = std::strlen(text);
  size_t begin = 0;
  while (begin < length && blank(text[begin])) ++begin;
  size_t end = length;
  while (end > begin && blank(text[end - 1])) --end;
  std::memmove(text, text + begin, end - begin);
  text[end - begin] = '\0';
  return static_cast<int>(length - (end - begin));
}
