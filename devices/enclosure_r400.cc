#include "devices/enclosure_r400.h"

#include "controllers/controller.h"

EnclosureR400::EnclosureR400(Controller* controller, const std::string& name, int number,
                             const KQ_ObjectId& id)
    : Enclosure(name, number, id) {
  controllerNumber_ = controller->getNumber();
}
