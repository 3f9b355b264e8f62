#ifndef KQ_DEVICES_SLOT_H_
#define KQ_DEVICES_SLOT_H_

#include <istream>
#include <string>

#include "devices/enclosure_element.h"
#include "library/os/object_id.h"

/// A drive slot of an enclosure (slot3 of /c0/e0/slot3).
class Slot : public EnclosureElement {
 public:
  Slot(Enclosure* enclosure, const std::string& name, int number, const KQ_ObjectId& id);

  int execute(std::istream& rest) override;

  /// One row of the slot table, with the header in front when asked.
  void showTable(bool header);
  /// "NO-DEVICE", "OK", "EMPTY", "OCCUPIED", "Unknown"; "-" unreadable.
  std::string statusText();
  /// "/cN/pM" of the port cabled to the slot, "-" unreadable.
  std::string portText();
  /// "On", "Off", "N/A" or "-".
  std::string identifyText();

 private:
  int show(std::istream& rest);
  int set(std::istream& rest);
  void queryStatus(std::string& text);
  void queryPort(std::string& text);
  void setIdentify(const std::string& value);
};

#endif  // KQ_DEVICES_SLOT_H_
