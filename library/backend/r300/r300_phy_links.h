// R400-family phy lists and the port a phy is linked to.
// Offers: r300_get_controller_phy_list, r300_get_phy_port.
#ifndef KQ_LIBRARY_BACKEND_R300_R300_PHY_LINKS_H_
#define KQ_LIBRARY_BACKEND_R300_R300_PHY_LINKS_H_

#include <cstdint>

#include "library/os/object_id.h"

class KQ_R300BackendState;

/// Phy IDs for the phy numbers below the phy count.
int r300_get_controller_phy_list(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                 KQ_ObjectIdList* out);
/// The port ID of the directly attached drive on a phy: 0x78 for a phy
/// number past the count, 0x65 when no present port is linked to it.
int r300_get_phy_port(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                      KQ_ObjectId* out);

#endif  // KQ_LIBRARY_BACKEND_R300_R300_PHY_LINKS_H_
