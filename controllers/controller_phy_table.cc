// The phy table of "show phy".
#include <iostream>
#include <string>

#include "controllers/controller.h"
#include "devices/phy.h"
#include "library/api/api_limits.h"

int Controller::showPhyTable() {
  std::cout << std::endl
            << "                             Device            --- Link Speed (Gbps) ---"
            << std::endl
            << "Phy     SAS Addesss          Type     Device   Supported  Enabled  Limit"
            << std::endl
            << std::string(77, '-') << std::endl;
  uint32_t count = 0;
  if (get_controller_phy_count(handle_.lo(), handle_.hi(), &count) != 0) throwLibraryError();
  int rows = 0;
  // Counting up keeps the rows in numeric order; text order would put "phy10" before "phy2".
  for (uint32_t i = 0; i < count; ++i) {
    auto it = phys_.find("phy" + std::to_string(i));
    // An index without an object is passed over, so the returned number of rows can be smaller
    // than the library's count.
    if (it == phys_.end()) continue;
    it->second->showTableRow(true);
    ++rows;
  }
  return rows;
}
