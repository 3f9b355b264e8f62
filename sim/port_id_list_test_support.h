// For tests: the drive-ID list of ports of one emulated controller.
#ifndef KQ_SIM_PORT_ID_LIST_TEST_SUPPORT_H_
#define KQ_SIM_PORT_ID_LIST_TEST_SUPPORT_H_

#include <cstdint>
#include <vector>

#include "library/os/object_id.h"

inline KQ_ObjectIdList PortIdList(const std::vector<int>& ports, int host) {
  KQ_ObjectIdList list;
  reset_id_list(&list);
  for (int p : ports) {
    KQ_ObjectId d = KQ_ObjectId::Empty();
    d.bytes[0] = kKindPort;
    d.bytes[1] = static_cast<uint8_t>(host);
    d.bytes[2] = static_cast<uint8_t>(p);
    append_id(&list, d);
  }
  return list;
}

#endif  // KQ_SIM_PORT_ID_LIST_TEST_SUPPORT_H_
