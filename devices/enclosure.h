#ifndef KQ_DEVICES_ENCLOSURE_H_
#define KQ_DEVICES_ENCLOSURE_H_

#include <string>

#include "core/object.h"

/// A storage enclosure and the registries of its elements.
class Enclosure : public Object {
 public:
  ~Enclosure() override = default;

  /// Elements by name; an absent name throws its message.
  virtual Object* getSlot(const std::string& name) = 0;
  virtual Object* getFan(const std::string& name) = 0;
  virtual Object* getTempSensor(const std::string& name) = 0;
  virtual Object* getPowerSupply(const std::string& name) = 0;
  virtual Object* getAlarm(const std::string& name) = 0;
  virtual Object* getDoor(const std::string& name) = 0;
};

#endif  // KQ_DEVICES_ENCLOSURE_H_
