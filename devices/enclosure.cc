#include "devices/enclosure.h"

#include <iostream>

#include "core/kq_exception.h"
#include "devices/alarm.h"
#include "devices/door.h"
#include "devices/fan.h"
#include "devices/power_supply.h"
#include "devices/slot.h"
#include "devices/temp_sensor.h"
#include "library/api/api_enclosures.h"
#include "library/messages/last_error.h"
#include "units/id_list_count.h"

namespace {

constexpr int kNoObject = 21;
constexpr int kNoDevice = 111;
constexpr int kNoSlot = 113;
constexpr int kNoFan = 114;
constexpr int kNoTempSensor = 127;
constexpr int kNoPowerSupply = 129;

template <class Map>
Object* Find(Map& map, const std::string& name, int message) {
  auto it = map.find(name);
  if (it == map.end() || !it->second) throw KQ_Exception(message);
  return it->second.get();
}

// One element into its map under prefix + number; an ID whose number is
// already a key takes the entry over.
template <class Element, class Map>
void Store(Enclosure* enclosure, Map& map, const char* prefix, int number,
           const KQ_ObjectId& id) {
  const std::string name = prefix + std::to_string(number);
  map[name].reset(new Element(enclosure, name, number, id));
  if (!map[name]) throw KQ_Exception(kNoObject);
}

bool Fails(const char* line) {
  std::cout << line << std::endl;
  return false;
}

// Lists whose elements are numbered by decoding each ID.
template <class Element, class List, class Map>
bool DiscoverDecoded(Enclosure* enclosure, Map& map, const char* prefix,
                     int (*list)(uint32_t, uint32_t, List*),
                     int (*decode)(uint32_t, uint32_t, uint8_t*, uint8_t*),
                     const char* listFailed, const char* numberFailed) {
  List ids;
  ids.count = 0;
  const KQ_ObjectId id = enclosure->getHandle();
  if (list(id.lo(), id.hi(), &ids) != 0) return Fails(listFailed);
  for (int i = 0; i < boundedCount(ids); ++i) {
    uint8_t global = 0, number = 0;
    if (decode(ids.ids[i].lo(), ids.ids[i].hi(), &global, &number) != 0) {
      return Fails(numberFailed);
    }
    Store<Element>(enclosure, map, prefix, number, ids.ids[i]);
  }
  return true;
}

// Lists whose elements are numbered by their place in the list.
template <class Element, class List, class Map>
bool DiscoverPlaced(Enclosure* enclosure, Map& map, const char* prefix,
                    int (*list)(uint32_t, uint32_t, List*), const char* listFailed) {
  List ids;
  ids.count = 0;
  const KQ_ObjectId id = enclosure->getHandle();
  if (list(id.lo(), id.hi(), &ids) != 0) return Fails(listFailed);
  for (int i = 0; i < boundedCount(ids); ++i) {
    Store<Element>(enclosure, map, prefix, i, ids.ids[i]);
  }
  return true;
}

}  // namespace

Enclosure::Enclosure(const std::string& name, int number, const KQ_ObjectId& id)
    : name_(name), number_(number), id_(id) {
  protocol_ = protocolText();
  path_ = "/" + name_;
  const bool fans = discoverFans();
  const bool slots = discoverSlots();
  const bool supplies = discoverPowerSupplies();
  const bool temps = discoverTempSensors();
  if (!fans && !slots && !supplies && !temps) discoveryFailed_ = 1;
}

Enclosure::~Enclosure() {
  fans_.clear();
  slots_.clear();
  alarms_.clear();
  doors_.clear();
  powerSupplies_.clear();
  tempSensors_.clear();
}

std::string Enclosure::protocolText() {
  uint8_t code = 0;
  if (get_enclosure_protocol(id_.lo(), id_.hi(), &code) != 0) {
    KQ_LastError dropped;
    get_last_error(&dropped);
    return "-";
  }
  return code == 0 ? "SAF-TE" : code == 1 ? "SES" : "Unknown";
}

bool Enclosure::discoverFans() {
  return DiscoverDecoded<Fan>(this, fans_, "fan", get_fan_list, decode_fan_id,
                              "Error: Cannot get fan ID list from API",
                              "Error: Cannot get fan number from API");
}

bool Enclosure::discoverSlots() {
  return DiscoverDecoded<Slot>(this, slots_, "slot", get_slot_list, decode_slot_id,
                               "Error: Cannot get slot ID list from API",
                               "Error: Cannot get slot number from API");
}

bool Enclosure::discoverPowerSupplies() {
  return DiscoverPlaced<PowerSupply>(this, powerSupplies_, "pwrs", get_power_supply_list,
                                     "Error: Cannot get power supply ID list from API");
}

bool Enclosure::discoverTempSensors() {
  return DiscoverPlaced<TempSensor>(this, tempSensors_, "temp", get_temp_sensor_list,
                                    "Error: Cannot get temp sensor ID list from API");
}

bool Enclosure::discoverAlarms() {
  return DiscoverDecoded<Alarm>(this, alarms_, "alm", get_alarm_list, decode_alarm_id,
                                "Error: Cannot get alarm ID list from API",
                                "Error: Cannot get alarm number from API");
}

bool Enclosure::discoverDoors() {
  return DiscoverDecoded<Door>(this, doors_, "edr", get_door_list, decode_door_id,
                               "Error: Cannot get door ID list from API",
                               "Error: Cannot get door number from API");
}

Object* Enclosure::getSlot(const std::string& name) { return Find(slots_, name, kNoSlot); }
Object* Enclosure::getFan(const std::string& name) { return Find(fans_, name, kNoFan); }
Object* Enclosure::getTempSensor(const std::string& name) {
  return Find(tempSensors_, name, kNoTempSensor);
}
Object* Enclosure::getPowerSupply(const std::string& name) {
  return Find(powerSupplies_, name, kNoPowerSupply);
}
Object* Enclosure::getAlarm(const std::string& name) { return Find(alarms_, name, kNoDevice); }
Object* Enclosure::getDoor(const std::string& name) { return Find(doors_, name, kNoDevice); }
