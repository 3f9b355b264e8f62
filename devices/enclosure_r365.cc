#include "devices/enclosure_r365.h"

#include "controllers/controller.h"
#include "controllers/controller_mgr.h"

EnclosureR365::EnclosureR365(ControllerMgr* manager, const std::string& name, int number,
                             int controller, const KQ_ObjectId& id)
    : Enclosure(name, number, id) {
  architecture_ = manager->getController("c" + std::to_string(controller))->getArchitecture();
  controllerCount_ = static_cast<int>(manager->controllers().size());
}
