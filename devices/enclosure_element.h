#ifndef KQ_DEVICES_ENCLOSURE_ELEMENT_H_
#define KQ_DEVICES_ENCLOSURE_ELEMENT_H_

#include <string>

#include "core/object.h"
#include "library/os/object_id.h"

class Enclosure;

/// An element of an enclosure (a slot, fan, sensor, supply, alarm or door):
/// where it stands and the library's handle of it.
class EnclosureElement : public Object {
 public:
  ~EnclosureElement() override;

 protected:
  EnclosureElement(Enclosure* enclosure, const std::string& name, int number,
                   const KQ_ObjectId& id);

  /// SES enclosures report more of their elements than the others.
  bool ses() const;

  Enclosure* enclosure_;
  std::string name_;
  std::string path_;  // the enclosure's path and the name
  int number_;
  KQ_ObjectId id_;
};

#endif  // KQ_DEVICES_ENCLOSURE_ELEMENT_H_
