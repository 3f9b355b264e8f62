#include "controllers/controller.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>

#include "core/kq_exception.h"
#include "core/library_failure.h"
#include "devices/bbu.h"
#include "devices/enclosure_r400.h"
#include "devices/phy.h"
#include "devices/port.h"
#include "library/api/api_bbu.h"
#include "library/api/api_controller.h"
#include "library/api/api_enclosures.h"
#include "library/api/api_events.h"
#include "library/api/api_limits.h"
#include "library/api/controller_list.h"
#include "library/api/object_id_codec.h"
#include "units/id_list_count.h"
#include "units/logical_disk.h"

namespace {

// Message numbers of the controller layer.
constexpr int kNoUnit = 6;
constexpr int kNoPort = 9;
constexpr int kBadOperation = 24;
constexpr int kBadCommand = 31;
constexpr int kNoCommand = 32;
constexpr int kNoObject = 21;
constexpr int kNoEnclosure = 112;

}  // namespace

Controller::Controller(const std::string& name, int number,
                       KQ_ObjectId handle)
    : name_(name), number_(number), handle_(handle) {
  // Discovery must not read the architecture field or the BBU: both are
  // set by the family part afterwards.
  int code = -1;
  get_controller_arch_code(handle_.lo(), handle_.hi(), &code);
  discoverUnits();
  discoverPorts();
  const FamilyTraits& family = FamilyTraits::of(code);
  if (family.has(FamilyFeature::phys)) discoverPhys();
  if (family.has(FamilyFeature::controllerEnclosures)) discoverEnclosures();
}

Controller::~Controller() {
  bbu_.reset();
  units_.clear();
  ports_.clear();
  phys_.clear();
  enclosures_.clear();
}

void Controller::createBbu() {
  bbu_.reset(new BBU(this));
  if (!bbu_) throw KQ_Exception("Failed to instantiate BBU object");
}

void Controller::discoverEnclosures() {
  KQ_ShortIdList list;
  std::memset(&list, 0, sizeof list);
  get_enclosure_list(handle_.lo(), handle_.hi(), &list);
  std::ostringstream name;
  for (int e = 0; e < boundedCount(list); ++e) {
    uint8_t controller = 0, position = 0;
    decode_enclosure_id(list.ids[e].lo(), list.ids[e].hi(), &controller, &position);
    name.str("");
    name.clear();
    name << "e" << unsigned(position);
    std::unique_ptr<EnclosureR400>& entry = enclosures_[name.str()];
    entry.reset();
    entry.reset(new EnclosureR400(this, name.str(), position, list.ids[e]));
    if (entry == nullptr) throw KQ_Exception(kNoObject);
  }
}

void Controller::throwLibraryError() {
  throwLastLibraryError();
}

void Controller::refuse(int message) { throw KQ_Exception(message); }

LogicalDisk* Controller::getUnit(const std::string& name) {
  auto it = units_.find(name);
  if (it == units_.end()) throw KQ_Exception(kNoUnit);
  return it->second.get();
}

Port* Controller::getPort(const std::string& name) {
  auto it = ports_.find(name);
  if (it == ports_.end()) throw KQ_Exception(kNoPort);
  return it->second.get();
}

bool Controller::hasPort(unsigned long long index) const {
  return index < ports_.size() && ports_.count("p" + std::to_string(index)) != 0;
}

Phy* Controller::getPhy(const std::string& name) {
  auto it = phys_.find(name);
  if (it == phys_.end()) throw KQ_Exception(kNoPort);
  return it->second.get();
}

EnclosureR400* Controller::getEnclosure(const std::string& name) {
  auto it = enclosures_.find(name);
  if (it == enclosures_.end() || it->second == nullptr) throw KQ_Exception(kNoEnclosure);
  return it->second.get();
}

int Controller::toLower(std::string& text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return static_cast<int>(text.size());
}

// Operations whose bodies arrive with later work refuse for now.

// Slots that only some families override.
int Controller::setAutoRebuild(const std::string&) { refuse(kBadOperation); }
std::string Controller::autoRebuildText(const std::string&) { refuse(kBadOperation); }
void Controller::showBusInfo() { refuse(kBadOperation); }
std::string Controller::autoCarveSizeText(const std::string&) { refuse(kBadOperation); }
int Controller::setAutoCarveSize(const std::string&) { refuse(kBadOperation); }
int Controller::getMaxConnections() { refuse(kBadOperation); }
int Controller::getMaxUnitsSupported() { refuse(kBadOperation); }
int Controller::getMaxUnits() { refuse(kBadOperation); }
int Controller::getMaxDrives() { refuse(kBadOperation); }
int Controller::getMaxActiveUnits() { refuse(kBadOperation); }
int Controller::getMaxDrivesPerUnit() { refuse(kBadOperation); }
int Controller::getPhyCount() { refuse(kBadOperation); }
int Controller::getActiveDriveCount() { refuse(kBadOperation); }
std::string Controller::sasLinkLimitText() { refuse(kBadOperation); }
std::string Controller::sataLinkLimitText() { refuse(kBadOperation); }
int Controller::getActiveUnitCount() { refuse(kBadOperation); }
