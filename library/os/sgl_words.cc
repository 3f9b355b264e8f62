#include "library/os/sgl_words.h"

#include <sys/utsname.h>

#include <cstring>

#include "library/os/platform.h"

namespace {

int AskMachine() {
  struct utsname name;
  if (platform().Uname(&name) != 0) return 2;
  if (std::strcmp(name.machine, "x86_64") == 0 ||
      std::strcmp(name.machine, "ppc64") == 0) {
    return 3;
  }
  return 2;
}

}  // namespace

int sgl_words() {
  // The kernel does not change under a running process: ask it once.
  static int words = 0;
  static unsigned asked_of = 0;
  if (words == 0 || asked_of != platform_generation()) {
    words = AskMachine();
    asked_of = platform_generation();
  }
  return words;
}
