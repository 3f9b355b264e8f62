// The built-in example world, written when a state file does not exist.
#ifndef KQ_SIM_EXAMPLE_WORLD_H_
#define KQ_SIM_EXAMPLE_WORLD_H_

#include <vector>

#include "sim/world.h"

/// Four controllers, one of each family, on host name "kqhost".
World MakeExampleWorld();

/// The example's system side with `controllers` R300-family controllers,
/// each with `drives` drives and `units` RAID-5 units of four drives (as far
/// as the drives go), the newest family's with one phy for each drive: the
/// largest world, for measuring load and save.
World MakeLargeWorld(int controllers, int drives, int units);

/// A unit of the given KQ_UnitType over the ports, with its tree built the
/// way the firmware reports that type; drives get their unit number.
EmuUnit MakeUnit(EmuController* c, int number, int type,
                 const std::vector<int>& ports, int stripe_code);

#endif  // KQ_SIM_EXAMPLE_WORLD_H_
