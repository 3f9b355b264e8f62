// The library with nothing above it: no emulator, no command layer. It
// starts on the real platform and answers the controller list, with the
// controllers of this machine or with its recorded error (a 64-bit kernel
// is refused); an answer without a reason is a fault.
#include <cstdio>

#include "library/api/controller_list.h"
#include "library/messages/last_error.h"
#include "library/os/device_manager.h"

int main() {
  start_library();
  KQ_ShortIdList list;
  if (get_controller_list(&list) == 0) {
    std::printf("library %s: %d controller(s)\n", get_api_version(), list.count);
    return 0;
  }
  std::printf("library %s: %s\n", get_api_version(), last_error().text);
  return last_error().text[0] != '\0' ? 0 : 1;
}
