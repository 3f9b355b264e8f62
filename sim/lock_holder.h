// Who holds an flock: the process /proc/locks names for a file.
#ifndef KQ_SIM_LOCK_HOLDER_H_
#define KQ_SIM_LOCK_HOLDER_H_

#include <string>

/// The process id holding an flock on the file at `path`, or 0 when none is
/// listed (or /proc/locks cannot be read).
long FlockHolder(const std::string& path);

#endif  // KQ_SIM_LOCK_HOLDER_H_
