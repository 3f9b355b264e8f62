#ifndef KQ_DEVICES_FAN_H_
#define KQ_DEVICES_FAN_H_

#include <cstdint>
#include <istream>
#include <string>

#include "devices/enclosure_element.h"
#include "library/os/object_id.h"

/// A cooling element of an enclosure (fan1 of /c0/e0/fan1).
class Fan : public EnclosureElement {
 public:
  Fan(Enclosure* enclosure, const std::string& name, int number, const KQ_ObjectId& id);

  int execute(std::istream& rest) override;

  /// One row of the enclosure's table, with the header in front when asked.
  void showTable(bool header);
  std::string statusText();
  std::string speedStepText();
  int32_t rpm();
  std::string identifyText();

 private:
  /// The kind's help page by the enclosure's protocol.
  void help(const std::string& topic) const;
  int show(std::istream& rest);
  int set(std::istream& rest);
  void queryStatus(std::string& text);
  void querySpeedStep(std::string& text);
  void setIdentify(const std::string& value);
  void setSpeed(int32_t speed);
};

#endif  // KQ_DEVICES_FAN_H_
