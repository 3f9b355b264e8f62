#include <sys/utsname.h>

#include <cstdio>

#include "library/os/platform.h"

int main() {
  struct utsname name;
  if (platform().Uname(&name) != 0) return 1;
  std::printf("%s\n", name.machine);
  return 0;
}
