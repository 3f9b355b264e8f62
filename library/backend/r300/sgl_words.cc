#include "library/backend/r300/sgl_words.h"

#include <sys/utsname.h>

#include <cstring>

#include "library/os/platform.h"

int sgl_words() {
  struct utsname name;
  if (platform().Uname(&name) != 0) return 2;
  if (std::strcmp(name.machine, "x86_64") == 0 ||
      std::strcmp(name.machine, "ppc64") == 0) {
    return 3;
  }
  return 2;
}
