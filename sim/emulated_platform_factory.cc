#include "sim/emulated_platform_factory.h"

#include <cstdio>
#include <cstdlib>

#include "library/os/platform.h"

Platform* MakeEmulatedPlatform(const char* state_file) {
  std::fprintf(stderr, "kq_sim: %s: the emulator is not built yet\n",
               state_file);
  std::exit(1);
}
