#ifndef KQ_DEVICES_DOOR_H_
#define KQ_DEVICES_DOOR_H_

#include <istream>
#include <string>

#include "core/object.h"
#include "library/api/object_id.h"

class Enclosure;

/// A door lock of an enclosure (edr0).
class Door : public Object {
 public:
  Door(Enclosure* enclosure, const std::string& name, int number, const KQ_ObjectId& id);
  ~Door() override;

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

  Enclosure* enclosure_;
  std::string name_;
  std::string path_;
  int number_;
  KQ_ObjectId id_;
};

#endif  // KQ_DEVICES_DOOR_H_
