// The program's choice of platform: the emulator when KQ_SIM names a state
// file, else the C library.
#include <cstdlib>

#include "library/os/linux_platform.h"
#include "library/os/platform.h"
#include "sim/emulated_platform_factory.h"

Platform* MakeProcessPlatform() {
  const char* state = std::getenv("KQ_SIM");
  if (state != nullptr && *state != '\0') return MakeEmulatedPlatform(state);
  return new LinuxPlatform;
}
