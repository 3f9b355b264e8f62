#ifndef KQ_DEVICES_POWER_SUPPLY_H_
#define KQ_DEVICES_POWER_SUPPLY_H_

#include <istream>
#include <string>

#include "devices/enclosure_element.h"
#include "library/os/object_id.h"

/// A power supply of an enclosure (pwrs0 of /c0/e0/pwrs0).
class PowerSupply : public EnclosureElement {
 public:
  PowerSupply(Enclosure* enclosure, const std::string& name, int number, const KQ_ObjectId& id);

  int execute(std::istream& rest) override;

  /// One row of the enclosure's table, with the header in front when asked.
  void showTable(bool header);
  std::string identifyText();

 private:
  int show(std::istream& rest);
  int set(std::istream& rest);
  void queryStatus(std::string& state, std::string& status);
  void queryVoltageCurrent(std::string& voltage, std::string& current);
  void setIdentify(const std::string& value);
};

#endif  // KQ_DEVICES_POWER_SUPPLY_H_
