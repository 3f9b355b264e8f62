#ifndef KQ_DEVICES_DOOR_H_
#define KQ_DEVICES_DOOR_H_

#include <istream>
#include <string>

#include "devices/enclosure_element.h"
#include "library/os/object_id.h"

/// A door lock of an enclosure (edr0).
class Door : public EnclosureElement {
 public:
  Door(Enclosure* enclosure, const std::string& name, int number, const KQ_ObjectId& id);

  int execute(std::istream& rest) override;

  /// One row of the enclosure's table, with the header in front when asked.
  void showTable(bool header);
  /// "Locked", "Unlocked" or "-" (both read the same state).
  std::string switchText();
  std::string statusText();

 private:
  int show(std::istream& rest);
  void querySwitch(std::string& text);
  void queryStatus(std::string& text);
  void setLock(const std::string& request);
  int lock(std::istream& rest, const char* request);
};

#endif  // KQ_DEVICES_DOOR_H_
