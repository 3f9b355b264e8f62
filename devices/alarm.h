#ifndef KQ_DEVICES_ALARM_H_
#define KQ_DEVICES_ALARM_H_

#include <cstdint>
#include <istream>
#include <string>

#include "core/object.h"
#include "library/api/object_id.h"

class Enclosure;

/// An audible alarm of an enclosure (alm0).
class Alarm : public Object {
 public:
  Alarm(Enclosure* enclosure, const std::string& name, int number, const KQ_ObjectId& id);
  ~Alarm() override;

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

  Enclosure* enclosure_;
  std::string name_;
  std::string path_;
  int number_;
  KQ_ObjectId id_;
};

#endif  // KQ_DEVICES_ALARM_H_
