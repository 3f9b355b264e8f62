/*
 * Turns a typed path such as /c0/e1/slot2 into the object it names. Slashes become blanks, so the
 * components are read as words from one stream: an optional host, then a controller or enclosure,
 * then what lies below it. In the unit, phy, port and element branches the form is tested before
 * anything is looked up, so /c9/u0/x is a syntax error even when there is no c9. The code's own
 * refusals leave as KQ_Exception with one of three error numbers.
 */
#include <cctype>
#include <sstream>
#include <string>

#include "controllers/controller.h"
#include "controllers/controller_mgr.h"
#include "core/kq_exception.h"
#include "devices/bbu.h"
#include "devices/enclosure.h"
#include "devices/enclosure_r365.h"
#include "devices/enclosure_r400.h"
#include "devices/phy.h"
#include "devices/port.h"
#include "shell/shell.h"
#include "units/logical_disk.h"

namespace {

constexpr int kBadPath = 2;
constexpr int kNoComponent = 43;
constexpr int kOtherHost = 54;

enum class ElementKind { kNone, kSlot, kFan, kTemp, kPowerSupply, kAlarm, kDoor };

// The kind of an element component: the first kind word found in it.
ElementKind elementKind(const std::string& component, bool underController) {
  auto has = [&component](const char* word) {
    return component.find(word) != std::string::npos;
  };
  // A kind word counts anywhere in the component, so mytemp2 is a temperature sensor. When two
  // words occur, the order of these tests decides, not their position: fanslot1 is a slot. The
  // short form slt counts only under a controller, which makes /e0/slt3 a syntax error.
  if (has("slot") || (underController && has("slt"))) return ElementKind::kSlot;
  if (has("fan")) return ElementKind::kFan;
  if (has("temp")) return ElementKind::kTemp;
  if (has("pwrs")) return ElementKind::kPowerSupply;
  if (has("alm")) return ElementKind::kAlarm;
  if (has("door")) return ElementKind::kDoor;
  return ElementKind::kNone;
}

Object* findElement(Enclosure* enclosure, ElementKind kind,
                    const std::string& name) {
  switch (kind) {
    case ElementKind::kSlot: return enclosure->getSlot(name);
    case ElementKind::kFan: return enclosure->getFan(name);
    case ElementKind::kTemp: return enclosure->getTempSensor(name);
    case ElementKind::kPowerSupply: return enclosure->getPowerSupply(name);
    case ElementKind::kAlarm: return enclosure->getAlarm(name);
    case ElementKind::kDoor: return enclosure->getDoor(name);
    case ElementKind::kNone: break;
  }
  // Only kNone leaves the switch without returning; resolvePath refuses that kind before it calls
  // here.
  throw KQ_Exception(kBadPath);
}

bool equalsIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // tolower is undefined for negative values other than EOF, which a plain char can hold, hence
    // the casts.
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

// Reads one component and tells whether another one follows it.
bool readComponent(std::istream& in, std::string& component) {
  in >> component;
  in >> std::ws;
  // The white space is skipped first so that a trailing slash counts as the end: c0/ has no
  // further component.
  return !in.eof();
}

}  // namespace

Object* Shell::resolvePath(ControllerMgr* registry, const std::string& path) {
  std::string spaced = path;
  // Runs of slashes become runs of blanks, which the stream skips, so /c0//u1/ reads as c0 and u1.
  for (char& c : spaced) {
    if (c == '/') c = ' ';
  }
  std::istringstream components(spaced);
  components >> std::ws;
  if (components.eof()) throw KQ_Exception(kNoComponent);

  // Tested on the original path, since the copy has lost its slashes. The component after a double
  // slash is taken as a host, so //c0 fails with 54 on a host of another name.
  if (path.compare(0, 2, "//") == 0) {
    std::string host;
    const bool more = readComponent(components, host);
    if (!equalsIgnoringCase(host, hostName(true)) &&
        !equalsIgnoringCase(host, hostName(false))) {
      throw KQ_Exception(kOtherHost);
    }
    if (!more) return this;
  }

  std::string first;
  bool more = readComponent(components, first);
  // The component cannot be empty here, because the stream was known to hold another word. Its
  // letter must be lower case: /C0 is refused.
  if (first[0] != 'c' && first[0] != 'e') throw KQ_Exception(kBadPath);
  if (!more) {
    if (first[0] == 'c') return registry->getController(first);
    return registry->getEnclosure(first);
  }

  std::string second;
  if (first[0] == 'e') {
    more = readComponent(components, second);
    ElementKind kind = elementKind(second, false);
    if (kind == ElementKind::kNone || more) throw KQ_Exception(kBadPath);
    Enclosure* enclosure = registry->getEnclosure(first);
    return findElement(enclosure, kind, second);
  }

  more = readComponent(components, second);
  if (second[0] == 'u') {
    if (more) throw KQ_Exception(kBadPath);
    return registry->getController(first)->getUnit(second);
  }
  // Must come before the plain p test below, which would take phy1 for a port.
  if (second.compare(0, 3, "phy") == 0) {
    if (more) throw KQ_Exception(kBadPath);
    return registry->getController(first)->getPhy(second);
  }
  if (second[0] == 'e') {
    if (!more) return registry->getController(first)->getEnclosure(second);
    std::string element;
    more = readComponent(components, element);
    ElementKind kind = elementKind(element, true);
    if (kind == ElementKind::kNone || more) throw KQ_Exception(kBadPath);
    Enclosure* enclosure = registry->getController(first)->getEnclosure(second);
    // "slt" is the short form of "slot" under a controller.
    if (kind == ElementKind::kSlot && element.compare(0, 3, "slt") == 0) {
      element = "slot" + element.substr(3);
    }
    return findElement(enclosure, kind, element);
  }
  if (second[0] == 'p') {
    if (more) throw KQ_Exception(kBadPath);
    return registry->getController(first)->getPort(second);
  }
  if (second == "bbu") return registry->getController(first)->getBbu();
  throw KQ_Exception(kBadPath);
}
