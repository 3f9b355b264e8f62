/*
 * Builds the registry of controllers and their enclosures from the library's ID list, then answers
 * lookups by name and prints the summary tables. The constructor goes over the list twice: first
 * to build the controllers, then to collect enclosures, which are kept only for controllers the
 * first pass registered. The maps own the objects, and the lookups hand out plain pointers that
 * live no longer than the manager. A name that is not found ends in an exception, never in a null
 * pointer.
 */
#include "controllers/controller_mgr.h"

#include <cctype>
#include <cstring>
#include <iostream>

#include "controllers/family_traits.h"
#include "core/kq_exception.h"
#include "core/library_failure.h"
#include "devices/enclosure_r365.h"
#include "library/api/api_enclosures.h"
#include "library/api/api_bbu.h"
#include "library/api/api_controller.h"
#include "library/api/api_events.h"
#include "library/api/api_limits.h"
#include "library/api/controller_list.h"
#include "library/api/object_id_codec.h"
#include "shell/shell.h"
#include "units/id_list_count.h"

namespace {

constexpr int kNoController = 3;
constexpr int kIncompatible = 4;
constexpr int kNoObject = 21;
constexpr int kNoEnclosure = 112;
// A short ID list holds at most this many controllers.
constexpr uint32_t kMaxControllers = 16;

}  // namespace

ControllerMgr::ControllerMgr() {
  KQ_ShortIdList list;
  list.count = 0;
  if (get_controller_list(&list) != 0) throwLastLibraryError();
  for (uint32_t i = 0; i < static_cast<uint32_t>(list.count) && i < kMaxControllers; ++i) {
    try {
      buildController(list.ids[i]);
    } catch (KQ_Exception& error) {
      // One controller that cannot be built is reported and left out.
      std::cerr << error.getMessage() << "\n" << std::endl;
    }
  }
  // Has to follow the loop above: the enclosure pass looks up each owner in controllers_, and with
  // that map still empty it would skip every enclosure.
  discoverEnclosures(list);
}

// The explicit order matters because members are otherwise destroyed in reverse order of
// declaration, which would delete the enclosures before the controllers.
ControllerMgr::~ControllerMgr() {
  // The controllers go first, as they always have; the enclosures after.
  for (auto& entry : controllers_) entry.second.reset();
  r400Enclosures_.clear();
  r365Enclosures_.clear();
}

// Goes from the ID to the controller number and architecture code, and from the code to the family
// that builds the object. A code without a family raises message 4.
void ControllerMgr::buildController(const KQ_ObjectId& id) {
  uint8_t number = 0;
  if (decode_controller_id(id.lo(), id.hi(), &number) != 0) throwLastLibraryError();
  int code = -1;
  if (get_controller_arch_code(id.lo(), id.hi(), &code) != 0) throwLastLibraryError();
  const FamilyTraits* family = FamilyTraits::find(code);
  if (family == nullptr) throw KQ_Exception(kIncompatible);
  // Number 10 gives "c10". The same spelling is used in registered(), so the two must change
  // together.
  const std::string name = "c" + std::to_string(number);
  std::unique_ptr<Controller> controller = family->build(name, number, id);
  // Stored only once the build has succeeded, so a throw leaves no empty entry behind. A second ID
  // with the same number would replace the first controller.
  controllers_[name] = std::move(controller);
}

const Controller* ControllerMgr::registered(const KQ_ObjectId& id) const {
  uint8_t number = 0;
  if (decode_controller_id(id.lo(), id.hi(), &number) != 0) return nullptr;
  auto it = controllers_.find("c" + std::to_string(number));
  return it == controllers_.end() ? nullptr : it->second.get();
}

