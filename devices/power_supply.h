#ifndef KQ_DEVICES_POWER_SUPPLY_H_
#define KQ_DEVICES_POWER_SUPPLY_H_

#include <istream>
#include <string>

#include "core/object.h"
#include "library/api/object_id.h"

class Enclosure;

/// A power supply of an enclosure (pwrs0 of /c0/e0/pwrs0).
class PowerSupply : public Object {
 public:
  PowerSupply(Enclosure* enclosure, const std::string& name, int number, const KQ_ObjectId& id);
  ~PowerSupply() override;

  int execute(std::istream& rest) override;

  /// One row of the enclosure's table, with the header in front when asked.
  void showTable(bool header);
  std::string identifyText();

 private:
  int show(std::istream& rest);
  int set(std::istream& rest);
  bool ses() const;
  void queryStatus(std::string& state, std::string& status);
  void queryVoltageCurrent(std::string& voltage, std::string& current);
  void setIdentify(const std::string& value);

  Enclosure* enclosure_;
  std::string name_;
  std::string path_;
  int number_;
  KQ_ObjectId id_;
};

#endif  // KQ_DEVICES_POWER_SUPPLY_H_
