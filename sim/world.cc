/*
 * Looks a controller up by host number; the first match wins.
 */
#include "sim/world.h"

EmuController* World::Controller(int host) {
  for (auto& c : controllers)
    if (c.host == host) return &c;
  return nullptr;
}
