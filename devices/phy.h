#ifndef KQ_DEVICES_PHY_H_
#define KQ_DEVICES_PHY_H_

#include <istream>
#include <string>

#include "core/object.h"
#include "library/api/object_id.h"

class Controller;

/// A SAS phy of an architecture-code-8 controller.
class Phy : public Object {
 public:
  Phy(Controller* controller, const std::string& name, int number,
      const KQ_ObjectId& id);
  ~Phy() override;

  /// The phy's commands.
  int execute(std::istream& rest) override;

  const std::string& getName() const { return name_; }
  int getNumber() const { return number_; }
  KQ_ObjectId getHandle() const { return id_; }

 private:
  Controller* controller_;
  std::string name_;
  int number_;
  KQ_ObjectId id_;
};

#endif  // KQ_DEVICES_PHY_H_