void ControllerMgr::discoverEnclosures(KQ_ShortIdList list) {
  for (uint32_t i = 0; i < static_cast<uint32_t>(list.count) && i < kMaxControllers; ++i) {
    const KQ_ObjectId& controllerId = list.ids[i];
    // A controller left out of the registry, reported already, leaves its
    // enclosures out with it, whatever its family: listed, they would name
    // a controller that no path reaches.
    const Controller* owner = registered(controllerId);
    if (owner == nullptr) continue;
    const FamilyTraits& family = owner->family();
    // Decides both the map and the form of the key; a family with both features is treated as a
    // host one.
    const bool atHost = family.has(FamilyFeature::hostEnclosures);
    if (!atHost && !family.has(FamilyFeature::controllerEnclosures)) continue;
    KQ_ShortIdList enclosures;
    // The result of the list call below is not tested, so the zeroed count is what makes an
    // unfilled list an empty one.
    std::memset(&enclosures, 0, sizeof enclosures);
    // A list that cannot be read leaves the controller without enclosures.
    get_enclosure_list(controllerId.lo(), controllerId.hi(), &enclosures);
    for (int e = 0; e < boundedCount(enclosures); ++e) {
      const KQ_ObjectId& id = enclosures.ids[e];
      uint8_t controller = 0, position = 0;
      decode_enclosure_id(id.lo(), id.hi(), &controller, &position);
      std::ostringstream key;
      // Position 1 on controller 0 becomes "/c0/e1" here and plain "e1" in the other branch, where
      // two controllers reporting the same position share one entry and the later one wins. The
      // unsigned casts make the bytes print as numbers instead of characters.
      if (!atHost) {
        key << "/c" << unsigned(controller) << "/e" << unsigned(position);
        std::unique_ptr<Enclosure>& entry = r400Enclosures_[key.str()];
        // Deletes an earlier enclosure under this key before its successor is constructed, so the
        // two never exist side by side.
        entry.reset();
        entry.reset(new Enclosure(key.str(), position, id));
        if (entry == nullptr) throw KQ_Exception(kNoObject);
      } else {
        key << "e" << unsigned(position);
        std::unique_ptr<Enclosure>& entry = r365Enclosures_[key.str()];
        entry.reset();
        // The manager passed here is still inside its own constructor: the controllers are
        // registered, but the enclosure maps are still being filled.
        entry.reset(new EnclosureR365(this, key.str(), position, controller, id));
        if (entry == nullptr) throw KQ_Exception(kNoObject);
      }
    }
  }
}

Controller* ControllerMgr::getController(const std::string& name) {
  auto it = controllers_.find(name);
  if (it == controllers_.end()) throw KQ_Exception(kNoController);
  return it->second.get();
}

EnclosureR365* ControllerMgr::getEnclosure(const std::string& name) {
  auto it = r365Enclosures_.find(name);
  if (it == r365Enclosures_.end() || it->second == nullptr) throw KQ_Exception(kNoEnclosure);
  // The cast holds because only EnclosureR365 objects are ever put into r365Enclosures_.
  return static_cast<EnclosureR365*>(it->second.get());
}

void ControllerMgr::toLower(std::string& text) {
  // Going through unsigned char keeps characters above 127 from reaching tolower as negative
  // values, for which it is undefined.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

void ControllerMgr::showControllerList() {
  if (controllers_.empty()) {
    std::cout << "\nNo controller found.\n"
              << "Make sure appropriate OXIN/Dravo device driver(s) are loaded."
              << std::endl;
    return;
  }
  if (Shell::isNewOutputStyle()) {
    std::cout << "\nCtl   Model        (V)Ports  Drives   Units   NotOpt  RRate"
                 "   VRate  BBU\n"
              << std::string(72, '-') << std::endl;
    for (auto& entry : controllers_) entry.second->printListRow();
    return;
  }
  std::cout << "List of controllers\n" << std::string(19, '-') << std::endl;
  for (auto& entry : controllers_) {
    Controller* controller = entry.second.get();
    // Ports and model are fetched before the row is begun, so an exception from either leaves no
    // half-written line.
    int ports = controller->getPortCount();
    std::string model = controller->getModel();
    std::cout << "Controller " << controller->getNumber() << ": " << model
              << " (" << ports << ")" << std::endl;
  }
}

void ControllerMgr::showEnclosureList() {
  // Shared by both loops, so only the first row printed is asked for a header, whichever map it
  // comes from.
  bool header = true;
  for (auto& entry : r400Enclosures_) {
    if (entry.second == nullptr) continue;
    entry.second->showSummaryRowR400(header);
    header = false;
  }
  for (auto& entry : r365Enclosures_) {
    if (entry.second == nullptr) continue;
    entry.second->showSummaryRow(header);
    header = false;
  }
}
