/*
 * Edits the sorted off-list in place: the binary search gives both the membership test and the
 * insertion point, so order holds and repeated ports change nothing.
 */
#include "sim/port_auto_detect.h"

#include <algorithm>

namespace emu_maint {

void SetAutoDetect(EmuController* c, const std::vector<int>& ports, bool on) {
  std::vector<int>& off = c->auto_detect_off;
  for (int port : ports) {
    if (port < 0 || port >= c->port_count) continue;
    const auto at = std::lower_bound(off.begin(), off.end(), port);
    const bool listed = at != off.end() && *at == port;
    if (on && listed) off.erase(at);
    if (!on && !listed) off.insert(at, port);
  }
}

}  // namespace emu_maint
