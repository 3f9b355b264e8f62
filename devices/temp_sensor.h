#ifndef KQ_DEVICES_TEMP_SENSOR_H_
#define KQ_DEVICES_TEMP_SENSOR_H_

#include <cstdint>
#include <istream>
#include <string>

#include "devices/enclosure_element.h"
#include "library/os/object_id.h"

/// A temperature sensor of an enclosure (temp0 of /c0/e0/temp0).
class TempSensor : public EnclosureElement {
 public:
  TempSensor(Enclosure* enclosure, const std::string& name, int number, const KQ_ObjectId& id);

  int execute(std::istream& rest) override;

  /// One row of the enclosure's table, with the header in front when asked.
  void showTable(bool header);
  /// Degrees Celsius, 0 when unreadable.
  int32_t temperature();
  /// Throws the library's error text when a read fails.
  std::string statusText();
  std::string identifyText();

 private:
  /// The kind's help page by the enclosure's protocol.
  void help(const std::string& topic) const;
  int show(std::istream& rest);
  int set(std::istream& rest);
  void setIdentify(const std::string& value);
};

#endif  // KQ_DEVICES_TEMP_SENSOR_H_
