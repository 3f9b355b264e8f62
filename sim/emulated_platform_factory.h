// How the seam reaches the emulator without knowing its classes.
#ifndef KQ_SIM_EMULATED_PLATFORM_FACTORY_H_
#define KQ_SIM_EMULATED_PLATFORM_FACTORY_H_

class Platform;

/// Builds the emulated platform on the world in the given state file.
/// Never returns null: an unusable state file ends the process with a
/// message that names it.
Platform* MakeEmulatedPlatform(const char* state_file);

#endif  // KQ_SIM_EMULATED_PLATFORM_FACTORY_H_
