#ifndef KQ_DEVICES_ALARM_H_
#define KQ_DEVICES_ALARM_H_

#include <cstdint>
#include <istream>
#include <string>

#include "devices/enclosure_element.h"
#include "library/os/object_id.h"

/// An audible alarm of an enclosure (alm0).
class Alarm : public EnclosureElement {
 public:
  Alarm(Enclosure* enclosure, const std::string& name, int number, const KQ_ObjectId& id);

  int execute(std::istream& rest) override;

  /// One row of the enclosure's table, with the header in front when asked.
  void showTable(bool header);
  /// "OK", "ON", "NOT-INSTALLED", "MUTED", "Unknown"; "-" unreadable.
  std::string statusText();

 private:
  int show(std::istream& rest);
  int set(std::istream& rest);
  void queryStatus(std::string& text);
  void setAlarm(int32_t duration, const std::string& level, const std::string& volume);
};

#endif  // KQ_DEVICES_ALARM_H_
